// The areas with which monsters help each other.

#include "attacks/monsters/SupportAreas.h"

#include "core/CoroutineUtils.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/Damage.h"
#include "units/Sides.h"

namespace qv {
namespace {

// Two areas that work in pulses half a second apart, one lending monsters extra damage and one
// healing a side. Both hand a Blink routine a pulse and an ending that destroys the object. A
// pulse searches afresh around the area's current position through ForEachVictim, narrowed by
// layer mask and tag, so no list of those inside is kept.
constexpr float kPulseInterval = 0.5f;
constexpr float kHealTime = 5;
constexpr float kHealRadius = 1.2f;

/// The monsters that enter it hit harder until it ends.
class PostDmgEffect final : public PoolObject {
public:
    static void Describe(Schema<PostDmgEffect>& schema)
    {
        schema.Base<PoolObject>().Required("targetLayerMask", &PostDmgEffect::targetLayerMask);
    }

    void OnObjectReuse() override
    {
        // A pooled area still holds the countdown of its previous use, so it is refilled before
        // the routine starts.
        timeElapsed = kLife;
        StartRoutine(CoroutineUtils::Blink(
            kLife, kPulseInterval, [this](bool) { Pulse(); }, [this] { Destroy(); }));
    }

private:
    static constexpr float kLife = 7;
    static constexpr float kRadius = 1.5f;
    static constexpr float kPercent = 30;

    void Pulse()
    {
        // Counted down before it is handed out: the first pulse grants 6.5 seconds, the second 6,
        // so a late boost is not asked to outlast the area.
        timeElapsed -= kPulseInterval;
        ForEachVictim(Position(), kRadius, targetLayerMask, Constant::MONSTER_TAG, [this](SceneObject& ally, IHealth&) {
            if (const auto effect = ally.GetComponent<IEffect>())
                effect->IncreaseDamage(kPercent, timeElapsed);
        });
    }

    LayerMask targetLayerMask;
    /// The seconds that remain.
    float timeElapsed = 0;
};

} // namespace

REGISTER_COMPONENT(PostDmgEffect);
REGISTER_COMPONENT(AreaRecoverHpEffect);

void AreaRecoverHpEffect::Describe(Schema<AreaRecoverHpEffect>& schema)
{
    schema.Base<PoolObject>()
        .Required("targetLayerMask", &AreaRecoverHpEffect::targetLayerMask)
        .Required("targetLayerSoldierMask", &AreaRecoverHpEffect::targetLayerSoldierMask);
}

void AreaRecoverHpEffect::OnEnable()
{
    // The side is copied into the pulse and stays fixed for the run, while hp is read through
    // this, so a later write counts from the next pulse.
    const auto pulse = [this, forSoldiers = isHypnotize](bool) {
        const BattleSide& side = forSoldiers ? BattleSide::Soldiers() : BattleSide::Monsters();
        ForEachVictim(Position(), kHealRadius, forSoldiers ? targetLayerSoldierMask : targetLayerMask, side.tag,
                      [this](SceneObject&, IHealth& health) { health.AdditionHealth(hp); });
    };
    StartRoutine(CoroutineUtils::Blink(kHealTime, kPulseInterval, pulse, [this] { Destroy(); }));
}

} // namespace qv
