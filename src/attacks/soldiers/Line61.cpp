// The attacks of the kingdom's summonable soldiers, and of the summons that grow with the hero.

#include "attacks/soldiers/SoldierSkills.h"
#include "attacks/soldiers/SummonableAttack.h"
#include "core/CoroutineUtils.h"
#include "engine/base/Random.h"
#include "engine/render/Figure.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"

namespace qv {
namespace {

/// The Viking: a cut, a sweep, and a blow on the ground that throws foes back.
class Attack61001 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack61001>& schema) { schema.Required("Effect1", &Attack61001::Effect1); }

    void OnStart() override { CreatePool(Effect1, 10); }
    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Splash(Roll(), 0.15f); }
    void Skill1() override
    {
        if (const auto blast = PlaceOnTarget<SoldierSkill>(Effect1))
            blast->soldier = soldier;
    }

private:
    TemplateRef Effect1;
};

/// The Holy Warrior, whom nothing can hurt for a while when his health runs low.
class Attack61002 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack61002>& schema) { schema.Required("Effect1", &Attack61002::Effect1); }

    void OnStart() override { CreatePool(Effect1, 5); }
    void Attack1() override { Splash(Roll(), 0.2f); }
    void Attack2() override { Strike(Roll()); }
    void Skill1() override
    {
        Place(Effect1, Position())->SetParent(&Object());
        soldier->Importal(kShieldTime);
    }

private:
    static constexpr float kShieldTime = 5;

    TemplateRef Effect1;
};

/// The Assassin: throwing stars, a slash, and a strike out of the shadows that may kill outright.
class Attack61003 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack61003>& schema)
    {
        schema.Required("shurikenBullet", &Attack61003::shurikenBullet)
            .Required("bullStartPos", &Attack61003::bullStartPos)
            .Operation("AnimationEnd", &Attack61003::AnimationEnd);
    }

    void OnEnable() override { savePosition.reset(); }
    void OnStart() override { CreatePool(shurikenBullet, 10); }
    float StraightShotSpeed() const override { return Line{}.speed; }
    void Attack1() override { Shoot(shurikenBullet, Roll(), Line{.muzzle = bullStartPos}); }
    void Attack2() override { Splash(Roll(), kSweepRadius); }
    void Skill1() override
    {
        const Ref<Unit> foe = Foe();
        if (!foe || foe->isTower)
            return;
        const float damage = 3 * Roll();
        savePosition = Position();
        SetPosition(foe->Position());

        const bool executes = Random::Range(0, 100) < kExecutionPercent && !FightsBoss();
        Splash(damage, executes ? 0.2f : 0.3f);
        if (executes)
            Strike(kExecutionDamage);
    }

    void AnimationEnd()
    {
        if (const auto origin = std::exchange(savePosition, {}))
            SetPosition(*origin);
    }

private:
    static constexpr int kExecutionPercent = 16;
    static constexpr float kExecutionDamage = 1000000;

    bool FightsBoss() const { return !GameStatic::isPVPMode && soldier->monsterBase->isBoss; }

    TemplateRef shurikenBullet;
    Ref<SceneObject> bullStartPos;
    /// Where it stood before the strike that is under way.
    std::optional<Vec3> savePosition;
};

/// The Royal Knight, whose charge strikes whoever is his foe when it ends.
class Attack61004 final : public SummonableAttack {
public:
    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Splash(Roll(), kSweepRadius); }
    void Skill1() override
    {
        if (Foe())
            Dash(kChargeSpeed, [this] { MakeDamageSkill(); });
    }

    void MakeDamageSkill() { Strike(3 * Roll()); }

private:
    static constexpr float kChargeSpeed = 5;
};

/// The Angel. While her god fire burns, she strikes from afar with a sword that falls from the sky.
class Attack61005 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack61005>& schema)
    {
        schema.Required("Effect3", &Attack61005::Effect3)
            .Required("figure", &Attack61005::figure)
            .Required("calmArt", &Attack61005::calmArt)
            .Required("ablazeArt", &Attack61005::ablazeArt);
    }

    void OnEnable() override
    {
        if (soldier->isGodFire)
            SetGodFire(false);
    }
    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Strike(Roll()); }
    void Attack3() override
    {
        PlaceOnTarget(Effect3);
        Splash(2 * Roll(), 0.3f);
    }
    void Skill1() override
    {
        ctGodFire.Stop();
        SetGodFire(true);
        ctGodFire = StartRoutine(CoroutineUtils::WaitSeconds(kGodFireTime, [this] { SetGodFire(false); }));
    }

private:
    static constexpr float kGodFireTime = 10;

    void SetGodFire(bool burning)
    {
        soldier->isGodFire = burning;
        figure->SetArt(burning ? ablazeArt : calmArt);
    }

    TemplateRef Effect3;
    Ref<Figure> figure;
    std::string calmArt;
    std::string ablazeArt;
    RoutineHandle ctGodFire;
};

/// The magma golem.
class Attack61016 final : public TimedSummon {
public:
    Attack61016() : TimedSummon(22) {}
};

/// The wolf of the pack.
class Attack61020 final : public TimedSummon {
public:
    Attack61020() : TimedSummon(15) {}
};

} // namespace

REGISTER_COMPONENT(Attack61001);
REGISTER_COMPONENT(Attack61002);
REGISTER_COMPONENT(Attack61003);
REGISTER_COMPONENT(Attack61004);
REGISTER_COMPONENT(Attack61005);
REGISTER_COMPONENT(Attack61016);
REGISTER_COMPONENT(Attack61020);

} // namespace qv
