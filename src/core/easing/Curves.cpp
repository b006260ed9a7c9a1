/*
 * Computes the ease-in curves that the templates in the header mirror and join into other shapes.
 */
#include "core/easing/Curves.h"

#include "engine/base/Math.h"

namespace qv::Curves {

float ExpoIn(float t)
{
    return std::exp2(10 * (t - 1));
}

float BackIn(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

float WideBackIn(float t)
{
    return BackIn(t, kWideOvershoot);
}

float ElasticIn(float t, float amplitude, float period)
{
    amplitude = std::max(amplitude, 1.0f);
    // This shift makes the sine -1/amplitude at t = 1, so the curve ends at 1 for any amplitude.
    const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
    return -amplitude * ExpoIn(t) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

} // namespace qv::Curves
