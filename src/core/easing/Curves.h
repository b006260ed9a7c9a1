#pragma once

#include "engine/time/Ease.h"

/// The pieces from which the three sets of ease functions are made. Each set is the engine's standard curves, but for
/// a few constants and end values of its own.
namespace qv::Curves {

using Function = float (*)(float);

template <Ease kEase>
float Standard(float t)
{
    return Eased(kEase, t);
}

template <Function In>
float OutOf(float t)
{
    return 1 - In(1 - t);
}

template <Function In, Function Out = OutOf<In>>
float Halves(float t)
{
    return t < 0.5f ? In(2 * t) / 2 : Out(2 * t - 1) / 2 + 0.5f;
}

/// Exactly 0 and 1 at the two ends.
template <Function F>
float Pinned(float t)
{
    return t == 0 || t == 1 ? t : F(t);
}

inline constexpr float kOvershoot = 1.70158f;
inline constexpr float kWideOvershoot = 2.5949094f;

/// Does not quite start at 0.
float ExpoIn(float t);
float BackIn(float t, float overshoot);
float WideBackIn(float t);
/// An amplitude below 1 counts as 1.
float ElasticIn(float t, float amplitude, float period);

} // namespace qv::Curves
