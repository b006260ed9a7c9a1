// The health components of soldiers, monsters and bosses. The hit points themselves are their controllers'.

#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/BossController.h"
#include "units/ElbowRoom.h"
#include "units/HealthBar.h"
#include "units/HealthBase.h"
#include "units/MonsterController.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

/// Leads the four kinds of hit to one damage step.
template <class Controller>
class FighterHealth : public HealthBase {
public:
    void OnLoad() override
    {
        unit = GetComponent<Controller>();
        healthBar = GetComponent<HealthBar>();
        // Optional, unlike the two components above: without it Center() adds a zero shift.
        elbowRoom = GetComponent<ElbowRoom>();
        if (!unit || !healthBar)
            throw DataError("a unit's health needs its controller and a HealthBar beside it");
    }

    // With no id the attacker stays empty, and CountKill later reads that as 0.
    void ApplyDamage(float damage) final { Hit({}, damage); }
    void ApplyDamage(int id, float damage) final { Hit(id, damage); }
    // Splashes are spread by the controller, so neither overload goes through Hit here.
    void ApplyDamageToNeighbourOject(float damage, float radius) final { unit->SplashOwnSide({}, damage, radius); }
    void ApplyDamageToNeighbourOject(int id, float damage, float radius) final
    {
        unit->SplashOwnSide(id, damage, radius);
    }

protected:
    // Reached only through Hit, so the battle is still undecided. Each kind takes off the damage
    // itself, and also handles the death that may follow.
    virtual void TakeHit(Attacker attacker, float damage) = 0;

    /// Where hits and heals show.
    Vec3 Center() const { return {unit->centerPoint() + (elbowRoom ? elbowRoom->Shift() : Vec2()), 0}; }
    // Strictly below, measured against full health: with hp 100 and a share of 0.4, 39 is below
    // and 40 is not.
    bool IsBelow(float share) const { return unit->currentHp < unit->hp * share; }
    void ShowBar() const { healthBar->SetHealthBar(unit->currentHp, unit->hp); }
    void StartSkill() const { unit->animator->SetTrigger(Constant::SKILL1_ANIMATOR_TRIGGER); }

    Ref<Controller> unit;

private:
    /// A blow or a shot that lands once the battle is decided hurts nobody, and so kills and counts nothing.
    void Hit(Attacker attacker, float damage)
    {
        if (!GameManager::IsDecided())
            TakeHit(attacker, damage);
    }

    Ref<HealthBar> healthBar;
    Ref<ElbowRoom> elbowRoom;
};

// Changes hit points through the controller's GainHp and LoseHp, where the other two kinds write
// currentHp themselves. A soldier's death is not counted here.
class SoldierHealth final : public FighterHealth<SoldierController> {
public:
    void AdditionHealth(int hp) override
    {
        if (IsUntouchable())
            return;
        unit->gameManager->CreateTextHP(Center(), hp);
        unit->GainHp(static_cast<float>(hp));
        ShowBar();
    }

private:
    // Looks at currentHp as well as isDead, so a soldier at 0 that is not yet marked dead can be
    // neither healed back nor killed a second time.
    bool IsUntouchable() const { return unit->isDead || unit->isImportal || unit->currentHp <= 0; }

    void TakeHit(Attacker /*attacker*/, float damage) override
    {
        if (IsUntouchable())
            return;
        unit->LoseHp(damage);
        unit->gameManager->AddBloodEffect(Center());
        // Leaves before the bar and the skill check, so a killing blow never starts a skill.
        if (unit->currentHp <= 0)
            return unit->Dead();
        ShowBar();
        SetSpecialSkillSoldier();
    }

    // Runs after each hit that the soldier survives. ID_62003 triggers its skill on every such hit
    // below 45%. ID_61002 does so once: with hp 100, the hit that leaves 39 sets isShield and
    // triggers, and a later one that leaves 30 finds it set. The exchange stands last in the
    // condition, so the flag stays untouched while the id or the health does not match.
    void SetSpecialSkillSoldier()
    {
        if (unit->selfID == EnumID::SoldierID::ID_62003 && IsBelow(0.45f))
            StartSkill();
        if (unit->selfID == EnumID::SoldierID::ID_61002 && IsBelow(0.4f) && !std::exchange(unit->isShield, true))
            StartSkill();
    }
};

// The first matching group gets the kill, and the two totals at the end rise whoever struck. The
// totals can therefore exceed the sum of the three groups.
void CountKill(Attacker attacker)
{
    const int id = attacker.value_or(0);
    if (id == kTowerAttackerId)
        ++GameStatic::TrackingEnemiesDestroyedByTower;
    else if (IsSummonable(static_cast<EnumID::SoldierID>(id)))
        ++GameStatic::TrackingEnemiesDestroyedBySoldier;
    else if (id >= static_cast<int>(EnumID::PlayerID::ID_90001) && id <= static_cast<int>(EnumID::PlayerID::ID_90007))
        ++GameStatic::TrackingEnemiesDestroyedByHero;
    ++GameStatic::TrackingEnemiesDestroyed;
    ++GameStatic::TrackingEnemiesDailyDestroyed;
}

class MonsterHealth final : public FighterHealth<MonsterController> {
public:
    void AdditionHealth(int hp) override
    {
        if (unit->isDead)
            return;
        // The text shows the amount offered, not the amount gained: at 90 of 100, a heal of 25
        // shows 25 and stops at 100. At full health, or for an amount of 0 or less, only the bar
        // is redrawn.
        if (hp > 0 && unit->currentHp < unit->hp) {
            unit->gameManager->CreateTextHP(Center(), hp);
            unit->currentHp = std::min(unit->hp, unit->currentHp + static_cast<float>(hp));
        }
        ShowBar();
    }

private:
    static constexpr float kLowHealth = 0.35f;

    void TakeHit(Attacker attacker, float damage) override
    {
        if (unit->isDead)
            return;
        // May leave currentHp below 0, which the test further down treats like 0.
        unit->currentHp -= DamageAfterArmor(damage, unit->armor);
        unit->gameManager->AddHitText({unit->topPoint(), 0}, &Object());
        unit->gameManager->AddBloodEffect(Center());
        if (unit->currentHp > 0) {
            ShowBar();
            SetSpecialSkillMonster();
        } else {
            // A hit on a monster already marked dead has returned above, so it cannot count a
            // second kill.
            CountKill(attacker);
            unit->Dead();
        }
    }

    void SetSpecialSkillMonster()
    {
        if (!IsBelow(kLowHealth))
            return;
        // The explosion has no flag here and is asked for on every survived hit below the limit,
        // while the skill of ID_13014 starts once, guarded by isSkill13014.
        if (unit->selfID == EnumID::MonsterID::ID_12012)
            unit->DoExplosive();
        else if (unit->selfID == EnumID::MonsterID::ID_13014 && !std::exchange(unit->isSkill13014, true))
            StartSkill();
    }
};

/// A boss shows neither words nor blood, and cannot be healed.
class BossHealth final : public FighterHealth<BossController> {
    void TakeHit(Attacker attacker, float damage) override
    {
        if (unit->isDead)
            return;
        unit->currentHp -= DamageAfterArmor(damage, unit->armor);
        // Drawn before the death check, so the killing blow shows on the bar too, unlike with
        // soldiers and monsters.
        ShowBar();
        if (unit->currentHp <= 0) {
            CountKill(attacker);
            // Comes on top of CountKill, so a boss also counts in the general totals.
            ++GameStatic::TrackingBossDestroyed;
            unit->Dead();
        }
    }
};

} // namespace

REGISTER_COMPONENT(SoldierHealth);
REGISTER_COMPONENT(MonsterHealth);
REGISTER_COMPONENT(BossHealth);

} // namespace qv
