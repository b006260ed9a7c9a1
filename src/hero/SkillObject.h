#pragma once

#include "core/Reusable.h"
#include "hero/Blow.h"

namespace qv {

/// A pooled thing that carries a hero's blow to the other side. The kit fills it in after the hand-out.
class SkillObject : public PoolObject {
public:
    Blow blow;
    LayerMask targetLayerMask;

protected:
    Hits FoesWithin(float radius) const { return Physics::OverlapCircle(Position(), radius, targetLayerMask); }
    Hits FoesInBox(Vec2 size, Vec2 offset = {}) const
    {
        return Physics::OverlapBox(Vec2(Position()) + offset, size, targetLayerMask);
    }
    bool IsFoe(const Collider& other, Prey prey) const
    {
        return targetLayerMask.Has(other.Object().GetLayer().Index()) && IsPrey(other.Object(), prey);
    }
};

} // namespace qv
