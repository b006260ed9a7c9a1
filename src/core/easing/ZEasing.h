/*
 * Groups normalised curves into families, each made from one ease-in curve.
 */
#pragma once

#include "core/easing/Curves.h"

/// Normalised ease functions by family: `ZEasing::Back::InOut(k)`.
namespace qv::ZEasing {

inline float Linear(float k)
{
    return k;
}

// Out is In turned round, and InOut is by default two half-size copies: for Quadratic, Out(0.5) is
// 0.75 and InOut(0.25) is 0.125.
template <Curves::Function kIn, Curves::Function kInOut = Curves::Halves<kIn>>
struct Family {
    static float In(float k) { return kIn(k); }
    static float Out(float k) { return Curves::OutOf<kIn>(k); }
    static float InOut(float k) { return kInOut(k); }
};

// Does not start at exactly 0. Elastic pins In for that reason, while its InOut uses the bare
// curve and starts near -0.0005.
inline float SlowElasticIn(float k)
{
    return Curves::ElasticIn(k, 1, 0.4f);
}

using Quadratic = Family<Curves::Standard<Ease::InQuad>>;
using Cubic = Family<Curves::Standard<Ease::InCubic>>;
using Quartic = Family<Curves::Standard<Ease::InQuart>>;
using Quintic = Family<Curves::Standard<Ease::InQuint>>;
using Sinusoidal = Family<Curves::Standard<Ease::InSine>>;
using Exponential = Family<Curves::Standard<Ease::InExpo>>;
using Circular = Family<Curves::Standard<Ease::InCirc>>;
using Bounce = Family<Curves::Standard<Ease::InBounce>>;
using Elastic = Family<Curves::Pinned<SlowElasticIn>, Curves::Halves<SlowElasticIn>>;

// InOut needs the wider overshoot because halving the curve also halves its dip.
struct Back : Family<Curves::Standard<Ease::InBack>, Curves::Halves<Curves::WideBackIn>> {
    static constexpr float s = Curves::kOvershoot;
    static constexpr float s2 = Curves::kWideOvershoot;
};

} // namespace qv::ZEasing
