#pragma once

#include "engine/scene/Call.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace qv {

/// While pressed, its object and all below it are drawn smaller and darker; while not interactable, grey.
class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// The operation that content binds to it; may be empty.
    const Call& BoundCall() const { return onClick; }
    /// Without a pressed or a disabled look, as a card or a whole screen that takes taps.
    bool IsPlain() const { return plain; }

    void OnPress(Vec2) override { pressed = true; }
    void OnRelease() override { pressed = false; }
    void OnClick() override;
    void OnDisable() override { pressed = false; }
    void Affect(DrawState& state) const override;

    /// Heard after the bound operation: `button->clicked.Add(*this, [this] { ... });`
    Signal<> clicked;

private:
    Call onClick;
    /// Has no pressed or disabled look.
    bool plain = false;
    bool pressed = false;
};

} // namespace qv
