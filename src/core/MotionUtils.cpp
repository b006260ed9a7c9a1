/*
 * Builds flight paths from two parts: a closure that turns progress from 0 to 1 into a point, and
 * a routine that drives it frame by frame. StepThenAdvance reports before it moves on and
 * AdvanceThenStep after, which decides whether the start or the end is met exactly. Paths to an
 * object ask Aim for the end point at each step, so they bend as the target moves.
 */
#include "core/MotionUtils.h"

#include "engine/physics/Collider.h"

namespace qv {
namespace {

/// The end point of a path that follows an object.
class Aim {
public:
    // With an empty target the end point stays at the fallback. The callers pass their start, so
    // such a path has no length.
    Aim(Ref<SceneObject> object, Vec3 fallback) : target(object), point(fallback)
    {
        if (const auto box = target ? target->GetComponent<Collider>() : Ref<Collider>())
            offset = Vec3(box->Offset(), 0);
    }

    // Stores each position it reads, so the last one remains when the target is gone. Because of
    // this the closures that hold an Aim are mutable.
    Vec3 Point()
    {
        if (target)
            point = target->Position() + offset;
        return point;
    }

private:
    Ref<SceneObject> target;
    Vec3 point;
    Vec3 offset;
};

// The start velocity is chosen so that t = 1 lands on the target. From (0, 0) to (10, 0) with
// gravity 8 it is (10, 4): t = 0.5 gives (5, 1), the peak of gravity / 8, and t = 1 gives (10, 0).
Vec2 OnArc(Vec2 from, Vec2 to, float gravity, float t)
{
    const Vec2 velocity{to.x - from.x, to.y + 0.5f * gravity - from.y};
    return {from.x + t * velocity.x, from.y + t * velocity.y - 0.5f * gravity * t * t};
}

// Takes the closure by value, so that it lives in the routine's frame after the function that
// built it has returned. At 0.25 progress a frame it reports 0, 0.25, 0.5 and 0.75. The loop needs
// a positive speed to end.
template <class Step>
Routine StepThenAdvance(Step step, Action OnFinish, float speed)
{
    for (float progress = 0; progress < 1;) {
        step(progress);
        progress += Time::Delta() * speed;
        co_await EndOfStep();
    }
    if (OnFinish)
        OnFinish();
}

// At 0.25 progress a frame it reports 0.25, 0.5, 0.75 and 1. Without the cap a long last frame
// would carry the point past the target.
template <class Step>
Routine AdvanceThenStep(Step step, Action OnFinish, float speed)
{
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + Time::Delta() * speed, 1.0f);
        step(progress);
        // Also waits after the last point, so OnFinish comes one frame step after the arrival was
        // reported.
        co_await EndOfStep();
    }
    if (OnFinish)
        OnFinish();
}

} // namespace

Routine MotionUtils::Linear(Vec3 from, Vec3 to, std::function<void(Vec3)> OnStep, Action OnFinish, float speed)
{
    auto step = [from, to, report = std::move(OnStep)](float t) { report(Lerp(from, to, t)); };
    return StepThenAdvance(std::move(step), std::move(OnFinish), speed);
}

Routine MotionUtils::LinearObject(Vec3 from, Ref<SceneObject> to, std::function<void(Vec3)> OnStep, Action OnFinish,
                                  float speed)
{
    auto step = [from, aim = Aim(to, from), report = std::move(OnStep)](float t) mutable {
        report(Lerp(from, aim.Point(), t));
    };
    return AdvanceThenStep(std::move(step), std::move(OnFinish), speed);
}

Routine MotionUtils::Curve(Vec3 from, Vec3 to, std::function<void(Vec3)> OnStep, Action OnFinish, float speed,
                           float gravity)
{
    auto step = [from, to, gravity, report = std::move(OnStep)](float t) { report({OnArc(from, to, gravity, t), 0}); };
    return StepThenAdvance(std::move(step), std::move(OnFinish), speed);
}

Routine ProjectileUtils::Curve(Vec2 from, Vec2 to, std::function<void(Vec2)> OnStep, Action OnFinish, float speed,
                               float gravity)
{
    // Progress is capped at exactly 1, so the test picks out the last step and returns the target
    // itself, free of the arc's rounding.
    auto step = [from, to, gravity, report = std::move(OnStep)](float t) {
        report(t < 1 ? OnArc(from, to, gravity, t) : to);
    };
    return AdvanceThenStep(std::move(step), std::move(OnFinish), speed);
}

Routine ProjectileUtils::CurveObject(Vec2 from, Ref<SceneObject> to, std::function<void(Vec2)> OnStep, Action OnFinish,
                                     float speed, float gravity)
{
    auto step = [from, aim = Aim(to, {from, 0}), gravity, report = std::move(OnStep)](float t) mutable {
        report(OnArc(from, aim.Point(), gravity, t));
    };
    return AdvanceThenStep(std::move(step), std::move(OnFinish), speed);
}

} // namespace qv
