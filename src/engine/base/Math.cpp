#include "engine/base/Math.h"

#include <limits>

namespace qv {

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value)
{
    return TruncateToInt(std::nearbyint(value));
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::operator*(const Affine& inner) const
{
    return {{x.x * inner.x.x + y.x * inner.x.y, x.y * inner.x.x + y.y * inner.x.y},
            {x.x * inner.y.x + y.x * inner.y.y, x.y * inner.y.x + y.y * inner.y.y},
            (*this)(inner.origin)};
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
