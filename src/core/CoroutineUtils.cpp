/*
 * Runs timed callbacks as coroutines: one shared loop steps a value over time, and the plain wait
 * is that loop without a step callback.
 */
#include "core/CoroutineUtils.h"

namespace qv::CoroutineUtils {
namespace {

template <class T>
Routine Interpolate(float duration, T minValue, T maxValue, std::function<void(T)> OnStep, Action OnFinish)
{
    // With a duration of 1 and steps of 0.25, OnStep gets the fractions 0, 0.25, 0.5 and 0.75, not
    // 1. A duration of 0 or less goes straight to OnFinish.
    for (float timeRunning = 0; timeRunning < duration; timeRunning += Time::Delta()) {
        if (OnStep)
            OnStep(qv::Lerp(minValue, maxValue, timeRunning / duration));
        co_await EndOfStep();
    }
    if (OnFinish)
        OnFinish();
}

} // namespace

Routine Lerp(float duration, float minValue, float maxValue, std::function<void(float)> OnStep, Action OnFinish)
{
    return Interpolate(duration, minValue, maxValue, std::move(OnStep), std::move(OnFinish));
}

Routine Lerp(float duration, Vec3 minValue, Vec3 maxValue, std::function<void(Vec3)> OnStep, Action OnFinish)
{
    return Interpolate(duration, minValue, maxValue, std::move(OnStep), std::move(OnFinish));
}

Routine WaitSeconds(float duration, Action OnFinish)
{
    return Interpolate<float>(duration, 0, 0, {}, std::move(OnFinish));
}

} // namespace qv::CoroutineUtils
