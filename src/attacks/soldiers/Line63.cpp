// The attacks of the summonable soldiers of the elements.

#include "attacks/soldiers/SummonableAttack.h"

namespace qv {
namespace {

/// A spirit with a blow, a sweep and a skill object, which it casts only while it has a target.
class Elemental : public SummonableAttack {
public:
    static void Describe(Schema<Elemental>& schema) { schema.Required("_skill1", &Elemental::_skill1); }

    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Splash(Roll(), kSweepRadius); }

protected:
    TemplateRef _skill1;
};

/// Fire, with an explosion under its target.
class Attack63001 final : public Elemental {
public:
    void Skill1() override
    {
        if (soldier->target)
            Cast(_skill1, soldier->target->Position());
    }
};

/// Ice: a sceptre, shards, and a hailstorm over her target.
class Attack63002 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack63002>& schema)
    {
        schema.Required("bulletPrefab", &Attack63002::bulletPrefab)
            .Required("bullPosition", &Attack63002::bullPosition)
            .Required("skill1Parent", &Attack63002::skill1Parent);
    }

    void Attack1() override { Strike(Roll()); }
    void Attack2() override { Hurl(bulletPrefab, bullPosition); }
    void Skill1() override
    {
        if (soldier->target)
            Cast(skill1Parent, soldier->target->Position());
    }

private:
    TemplateRef bulletPrefab;
    Ref<SceneObject> bullPosition;
    TemplateRef skill1Parent;
};

/// Thunder, with a discharge around himself.
class Attack63003 final : public Elemental {
public:
    void Skill1() override
    {
        if (soldier->target)
            Cast(_skill1, Position());
    }
};

/// The Warlock: a sweep of his staff, fireballs, and a golem.
class Attack63004 final : public SummonableAttack {
public:
    static void Describe(Schema<Attack63004>& schema)
    {
        schema.Required("fireObject", &Attack63004::fireObject)
            .Required("bullPrefab", &Attack63004::bullPrefab)
            .Required("bullPosition", &Attack63004::bullPosition);
    }

    void Attack1() override { Splash(Roll(), kSweepRadius); }
    void Attack2() override { Hurl(bullPrefab, bullPosition); }
    void Skill1() override { SummonNearby(fireObject); }

private:
    TemplateRef fireObject;
    TemplateRef bullPrefab;
    Ref<SceneObject> bullPosition;
};

/// The Phoenix, with two rings of fire: who stands in the inner one is burnt by both, and the outer spares buildings.
class Attack63005 final : public SummonableAttack {
public:
    void Attack1() override { Splash(Roll(), kSweepRadius); }
    void Skill1() override
    {
        const auto burn = [this](SceneObject&, IHealth& foe) { Hurt(foe, attacker, 3 * Roll()); };
        Ring(0.5f, burn);
        Ring(0.7f, [&burn](SceneObject& object, IHealth& foe) {
            if (const auto unit = object.GetComponent<Unit>(); unit && !unit->isTower)
                burn(object, foe);
        });
    }

private:
    template <class F>
    void Ring(float radius, const F& action) const
    {
        ForEachVictim(Position(), radius, soldier->targetLayerMask, soldier->FoeTag(), action);
    }
};

} // namespace

REGISTER_COMPONENT(Attack63001);
REGISTER_COMPONENT(Attack63002);
REGISTER_COMPONENT(Attack63003);
REGISTER_COMPONENT(Attack63004);
REGISTER_COMPONENT(Attack63005);

} // namespace qv
