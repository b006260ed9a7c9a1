#pragma once

#include "engine/scene/Component.h"

#include <concepts>

/// Timed steps for a component to start. Each takes its first step inside StartRoutine, runs on game time, and calls
/// `OnFinish`, if there is one, as its last act; a routine that is stopped calls nothing more.
namespace qv::CoroutineUtils {

/// Calls `OnBlink` with true, false, true and so on, every `blinkRate` seconds while their sum is below `duration`.
/// `OnBlink` lies in the routine's frame, however much it holds.
template <std::invocable<bool> Blinker>
Routine Blink(float duration, float blinkRate, Blinker OnBlink, Action OnFinish = {})
{
    bool off = false;
    for (float timeRunning = 0; timeRunning < duration; timeRunning += blinkRate) {
        off = !off;
        OnBlink(off);
        co_await Seconds(blinkRate);
    }
    if (OnFinish)
        OnFinish();
}

/// Steps at the end of every frame. The first value is `minValue`; `maxValue` itself is never passed.
Routine Lerp(float duration, float minValue, float maxValue, std::function<void(float)> OnStep, Action OnFinish = {});
Routine Lerp(float duration, Vec3 minValue, Vec3 maxValue, std::function<void(Vec3)> OnStep, Action OnFinish = {});

/// Finishes at the end of a frame, counting the whole of the one it started in; at once for a duration of 0.
Routine WaitSeconds(float duration, Action OnFinish);

} // namespace qv::CoroutineUtils
