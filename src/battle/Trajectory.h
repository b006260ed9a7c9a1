#pragma once

#include "engine/base/Math.h"

/// Arcs of thrown things.
namespace qv::Trajectory {

/// Where a body is after `n` steps.
Vec2 GetTrajectoryPoint(Vec2 startingPosition, Vec2 startingVelocity, float n);
/// The velocity that throws a body from `origin` to `target`: over an arc when they are about level, and otherwise
/// across their difference in height plus `offsetY`. Zero when there is none.
Vec2 GetParableInitialVelocity(Vec2 origin, Vec2 target, float offsetY);

} // namespace qv::Trajectory
