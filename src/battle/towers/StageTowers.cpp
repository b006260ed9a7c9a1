// The four towers that a stage map can carry.

#include "battle/GameManager.h"
#include "battle/towers/Tower.h"
#include "core/DebugLog.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "units/BulletBase.h"
#include "units/Damage.h"

namespace qv {
namespace {

/// A tower that fires until the battle is decided. Its timer only runs while it has a target, and a target that is a
/// tower costs it the shot.
template <class Side>
class GunTower : public SideTower<Side> {
public:
    static void Describe(Schema<GunTower>& schema)
    {
        schema.template Base<SideTower<Side>>()
            .Required("layerMask", static_cast<LayerMask GunTower::*>(&GunTower::layerMask))
            .Required("attackPoint", &GunTower::attackPoint)
            .Required("bullet", &GunTower::bullet);
    }

protected:
    struct Rules {
        Tower::Growing hp;
        Tower::Growing damage;
        float centerHeight;
        float range;
        /// Seconds between shots, and until the first.
        float interval;
        float firstWait = 0;
    };

    explicit GunTower(const Rules& rules)
        : SideTower<Side>(rules.hp, rules.centerHeight), _damage(rules.damage.AtThisStage()), interval(rules.interval)
    {
        this->range = rules.range;
        this->_timeInterval = rules.interval - rules.firstWait;
    }

    virtual bool CanAimAt(const SceneObject& /*foe*/) const { return true; }
    virtual void Fire(Unit& foe) = 0;

    /// A shot at the muzzle, ready for its launch.
    Ref<BulletBase> Load() const
    {
        const auto shot = PoolManager::instance()->Reuse<BulletBase>(bullet, attackPoint->Position());
        shot->damage = static_cast<float>(_damage);
        return shot;
    }
    void ShootStraight(BulletBase& shot, const Unit& foe, float speed) const
    {
        this->animator->SetTrigger(Constant::ATK1_ANIMATOR_TRIGGER);
        shot.LinearLaunch(shot.Position(), {foe.centerPoint(), 0}, speed);
    }

private:
    void OnUpdate() final
    {
        if (this->isDead || GameManager::IsDecided())
            return;
        const Hits near = Physics::OverlapCircle(this->Position(), this->range, this->layerMask);
        const auto target = std::ranges::find_if(near, [this](const Collider* foe) { return CanAimAt(foe->Object()); });
        if (target == near.end() || !this->IsDueAfter(interval))
            return;
        if (const Ref<Unit> foe = (*target)->template GetComponent<Unit>(); foe && !foe->isTower)
            Fire(*foe);
    }

    Ref<SceneObject> attackPoint;
    TemplateRef bullet;
    int _damage;
    float interval;
};

/// The player's tower.
class TowerA final : public GunTower<SoldierBase> {
public:
    TowerA() : GunTower({.hp{800, 1.04f}, .damage{150, 1.04f}, .centerHeight = 0.5f, .range = 2, .interval = 1}) {}

private:
    void Fire(Unit& foe) override
    {
        const Ref<BulletBase> shot = Load();
        shot->id = kTowerAttackerId;
        shot->radiusAoe = 0.2f;
        ShootStraight(*shot, foe, 8);
    }

    void OnSurvivedHit() override
    {
        // Either objective, while in force, loses the battle; the first result stands.
        const bool mustStayUnharmed = !gameManager->GetMissionStatus(MissionKind::kTowersUnharmed);
        if (mustStayUnharmed)
            DebugLog::Info("vao");
        if (mustStayUnharmed || !gameManager->GetMissionStatus(MissionKind::kAnyHitLoses))
            GameManager::DeclareResult(false);
    }
};

/// The enemy's arrow tower.
class TowerB final : public GunTower<MonsterBase> {
public:
    TowerB() : GunTower({.hp{800, 1.05f}, .damage{350, 1.05f}, .centerHeight = 0.3f, .range = 2.5f, .interval = 2}) {}

private:
    void Fire(Unit& foe) override { ShootStraight(*Load(), foe, 10); }
};

/// The mortar lobs a slow shell at where a foe stands, but cannot reach those near it or behind it.
class TowerB2 final : public GunTower<MonsterBase> {
public:
    static void Describe(Schema<TowerB2>& schema)
    {
        schema.Base<GunTower>().Operation("TriggerAttack", &TowerB2::TriggerAttack);
    }

    TowerB2()
        : GunTower({.hp{400, 1.04f},
                    .damage{500, 1.04f},
                    .centerHeight = 0.3f,
                    .range = 7.5f,
                    .interval = 5,
                    .firstWait = 3})
    {
    }

private:
    static constexpr float kDeadZone = 1;
    static constexpr float kShellSpeed = 0.5f;
    static constexpr float kShellGravity = 5;

    bool CanAimAt(const SceneObject& foe) const override { return foe.Position().x < Position().x - kDeadZone; }

    void Fire(Unit& foe) override
    {
        _soldierBase = &foe;
        animator->SetTrigger(Constant::ATK1_ANIMATOR_TRIGGER);
    }

    void TriggerAttack()
    {
        // One that has left the field meanwhile is parked far outside it.
        if (!_soldierBase || !_soldierBase->Object().IsActive())
            return;
        const Ref<BulletBase> shell = Load();
        shell->CurveLaunch(shell->Position(), _soldierBase->centerPoint(), kShellSpeed, kShellGravity, {});
    }

    Ref<Unit> _soldierBase;
};

/// The gate calls four monsters every ten seconds, from the start of the battle until its result.
class TowerB3 final : public SideTower<MonsterBase> {
public:
    static void Describe(Schema<TowerB3>& schema)
    {
        schema.Base<SideTower>()
            .Required("monster1", &TowerB3::monster1)
            .Required("monster3", &TowerB3::monster3)
            .Operation("TriggerSkill", &TowerB3::TriggerSkill);
    }

    TowerB3() : SideTower({600, 1.05f}, 0.6f) {}

    void OnEnable() override
    {
        EventManager::RegisterListener<&TowerB3::OnGameStart>(EventID::GameState::START, *this);
    }
    void OnDisable() override { EventManager::RemoveListeners(*this); }

private:
    static constexpr float kInterval = 10;
    static constexpr Vec3 kDoorway{0, 0.5f, 0};

    void OnGameStart() { isStart = true; }

    void OnUpdate() override
    {
        if (isStart && !isDead && !GameManager::IsDecided() && IsDueAfter(kInterval))
            animator->SetTrigger(Constant::SKILL1_ANIMATOR_TRIGGER);
    }

    void TriggerSkill()
    {
        // A call that was under way at the result brings no one.
        if (GameManager::IsDecided())
            return;
        for (const TemplateRef monster : {monster1, monster1, monster3, monster3})
            gameManager->PoolSpawnMonsterWithEffect(monster, Position() + kDoorway);
    }

    TemplateRef monster1;
    TemplateRef monster3;
    bool isStart = false;
};

} // namespace

REGISTER_COMPONENT(TowerA);
REGISTER_COMPONENT(TowerB);
REGISTER_COMPONENT(TowerB2);
REGISTER_COMPONENT(TowerB3);

} // namespace qv
