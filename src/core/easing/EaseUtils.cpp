/*
 * Blends between two values where a plain curve is not enough: angles, a spring and a punch.
 */
#include "core/easing/EaseUtils.h"

#include "engine/base/Math.h"

namespace qv::EaseUtils {

float clerp(float start, float end, float value)
{
    float turn = end - start;
    // From 350 to 10 the turn of -340 becomes 20, so halfway gives 360; results are not wrapped.
    if (std::abs(turn) > 180)
        turn -= std::copysign(360.0f, turn);
    return start + turn * value;
}

float spring(float start, float end, float value)
{
    // Beyond 1, std::pow would get a negative base and give NaN.
    const float v = Clamp(value, 0, 1);
    const float wobble = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f);
    return start + (end - start) * (v + wobble) * (1 + 1.2f * (1 - v));
}

float punch(float amplitude, float value)
{
    constexpr float kPeriod = 0.3f;
    return value == 0 || value == 1 ? 0 : amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kPeriod);
}

} // namespace qv::EaseUtils
