// The five items that the player drops onto the field.

#include "core/CoroutineUtils.h"
#include "core/Reusable.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/MonsterBase.h"

namespace qv {
namespace {

/// Affects the units of one side in a box around the drop point, and shows for `timeDestroy` seconds.
class BagItem : public PoolObject {
public:
    static void Describe(Schema<BagItem>& schema)
    {
        schema.Base<PoolObject>()
            .Required("timeDestroy", &BagItem::timeDestroy)
            .Required("targetLayerMask", &BagItem::targetLayerMask);
    }

    // The object comes from a pool, so its lifetime and its effect start here at each reuse, and
    // not once at creation.
    void OnObjectReuse() override
    {
        Invoke(timeDestroy, [this] { Destroy(); });
        Drop();
    }

protected:
    virtual void Drop() = 0;

    // `effect` is either a callable that takes the unit or a pointer to a member such as
    // `&IEffect::Freeze`; `std::invoke` handles both.
    template <class Effect>
    void Affect(Vec2 box, std::string_view tag, Effect effect) const
    {
        for (const Collider* found : Physics::OverlapBox(Position(), box, targetLayerMask)) {
            const auto unit = found->GetComponent<Unit>();
            // The layer mask narrows the search, and the tag then picks the side. Colliders
            // without a Unit are passed over.
            if (unit && found->Object().tag == tag)
                std::invoke(effect, *unit);
        }
    }

    float timeDestroy = 0;

private:
    LayerMask targetLayerMask;
};

class Poison final : public BagItem {
    void Drop() override
    {
        Affect({2.85f, 1}, Constant::MONSTER_TAG, [](Unit& unit) {
            const auto monster = unit.GetComponent<MonsterBase>();
            // Bosses and towers are left out here, whereas Freeze and Thunder apply to whatever
            // carries the monster tag.
            if (monster && !monster->isBoss && !monster->isTower)
                monster->Poison();
        });
    }
};

class Speed final : public BagItem {
    void Drop() override { Affect({2.8f, 1}, Constant::SOLDIER_TAG, &IEffect::SpeedUp); }
};

class Freeze final : public BagItem {
    void Drop() override { Affect({3, 1}, Constant::MONSTER_TAG, &IEffect::Freeze); }
};

class Wrath final : public BagItem {
    void Drop() override { Affect({2.8f, 1}, Constant::SOLDIER_TAG, &IEffect::Wrath); }
};

/// Strikes once a second for as long as it stays.
class Thunder final : public BagItem {
    void Drop() override
    {
        // The flag that Blink passes is ignored, so each call strikes. The box is searched anew
        // each time: a monster that walks in later is hit, and one that has left is spared.
        StartRoutine(CoroutineUtils::Blink(timeDestroy, 1, [this](bool) {
            Affect({2, 0.5f}, Constant::MONSTER_TAG, &IEffect::Thunder);
        }));
    }
};

} // namespace

REGISTER_COMPONENT(Poison);
REGISTER_COMPONENT(Speed);
REGISTER_COMPONENT(Freeze);
REGISTER_COMPONENT(Wrath);
REGISTER_COMPONENT(Thunder);

} // namespace qv
