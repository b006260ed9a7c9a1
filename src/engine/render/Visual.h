#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Painter;
struct DrawState;

/// A component that has a part in the picture: it draws, catches the pointer, or changes how all below it is drawn.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// Changes the state for its own object and all below it.
    virtual void Affect(DrawState& /*state*/) const {}
    /// In the local units of its object. It may be called more than once a frame, and must not affect the game.
    virtual void Draw(Painter& /*painter*/) {}
    /// Only graphics draw; the painter passes the other visuals by.
    virtual bool Draws() const { return false; }
    /// Whether its object's rectangle stops the pointer.
    virtual bool CatchesPointer(const DrawState& /*state*/) const { return false; }

    /// Higher is drawn later. Among equals the larger z comes first, then the order of the hierarchy. Below a canvas
    /// only the hierarchy counts.
    int sortingOrder = 0;

private:
    friend class DrawList;
    friend class Painter;

    /// Tells the painter whether it is growing or shrinking: its scale in the last frame that drew it, negative until
    /// then, and whether it was at rest in that frame, which holds however often that frame is painted.
    float drawnScale = -1;
    uint32_t drawnInFrame = 0;
    bool drawnAtRest = true;
    /// Its place in the last list that sorted it, and which sorting that was: where to look for it first next time.
    uint32_t sortedPlace = 0;
    uint32_t sortedBy = 0;
};

/// Has all below it sorted as one thing, by this order and this object's z. The graphics' own orders count within.
class SortingGroup final : public Visual {
public:
    static void Describe(Schema<SortingGroup>& schema);

    void Affect(DrawState& state) const override;
};

} // namespace qv
