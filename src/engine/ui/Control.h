#pragma once

#include "engine/render/Visual.h"

namespace qv {

/// Something that the pointer works. It catches the pointer in its object's rectangle and in all that catches it
/// below; of nested controls the innermost gets the press. Points are in the world.
class Control : public Visual {
public:
    static void Describe(Schema<Control>& schema);

    bool CatchesPointer(const DrawState&) const override { return true; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// The press is over: let go, or taken by a control above that is being dragged.
    virtual void OnRelease() {}
    /// After OnRelease, when the pointer was let go on this control.
    virtual void OnClick() {}
    /// Whether it takes over a press, on it or below it, that has moved by `travel`.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    /// In every step from then on.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
    /// False passes the turn on to the control above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// When false it still stops the pointer, but does nothing.
    bool interactable = true;
};

} // namespace qv
