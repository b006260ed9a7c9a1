// The bosses that belong to no people.

#include "attacks/FlurryAttack.h"
#include "attacks/bosses/BossAttackBase.h"
#include "engine/base/Random.h"

namespace qv {
namespace {

constexpr float kStompRadius = 0.75f;

/// A boss with one plain blow.
class Brute : public BossAttackBase {
public:
    void Attack1() override { Splash(Roll(), 0.1f); }
};

/// One with two, which differ only in their looks.
class TwoBlowBrute : public Brute {
public:
    void Attack2() override { Attack1(); }
};

/// The toadstool king, who never strikes a castle or a tower: he calls for help or sheds spores.
class Attack20001 final : public BroodingBoss {
public:
    static void Describe(Schema<Attack20001>& schema)
    {
        schema.Base<BroodingBoss>().Required("area_toxic", &Attack20001::area_toxic);
    }

    void OnStart() override { CreatePool(area_toxic, 5); }
    void Attack1() override
    {
        if (!IsSpecial() && !IsAtTower())
            Splash(Roll(), 0.2f);
        else if (Percentile() < 50)
            CallThreeMonsters();
        else
            SpreadPoison(area_toxic, 0.6f);
    }

private:
    TemplateRef area_toxic;
};

/// The pharaoh calls for help, or raises eight skeletons.
class Attack20002 final : public BroodingBoss {
public:
    static void Describe(Schema<Attack20002>& schema)
    {
        schema.Base<BroodingBoss>().Required("skeletonPrefab", &Attack20002::skeletonPrefab);
    }

    void OnStart() override { CreatePool(skeletonPrefab, 10); }
    void Attack1() override
    {
        if (!IsSpecial())
            Splash(Roll(), 0.2f);
        else if (Percentile() < 50)
            CallThreeMonsters();
        else
            Summon(skeletonPrefab, 8);
    }

private:
    TemplateRef skeletonPrefab;
};

/// A spider that lays eggs, and bites as a brute does.
class GreatSpider : public BroodingBoss {
public:
    static void Describe(Schema<GreatSpider>& schema)
    {
        schema.Base<BroodingBoss>().Required("eggPrefab", &GreatSpider::eggPrefab);
    }

    void Attack1() override { Splash(Roll(), 0.1f); }

protected:
    TemplateRef eggPrefab;
};

/// The spider queen lays an egg in place of a bite.
class Attack20003 final : public GreatSpider {
public:
    void OnStart() override { CreatePool(eggPrefab, 2); }
    void Attack1() override
    {
        if (IsSpecial())
            Summon(eggPrefab);
        else
            Splash(Roll(), 0.2f);
    }
};

/// The minotaur.
class Attack20004 final : public FlurryAttack {
public:
    Attack20004() : FlurryAttack(0.85f) {}

    void Attack1() override { Splash(Roll(), 0.25f); }
    void Attack2() override { Strike(Roll() * 1.3f); }
    void Skill1() override
    {
        StrikeSoldiersAround(kStompRadius, [this] { return Roll() * 1.5f; });
    }
};

/// The bone weaver lays her eggs with or without a foe.
class Attack20005 final : public GreatSpider {
public:
    void OnStart() override { CreatePool(eggPrefab, 5); }
    void Skill1() override { Summon(eggPrefab); }
};

/// The tidecaller: a bolt of water, and a geyser.
class Attack20007 final : public BossAttackBase {
public:
    static void Describe(Schema<Attack20007>& schema)
    {
        schema.Required("bulletPrefab", &Attack20007::bulletPrefab)
            .Required("bullPosition", &Attack20007::bullPosition)
            .Required("waterPrefab", &Attack20007::waterPrefab);
    }

    void OnStart() override
    {
        CreatePool(bulletPrefab, 10);
        CreatePool(waterPrefab, 10);
    }
    void Attack1() override
    {
        if (const Ref<Unit> foe = Foe())
            Launch(bulletPrefab, Roll(), bullPosition->Position(), {foe->centerPoint(), 0}, FoeTag());
    }
    void Skill1() override
    {
        PlaceOnTarget(waterPrefab);
        Strike(Roll());
    }

private:
    TemplateRef bulletPrefab;
    Ref<SceneObject> bullPosition;
    TemplateRef waterPrefab;
};

/// The warchief, whose special is a call to arms.
class Attack20008 final : public BroodingBoss {
public:
    void Attack1() override { Hew(0.2f); }
    void Attack2() override { Hew(0.5f); }

private:
    void Hew(float radius)
    {
        if (IsSpecial())
            CallThreeMonsters();
        else
            Splash(Roll(), radius);
    }
};

class Attack20009 final : public Brute {
public:
    void Skill1() override { Attack1(); }
};

/// The scorpion, whose special mostly cracks armour.
class Attack20010 final : public BroodingBoss {
public:
    void Attack1() override { Pinch(Roll() * 2, 0.1f); }
    void Attack2() override { Pinch(Roll(), 0.5f); }

private:
    void Pinch(float damage, float radius)
    {
        if (!IsSpecial()) {
            Splash(damage, radius);
        } else if (IsAtTower()) {
            Strike(damage);
        } else if (Percentile() >= 80) {
            CallThreeMonsters();
        } else {
            Foe()->ArmorBreaking(5);
            Foe()->Slow();
        }
    }
};

class Attack20011 final : public TwoBlowBrute {};
class Attack20012 final : public TwoBlowBrute {};
class Attack20013 final : public Brute {};

/// The ogre's club.
class Attack20014 final : public BossAttackBase {
public:
    void Attack1() override { Splash(Roll(), 0.25f); }
};

class Attack20015 final : public Brute {};

/// The lich queen shoots bolts. Her special heals her side, rains fire or sends a wave.
class Attack20016 final : public BossAttackBase {
public:
    static void Describe(Schema<Attack20016>& schema)
    {
        schema.Required("bulletPrefab", &Attack20016::bulletPrefab)
            .Required("bullPosition", &Attack20016::bullPosition)
            .Required("fire_fly", &Attack20016::fire_fly)
            .Required("push_arrow", &Attack20016::push_arrow)
            .Required("healEffect", &Attack20016::healEffect);
    }

    void OnStart() override
    {
        CreatePool(bulletPrefab, 3);
        CreatePool(fire_fly, 2);
        CreatePool(push_arrow, 2);
    }
    void Attack1() override
    {
        if (!IsSpecial())
            Shoot(bulletPrefab, Roll(), Line{.muzzle = bullPosition});
        else if (const float draw = Random::Value(); draw > 0.66f)
            HealAround();
        else if (draw > 0.33f)
            RainFire(fire_fly);
        else
            SendPushArrow(push_arrow, bullPosition->Position());
    }

private:
    void HealAround() const
    {
        Place(healEffect, Position());
        const int heal = RoundToInt(FixedDamage() * 0.3f);
        ForEachVictim(Center(), 2.5f, boss->selfLayerMask, Constant::MONSTER_TAG,
                      [heal](SceneObject& ally, IHealth&) { ally.GetComponent<IEffect>()->RecoverHp(3, 0.5f, heal); });
    }

    TemplateRef bulletPrefab;
    Ref<SceneObject> bullPosition;
    TemplateRef fire_fly;
    TemplateRef push_arrow;
    TemplateRef healEffect;
};

class Attack20017 final : public Brute {};
class Attack20018 final : public Brute {};

/// The cyclops brings his pillar down on all around him.
class Attack20019 final : public Brute {
public:
    void Skill1() override
    {
        StrikeSoldiersAround(kStompRadius, [this] { return Roll(); });
    }
};

class Attack20020 final : public TwoBlowBrute {};

/// The harvester, whose third cut counts double.
class Attack20021 final : public TwoBlowBrute {
public:
    void Skill1() override { Splash(Roll() * 2, 0.1f); }
};

class Attack20022 final : public TwoBlowBrute {};
class Attack20023 final : public TwoBlowBrute {};
class Attack20033 final : public TwoBlowBrute {};

} // namespace

REGISTER_COMPONENT(Attack20001);
REGISTER_COMPONENT(Attack20002);
REGISTER_COMPONENT(Attack20003);
REGISTER_COMPONENT(Attack20004);
REGISTER_COMPONENT(Attack20005);
REGISTER_COMPONENT(Attack20007);
REGISTER_COMPONENT(Attack20008);
REGISTER_COMPONENT(Attack20009);
REGISTER_COMPONENT(Attack20010);
REGISTER_COMPONENT(Attack20011);
REGISTER_COMPONENT(Attack20012);
REGISTER_COMPONENT(Attack20013);
REGISTER_COMPONENT(Attack20014);
REGISTER_COMPONENT(Attack20015);
REGISTER_COMPONENT(Attack20016);
REGISTER_COMPONENT(Attack20017);
REGISTER_COMPONENT(Attack20018);
REGISTER_COMPONENT(Attack20019);
REGISTER_COMPONENT(Attack20020);
REGISTER_COMPONENT(Attack20021);
REGISTER_COMPONENT(Attack20022);
REGISTER_COMPONENT(Attack20023);
REGISTER_COMPONENT(Attack20033);

} // namespace qv
