/*
 * Runs a value from one end to the other over time, reporting it at each step. Both Tween
 * overloads pass to Run, which looks up the curve in _types by the number of its EaseType. The
 * Easing functions here supply the curves that need end values or parameters of their own.
 */
#include "core/easing/ZTween.h"

#include <array>

namespace qv {
namespace Easing {

float expoIn(float t)
{
    // The bare curve starts at 2^-10, about 0.00098, so taking off 0.001 brings it close to 0. At
    // t = 1 the result is 0.999.
    return t == 0 ? 0 : Curves::ExpoIn(t) - 0.001f;
}

float expoOut(float t)
{
    // The factor lifts the curve's end from about 0.999 to 1, and the last thousandth is set to
    // exactly 1.
    return t >= 0.999f ? 1 : 1.001f * Curves::OutOf<Curves::ExpoIn>(t);
}

float elasticIn(float t, float a, float p)
{
    // The formula is not 0 at t = 0, so both ends are given directly. The default amplitude of 0
    // counts as 1 in ElasticIn.
    return t == 0 || t == 1 ? t : Curves::ElasticIn(t, a, p);
}

float elasticOut(float t, float a, float p)
{
    return 1 - elasticIn(1 - t, a, p);
}

float backIn(float t, float s)
{
    return Curves::BackIn(t, s);
}

float backOut(float t, float s)
{
    return 1 - backIn(1 - t, s);
}

} // namespace Easing

namespace ZTween {
namespace {

using namespace Easing;

/// In the order of EaseType.
constexpr auto _types = std::to_array<EaseHandler>({none,
                                                    quadIn,
                                                    quadOut,
                                                    quadInOut,
                                                    cubicIn,
                                                    cubicOut,
                                                    cubicInOut,
                                                    quartIn,
                                                    quartOut,
                                                    quartInOut,
                                                    quintIn,
                                                    quintOut,
                                                    quintInOut,
                                                    sineIn,
                                                    sineOut,
                                                    sineInOut,
                                                    expoIn,
                                                    expoOut,
                                                    expoInOut,
                                                    circIn,
                                                    circOut,
                                                    circInOut,
                                                    [](float t) { return elasticIn(t); },
                                                    [](float t) { return elasticOut(t); },
                                                    [](float t) { return backIn(t); },
                                                    [](float t) { return backOut(t); },
                                                    backInOut,
                                                    bounceIn,
                                                    bounceOut});
// Checks the count only. Two swapped entries would still compile, so a new EaseType needs its
// handler at the same position.
static_assert(_types.size() == static_cast<size_t>(EaseType::BounceOut) + 1);

template <class T>
Routine Run(T from, T to, float duration, std::function<void(T)> OnStep, Action OnFinish, EaseType transition,
            bool unscaled)
{
    // A value outside the enum makes at() throw instead of reading past the table.
    const EaseHandler ease = _types.at(static_cast<size_t>(transition));
    float executedTime = 0;
    // The body runs at least once, so even a duration of 0 reports a value, with the progress at
    // 1.
    do {
        executedTime += unscaled ? Time::kStep : Time::Delta();
        OnStep(Lerp(from, to, ease(duration > 0 ? std::min(executedTime / duration, 1.0f) : 1)));
        co_await NextStep();
    } while (executedTime <= duration);
    // The loop also goes on when the time equals the duration. With a duration of 1 and steps of
    // 0.25, OnStep is called five times, the last two at full progress, before this.
    if (OnFinish)
        OnFinish();
}

} // namespace

Routine Tween(float from, float to, float duration, std::function<void(float)> OnStep, Action OnFinish,
              EaseType transition)
{
    // This overload always follows scaled time; only the Vec3 one can ignore the time scale.
    return Run(from, to, duration, std::move(OnStep), std::move(OnFinish), transition, false);
}

Routine Tween(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> OnStep, Action OnFinish,
              EaseType transition, bool ignoreTimeScale)
{
    return Run(from, to, duration, std::move(OnStep), std::move(OnFinish), transition, ignoreTimeScale);
}

} // namespace ZTween
} // namespace qv
