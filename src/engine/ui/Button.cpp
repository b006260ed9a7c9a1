/*
 * Passes a click to the bound call and then to `clicked`, and gives the button its look: grey wins
 * over pressed, and a plain one has neither.
 */
#include "engine/ui/Button.h"

#include "engine/render/DrawList.h"

namespace qv {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

} // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema)
{
    schema.Base<Control>().Field("onClick", &Button::onClick).Field("plain", &Button::plain);
}

void Button::OnClick()
{
    onClick();
    clicked();
}

void Button::Affect(DrawState& state) const
{
    if (plain)
        return;
    state.mayTurnGrey = true;
    if (!interactable) {
        state.grey = true;
    } else if (pressed) {
        state.tint *= kPressedTint;
        // The shift keeps the centre still: 100 goes to 0.94 * 100 + 6.
        state.Distort(Affine::Of(Object().WorldRect().Center() * (1 - kPressedScale), 0, Vec2(kPressedScale)));
    }
}

} // namespace qv
