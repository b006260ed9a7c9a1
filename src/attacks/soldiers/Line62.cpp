// The attacks of the forest's summonable soldiers and of their summons.

#include "attacks/soldiers/SoldierSkills.h"
#include "attacks/soldiers/SummonableAttack.h"
#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"

namespace qv {
namespace {

/// The Tree Warrior: boulders, and vines that hold a foe and squeeze it.
class Attack62001 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62001>& schema)
    {
        schema.Required("bullet", &Attack62001::bullet)
            .Required("Effect1", &Attack62001::Effect1)
            .Required("posAtk1", &Attack62001::posAtk1);
    }

    void OnStart() override
    {
        CreatePool(bullet, 5);
        CreatePool(Effect1, 5);
    }
    void Attack1() override
    {
        if (const auto boulder = Shoot(bullet, Roll(), Arc{.muzzle = posAtk1}))
            boulder->radiusAoe = 0.5f;
    }
    void Skill1() override
    {
        const Ref<Unit> foe = Foe();
        if (!foe || foe->isRope)
            return;
        const int squeeze = soldier->atkMax / 3;
        // The vines hang on the foe here, fitted to its size, so that the hold draws no second mark.
        PlaceOnTarget<VictimMark>(Effect1)->HangOn(*foe);
        foe->Rope(kVineHoldSeconds, static_cast<float>(squeeze), {}, attacker);
    }

private:
    TemplateRef bullet;
    TemplateRef Effect1;
    Ref<SceneObject> posAtk1;
};

/// The Deer: a thrust, a thrown spear, and a charm that turns any foe but a boss or a hero against its own side.
class Attack62002 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62002>& schema)
    {
        schema.Required("spearBullet", &Attack62002::spearBullet)
            .Required("bulletStartPos", &Attack62002::bulletStartPos)
            .Required("Effect1", &Attack62002::Effect1);
    }

    void OnStart() override
    {
        CreatePool(spearBullet, 10);
        CreatePool(Effect1, 10);
    }
    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Shoot(spearBullet, Roll(), Arc{.muzzle = bulletStartPos}); }
    void Skill1() override
    {
        const Ref<Unit> foe = Foe();
        if (!foe || foe->isHypnotize || FightsLeader())
            return;
        PlaceOnTarget<VictimMark>(Effect1)->HangOn(*foe);
        foe->Hypnotize();
        soldier->FindNewTarget();
    }

private:
    bool FightsLeader() const
    {
        return GameStatic::isPVPMode ? soldier->_soldierBase->isPlayer : soldier->monsterBase->isBoss;
    }

    TemplateRef spearBullet;
    Ref<SceneObject> bulletStartPos;
    TemplateRef Effect1;
};

/// The Druid, who gives way to a bear when his health runs low.
class Attack62003 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62003>& schema)
    {
        schema.Required("bearPrefab", &Attack62003::bearPrefab)
            .Required("effectTranform", &Attack62003::effectTranform);
    }

    void Attack1() override { Splash(Roll(), kSweepRadius); }
    void Skill1() override
    {
        const Ref<SceneObject> copy = soldier->gameManager->SpawnSoldier(bearPrefab, Position(), 0, soldier->isEnemy);
        Instantiate(effectTranform, Position());
        const auto bear = copy->GetComponent<SoldierController>();
        bear->OnObjectReuse();
        // The bear must count for its arena team by now, or the last Druid's change would lose the match.
        bear->SetUpTagPVP();
        bear->CaclulateHealthPVP();
        soldier->Dead();
    }

private:
    TemplateRef bearPrefab;
    TemplateRef effectTranform;
};

/// The Prophet: a staff, seeds of light, and a row of three saplings in front of him.
class Attack62004 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62004>& schema)
    {
        schema.Required("treeObject", &Attack62004::treeObject)
            .Required("bullPrefab", &Attack62004::bullPrefab)
            .Required("bullPosition", &Attack62004::bullPosition);
    }

    void OnStart() override
    {
        CreatePool(bullPrefab, 5);
        CreatePool(treeObject, 5);
    }
    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Hurl(bullPrefab, bullPosition); }
    void Skill1() override
    {
        for (const float aside : {-0.25f, 0.0f, 0.25f})
            Summon(treeObject, Vec2(Position()) + Vec2(soldier->Forward() * 0.5f, aside));
    }

private:
    TemplateRef treeObject;
    TemplateRef bullPrefab;
    Ref<SceneObject> bullPosition;
};

/// The Demon Hunter: a cut, a sweep, and two spirits out of his lantern.
class Attack62005 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62005>& schema) { schema.Required("ghostPrefab", &Attack62005::ghostPrefab); }

    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Splash(Roll(), kSweepRadius); }
    void Skill1() override
    {
        SummonNearby(ghostPrefab);
        SummonNearby(ghostPrefab);
    }

private:
    TemplateRef ghostPrefab;
};

/// The sapling, which stays until it is felled.
class Attack62006 final : public SoldierAttackBase {
public:
    void Attack1() override { Strike(Roll()); }
};

/// The bear. No rule starts its skill, which turns it back into the Druid.
class Attack62007 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack62007>& schema) { schema.Required("druidPrefab", &Attack62007::druidPrefab); }

    void Attack1() override { Strike(Roll()); }
    void Skill1() override
    {
        Summon(druidPrefab, Position());
        soldier->Dead();
    }

private:
    TemplateRef druidPrefab;
};

/// The bound spirit.
class Attack62008 final : public TimedSummon {
public:
    Attack62008() : TimedSummon(10) {}

    void Attack2() override { Splash(Roll(), 0.2f); }
};

/// Ends a summon's birth clip. It must follow the summon's attack component, because the first of the two is the one
/// that the moves reach.
class Newborn : public SoldierAttackBase {
protected:
    void EndBirth() { soldier->animator->SetTrigger("born"); }
};

class Controller62006 final : public Newborn {
public:
    static void Describe(Schema<Controller62006>& schema)
    {
        schema.Operation("BornComplete", &Controller62006::EndBirth);
    }
};

class Controller62008 final : public Newborn {
public:
    static void Describe(Schema<Controller62008>& schema)
    {
        schema.Operation("OnBornComplete", &Controller62008::EndBirth);
    }
};

} // namespace

REGISTER_COMPONENT(Attack62001);
REGISTER_COMPONENT(Attack62002);
REGISTER_COMPONENT(Attack62003);
REGISTER_COMPONENT(Attack62004);
REGISTER_COMPONENT(Attack62005);
REGISTER_COMPONENT(Attack62006);
REGISTER_COMPONENT(Attack62007);
REGISTER_COMPONENT(Attack62008);
REGISTER_COMPONENT(Controller62006);
REGISTER_COMPONENT(Controller62008);

} // namespace qv
