#pragma once

#include "engine/render/Visual.h"

namespace qv {

class Unit;

/// Draws a unit a little aside from where it stands, so that a crowd shows its members instead of one heap. It moves
/// the picture alone, with the bar and the marks: ranges, shots and blows go by the true place.
class ElbowRoom final : public Visual {
public:
    static void Describe(Schema<ElbowRoom>& schema);

    /// From the true place to the drawn one.
    Vec2 Shift() const { return shift; }

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void Affect(DrawState& state) const override;

private:
    void OnLateUpdate() override;
    /// Has all that are in view push each other, and sets their `drift`.
    static void Jostle();

    /// Half the width that it wants for itself.
    float radius = 0;
    /// How far it gives way. With 0, the others make all the room.
    float give = 0;

    /// Empty on a helper that cannot be attacked.
    Ref<Unit> unit;
    Vec2 shift;
    /// Added to `shift` at every step.
    Vec2 drift;
};

} // namespace qv
