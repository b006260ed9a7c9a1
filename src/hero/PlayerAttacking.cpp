#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "units/Contracts.h"

namespace qv {
namespace {

using IPlayerAttack = IAttack;

/// A kit that needs no hero: its two skills only put copies of a template on the field, and clips call them directly.
class PlayerAttacking final : public Component, public IPlayerAttack {
public:
    static void Describe(Schema<PlayerAttacking>& schema)
    {
        schema.Required("skill1Prefab", &PlayerAttacking::skill1Prefab)
            .Required("skill2Prefab", &PlayerAttacking::skill2Prefab)
            .Operation("Skill1", &PlayerAttacking::Skill1)
            .Operation("Skill2", &PlayerAttacking::Skill2);
    }

    void Skill1() override { Instantiate(skill1Prefab, Position() + Vec3(0, kRise * Object().LocalScale().y, 0)); }

    void Skill2() override
    {
        for (int copy = 0; copy < kCopies; ++copy)
            Instantiate(skill2Prefab, Position() + Vec3(Random::InsideUnitCircle() * kSpread, 0));
    }

private:
    static constexpr float kRise = 0.25f;
    static constexpr int kCopies = 5;
    static constexpr float kSpread = 0.75f;

    TemplateRef skill1Prefab;
    TemplateRef skill2Prefab;
};

} // namespace

REGISTER_COMPONENT(PlayerAttacking);

} // namespace qv
