/*
 * Binds the data fields that drawing components share, and builds tweens for colour, alpha and
 * opacity on top of Property. A single number travels through it as the x of a four-part value.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Schema.h"

namespace qv {

void Graphic::Describe(Schema<Graphic>& schema)
{
    schema.Field("color", &Graphic::color)
        .Field("grey", &Graphic::grey)
        .Field("additive", &Graphic::additive)
        .Field("sortingOrder", &Graphic::sortingOrder)
        .Setter("enabled", &Graphic::SetEnabled);
}

namespace Tweens {
namespace {

/// `number` is a member of `target`.
Tween Number(Component& owner, Entity& target, float& number, float to, float duration)
{
    // Both lambdas hold a reference to the number, so it must outlive their last call.
    return Property(
        owner, target, [&number] { return glm::vec4(number, 0, 0, 0); },
        [&number](glm::vec4 value) { number = value.x; }, {to, 0, 0, 0}, duration);
}

} // namespace

Tween Tint(Component& owner, Graphic& target, Color to, float duration)
{
    // The alpha moves along with the hue, so a Fade running on the same graphic writes to the same
    // channel.
    return Property(
        owner, target, [&target] { return target.color; }, [&target](Color value) { target.color = value; }, to,
        duration);
}

Tween Fade(Component& owner, Graphic& target, float to, float duration)
{
    return Number(owner, target, target.color.a, to, duration);
}

Tween Fade(Component& owner, SceneObject& target, float to, float duration)
{
    return Number(owner, target, target.opacity, to, duration);
}

} // namespace Tweens
} // namespace qv
