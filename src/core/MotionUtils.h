#pragma once

#include "engine/scene/Component.h"

// Flight paths, as routines that pass one point at the end of every frame to `OnStep` (see CoroutineUtils.h). `speed`
// is the share of the path covered in a second, whatever its length. An arc rises gravity / 8 above the straight line.
// A path to an object aims at the middle of its collider and follows it; if it is destroyed, at its last position.

namespace qv::MotionUtils {

/// Starts exactly at `from`, and ends a step short of `to`.
Routine Linear(Vec3 from, Vec3 to, std::function<void(Vec3)> OnStep, Action OnFinish, float speed);
/// Starts a step along, and ends exactly on the target.
Routine LinearObject(Vec3 from, Ref<SceneObject> to, std::function<void(Vec3)> OnStep, Action OnFinish, float speed);
/// At z 0. Starts exactly at `from`, and ends a step short of `to`.
Routine Curve(Vec3 from, Vec3 to, std::function<void(Vec3)> OnStep, Action OnFinish, float speed, float gravity);

} // namespace qv::MotionUtils

namespace qv::ProjectileUtils {

/// Both start a step along, and end exactly on the target.
Routine Curve(Vec2 from, Vec2 to, std::function<void(Vec2)> OnStep, Action OnFinish, float speed, float gravity);
Routine CurveObject(Vec2 from, Ref<SceneObject> to, std::function<void(Vec2)> OnStep, Action OnFinish, float speed,
                    float gravity);

} // namespace qv::ProjectileUtils
