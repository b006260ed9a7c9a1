// The attacks of the second people: the undead.

#include "attacks/MonsterAttackBase.h"
#include "attacks/monsters/SupportAreas.h"
#include "battle/GameManager.h"
#include "core/MathUtils.h"
#include "engine/base/Random.h"

namespace qv {
namespace {

/// A spear or a bomb is not thrown at a target that has moved well out of reach.
bool IsWithinThrow(const EnemyFighter& thrower)
{
    return thrower.target &&
           thrower.atkRange >
               MathUtils::GetDistanceX(thrower.Position(), thrower.target->Position()) * MonsterAttackBase::kThrowShare;
}

class Attack12001 final : public MeleeMonsterAttack {};

/// The rust knight's special breaks armour in place of a blow.
class Attack12002 final : public MonsterAttackBase {
public:
    void Attack1() override
    {
        if (IsSpecialOnUnit())
            Foe()->ArmorBreaking(12);
        else
            Strike(Roll());
    }
};

/// One in ten of the ghoul's blows also breaks armour.
class Attack12003 final : public MonsterAttackBase {
public:
    void Attack1() override
    {
        Strike(Roll());
        if (const Ref<Unit> foe = Foe(); foe && Random::Value() < 0.1f) {
            monster->gameManager->addArmorBreakingEffect(foe->Position());
            foe->ArmorBreaking(10);
        }
    }
};

/// A monster that feeds on the harm it does.
class LifeDrainer : public MonsterAttackBase {
protected:
    /// Heals it by half the roll, unless the target is a building.
    void ThrowAndDrain(TemplateRef weapon, const Arc& arc) const
    {
        if (!Foe())
            return;
        const float roll = Roll();
        if (monster->HasNonTowerTarget())
            Heal(TruncateToInt(roll / 2));
        Shoot(weapon, roll, arc);
    }

    void Heal(int amount) const
    {
        monster->gameManager->CreateTextHP({Center(), 0}, amount);
        monster->iHealth->AdditionHealth(amount);
    }
};

/// The vampire throws a spear, and at close quarters drinks all that his blow deals.
class Attack12004 final : public LifeDrainer {
public:
    static void Describe(Schema<Attack12004>& schema)
    {
        schema.Required("spear", &Attack12004::spear)
            .Required("atk1Pos", &Attack12004::atk1Pos)
            .Required("hpEffect", &Attack12004::hpEffect);
    }

    void OnStart() override
    {
        CreatePool(spear, 10);
        Instantiate(hpEffect, &Object())->SetLocalScale(Vec2(monster->useableHeight));
    }
    void Attack1() override
    {
        if (IsWithinThrow(*monster))
            ThrowAndDrain(spear, Arc{.muzzle = atk1Pos});
    }
    void Attack2() override
    {
        if (!Foe())
            return;
        const float roll = Roll();
        Heal(TruncateToInt(roll));
        Strike(roll);
    }

private:
    TemplateRef spear;
    TemplateRef hpEffect;
    Ref<SceneObject> atk1Pos;
};

class Attack12005 final : public LifeDrainer {
public:
    static void Describe(Schema<Attack12005>& schema)
    {
        schema.Required("hammer", &Attack12005::hammer).Required("atk1Pos", &Attack12005::atk1Pos);
    }

    void OnStart() override { CreatePool(hammer, 10); }
    void Attack1() override { ThrowAndDrain(hammer, Arc{.muzzle = atk1Pos, .gravity = 6}); }

private:
    TemplateRef hammer;
    Ref<SceneObject> atk1Pos;
};

/// The mummy's special flings a snare, which binds whoever is its target when the snare arrives.
class Attack12006 final : public MonsterAttackBase {
public:
    static void Describe(Schema<Attack12006>& schema) { schema.Required("snare", &Attack12006::snare); }

    void Attack1() override
    {
        if (!IsSpecialOnUnit())
            return Strike(Roll());
        const Ref<SceneObject> thrown = Instantiate(snare, Position());
        thrown->SetLocalScale(Vec2(0.1f));
        Tweens::Scale(*this, *thrown, Vec2(1), 4).SpeedBased();
        Tweens::Move(*this, *thrown, Foe()->Position(), 8).SpeedBased().OnComplete([this, thrown] {
            RopeTarget(*thrown);
        });
        thrown->DestroyAfter(1);
    }

private:
    void RopeTarget(SceneObject& _snare) const
    {
        if (const Ref<Unit> foe = StrictFoe())
            foe->Rope(3, 0, snare, {});
        _snare.Destroy();
    }

    TemplateRef snare;
};

/// The banshee's wail leaves an area in which monsters hit harder.
class Attack12007 final : public BoltMonsterAttack {
public:
    static void Describe(Schema<Attack12007>& schema)
    {
        schema.Base<BoltMonsterAttack>().Required("PostDmgEffect", &Attack12007::PostDmgEffect);
    }

    void OnStart() override
    {
        BoltMonsterAttack::OnStart();
        CreatePool(PostDmgEffect, 5);
    }
    void Skill1() override { Place(PostDmgEffect, Position()); }

private:
    TemplateRef PostDmgEffect;
};

class Attack12008 final : public MeleeMonsterAttack {
public:
    void Attack2() override { Splash(Roll(), 0.3f); }
};

/// Either of the brute's blows may slow its target and break its armour first.
class Attack12009 final : public MonsterAttackBase {
public:
    void Attack1() override
    {
        MaybeCripple();
        Strike(Roll() * 1.4f);
    }
    void Attack2() override
    {
        MaybeCripple();
        Splash(Roll(), 0.25f);
    }

private:
    void MaybeCripple() const
    {
        if (const Ref<Unit> foe = Foe(); foe && monster->HasNonTowerTarget() && Random::Value() < 0.3f) {
            monster->gameManager->addArmorBreakingEffect(foe->Position());
            foe->Slow();
            foe->ArmorBreaking(7);
        }
    }
};

/// The lich priest lays an area that heals.
class Attack12011 final : public BoltMonsterAttack {
public:
    static void Describe(Schema<Attack12011>& schema)
    {
        schema.Base<BoltMonsterAttack>().Required("areaRecoverHp", &Attack12011::areaRecoverHp);
    }

    void OnStart() override
    {
        BoltMonsterAttack::OnStart();
        CreatePool(areaRecoverHp, 5);
    }
    void Skill1() override
    {
        const auto area = Place<AreaRecoverHpEffect>(areaRecoverHp, Position());
        area->hp = RoundToInt(FixedDamage() * 0.5f);
        area->isHypnotize = monster->isHypnotize;
    }

private:
    TemplateRef areaRecoverHp;
};

/// The bomber lobs bombs until he is badly hurt, and then sets off his keg.
class Attack12012 final : public MonsterAttackBase {
public:
    static void Describe(Schema<Attack12012>& schema)
    {
        schema.Required("bullet", &Attack12012::bullet).Operation("RunIn", &Attack12012::RunIn);
    }

    void OnStart() override { CreatePool(bullet, 10); }
    void Attack1() override
    {
        if (IsWithinThrow(*monster))
            Shoot(bullet, Roll(), Arc{.onLanding = [](Vec3 point) { GameManager::Instance->addExplosive(point); }});
    }
    void Skill1() override
    {
        StrikeSoldiersAround(1.2f, [this] { return FixedDamage() * 5; });
    }

private:
    /// He throws from further away than his blast reaches.
    void RunIn() { Dash(4, {}); }

    TemplateRef bullet;
};

} // namespace

REGISTER_COMPONENT(Attack12001);
REGISTER_COMPONENT(Attack12002);
REGISTER_COMPONENT(Attack12003);
REGISTER_COMPONENT(Attack12004);
REGISTER_COMPONENT(Attack12005);
REGISTER_COMPONENT(Attack12006);
REGISTER_COMPONENT(Attack12007);
REGISTER_COMPONENT(Attack12008);
REGISTER_COMPONENT(Attack12009);
REGISTER_COMPONENT(Attack12011);
REGISTER_COMPONENT(Attack12012);

} // namespace qv
