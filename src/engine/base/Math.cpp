/*
 * Holds the conversions to int and the less simple parts of Affine.
 */
#include "engine/base/Math.h"

#include <limits>

namespace qv {

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // A double holds both limits exactly; as a float the upper one would round up to 2147483648,
    // which does not fit an int.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value)
{
    return TruncateToInt(std::nearbyint(value));
}

Affine Affine::Turned(Vec2 position, float degrees, Vec2 scale)
{
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // A 4 by 2 rectangle turned by 90 degrees has sides (0, 4) and (-2, 0), whose absolute sum is
    // the size (2, 4).
    return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const
{
    Affine inverse;
    if (const float determinant = x.x * y.y - y.x * x.y; determinant != 0) {
        inverse.x = Vec2(y.y, -x.y) / determinant;
        inverse.y = Vec2(-y.x, x.x) / determinant;
    }
    inverse.origin = -inverse(origin);
    return inverse;
}

} // namespace qv
