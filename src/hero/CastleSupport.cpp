// The four skills that the castle casts onto the field.

#include "core/CoroutineUtils.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "hero/Blow.h"
#include "state/CastlePowers.h"
#include "state/Constant.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/BulletBase.h"
#include "units/MonsterBase.h"
#include "units/SoldierBase.h"

namespace qv {
namespace {

struct CastleSkill {
    /// The figure of the skill at its present level.
    int Strength() const
    {
        return Formula::CalcStatSkill(kCastleSkillBaseStats.at(record), GameStatic::SkillPrefs.at(record).level);
    }

    size_t record;
};

constexpr CastleSkill kFire{0};
constexpr CastleSkill kHealing{1};
constexpr CastleSkill kMist{2};
constexpr CastleSkill kTower{3};

/// A monster, boss or egg that fights for the enemy, but no tower of theirs: a soldier under their spell is spared, and
/// so is a monster charmed onto the player's side.
bool IsMonster(const SceneObject& object)
{
    const auto monster = object.GetComponent<MonsterBase>();
    return monster && !monster->isTower && !monster->isHypnotize;
}

/// A castle skill that acts on what enters its box.
class SupportArea : public PoolObject {
public:
    static void Describe(Schema<SupportArea>& schema)
    {
        schema.Base<PoolObject>().Required("boxCollider", &SupportArea::boxCollider);
    }

    void Destroy() override
    {
        boxCollider->SetEnabled(false);
        PoolObject::Destroy();
    }

protected:
    static Ref<IEffect> AllyOf(const Collider& other)
    {
        return other.Object().tag == Constant::SOLDIER_TAG ? other.GetComponent<IEffect>() : nullptr;
    }

    Ref<Collider> boxCollider;
};

/// One ball of the fire rain. It falls onto the point where it is handed out, and hurts one monster.
class SupportFire final : public SupportArea {
public:
    static void Describe(Schema<SupportFire>& schema)
    {
        schema.Base<SupportArea>().Required("animator", &SupportFire::animator).Operation("Dead", &SupportFire::Dead);
    }

    void OnObjectReuse() override
    {
        constexpr float kFallHeight = 4;
        constexpr float kFallSeconds = 1;
        _damage = static_cast<float>(kFire.Strength());
        boxCollider->SetEnabled(false);
        SoundManager::Play(Constant::SFX_SKILL_SUPPORT_FIRE_FLY);
        Tweens::MoveY(*this, Object(), Position().y + kFallHeight, kFallSeconds)
            .From()
            .SetEase(Ease::Linear)
            .OnComplete([this] { Land(); });
    }

    void OnTriggerEnter(Collider& other) override
    {
        if (other.Object().tag != Constant::MONSTER_TAG || !IsMonster(other.Object()))
            return;
        boxCollider->SetEnabled(false);
        Blow{_damage}.LandOn(other.Object());
    }

private:
    void Land()
    {
        boxCollider->SetEnabled(true);
        animator->SetTrigger("play");
        SoundManager::Play(Constant::SFX_SKILL_SUPPORT_FIRE_BUM);
    }

    void Dead()
    {
        boxCollider->SetEnabled(false);
        animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
    }

    Ref<Animator> animator;
    float _damage = 0;
};

/// Gives each ally that enters it ten heals.
class SupportRecoveryHp final : public SupportArea {
public:
    void OnObjectReuse() override
    {
        boxCollider->SetEnabled(true);
        _hp = kHealing.Strength();
    }

    void OnTriggerEnter(Collider& other) override
    {
        constexpr float kSeconds = 5;
        constexpr float kInterval = 0.5f;
        if (const auto ally = AllyOf(other))
            ally->RecoverHp(kSeconds, kInterval, _hp);
    }

private:
    int _hp = 0;
};

/// Adds to the armour of each soldier that enters it.
class SupportMist final : public SupportArea {
public:
    void OnObjectReuse() override
    {
        _armor = kMist.Strength();
        boxCollider->SetEnabled(true);
        Invoke(kSeconds, [this] { Destroy(); });
    }

    void OnTriggerEnter(Collider& other) override
    {
        if (const auto ally = AllyOf(other))
            ally->Mist(_armor, kSeconds);
    }

private:
    static constexpr float kSeconds = 5;

    int _armor = 0;
};

/// A gun that stands for ten seconds.
class SupportTower final : public PoolObject {
public:
    static void Describe(Schema<SupportTower>& schema)
    {
        schema.Base<PoolObject>()
            .Required("animator", &SupportTower::animator)
            .Required("layerMask", &SupportTower::layerMask)
            .Required("atp1", &SupportTower::atp1)
            .Required("atp2", &SupportTower::atp2)
            .Required("bullet", &SupportTower::bullet);
    }

    void OnStart() override { PoolManager::instance()->CreatePool(bullet, 10); }

    void OnObjectReuse() override
    {
        // It stands among the units, so it is sorted like one.
        SetPosition(WithDepth(Position()));
        _dead = false;
        _damage = kTower.Strength();
        StartRoutine(CoroutineUtils::WaitSeconds(kSeconds, [this] {
            _dead = true;
            animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
        }));
    }

private:
    static constexpr float kSeconds = 10;
    static constexpr float kRange = 2.5f;
    static constexpr float kInterval = 0.2f;
    static constexpr float kBulletSpeed = 8;

    void OnUpdate() override
    {
        const Collider* found = _dead ? nullptr : Physics::NearestInCircle(Position(), kRange, layerMask);
        if (!found || !IsPrey(found->Object(), Prey::Units))
            return;
        _timeInterval += Time::Delta();
        if (_timeInterval <= kInterval)
            return;
        _timeInterval = 0;
        if (IsMonster(found->Object()))
            Shoot(found->Position());
    }

    void Shoot(Vec3 aim)
    {
        const Vec3 muzzle = (Position().x > aim.x ? atp1 : atp2)->Position();
        const auto shot = PoolManager::instance()->Reuse<BulletBase>(bullet, muzzle);
        shot->id = kTowerAttackerId;
        shot->damage = static_cast<float>(_damage);
        shot->LinearLaunch(muzzle, aim, kBulletSpeed);
        animator->SetTrigger("shoot");
    }

    Ref<Animator> animator;
    LayerMask layerMask;
    /// The left and the right muzzle.
    Ref<SceneObject> atp1;
    Ref<SceneObject> atp2;
    TemplateRef bullet;
    float _timeInterval = 0;
    int _damage = 0;
    bool _dead = false;
};

} // namespace

REGISTER_COMPONENT(SupportFire);
REGISTER_COMPONENT(SupportRecoveryHp);
REGISTER_COMPONENT(SupportMist);
REGISTER_COMPONENT(SupportTower);

} // namespace qv
