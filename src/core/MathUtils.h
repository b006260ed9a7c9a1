#pragma once

#include "engine/base/Math.h"

#include <span>

namespace qv::MathUtils {

inline float GetDistanceX(Vec2 from, Vec2 to)
{
    return std::abs(from.x - to.x);
}

/// The direction from `from` to `to`.
inline float AngleInRad(Vec2 from, Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

inline float AngleInDeg(Vec2 from, Vec2 to)
{
    return AngleInRad(from, to) * 180 / kPi;
}

/// AngleInDeg, up to rounding.
inline float AngelRotate(Vec2 from, Vec2 to)
{
    constexpr float kDegreesPerRadian = 57.29578f;
    return AngleInRad(from, to) * kDegreesPerRadian;
}

/// Unsigned, in degrees; 0 when either has no length.
float AngleBetweenVector(Vec3 a, Vec3 b);

/// Nine tenths of the way.
inline Vec3 PredictionPosition(Vec3 a, Vec3 b)
{
    return Lerp(a, b, 0.9f);
}

} // namespace qv::MathUtils

namespace qv::RandomUtils {

/// An index drawn in proportion to the weights; -1 when there are none.
int Choose(std::span<const float> probs);

} // namespace qv::RandomUtils
