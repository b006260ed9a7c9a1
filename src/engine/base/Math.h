#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace qv {

using Vec2 = glm::vec2;
/// Converts to a Vec2 by dropping z. In the world y points up, and a smaller z is drawn in front.
using Vec3 = glm::vec3;
/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kPixelsPerUnit = 100;

/// Rounds to the nearest integer, halves to even; saturates outside the range of int, and NaN gives 0.
int RoundToInt(float value);
/// Rounds towards zero, with the limits of RoundToInt.
int TruncateToInt(float value);

/// Interpolates with `t` held between 0 and 1.
template <class T>
T Lerp(T from, T to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// Unlike std::clamp it accepts `low` above `high`, and then prefers `low`.
inline float Clamp(float value, float low, float high)
{
    return value < low ? low : std::min(value, std::max(low, high));
}

/// The square of Distance, exactly the sum under its root.
inline float SquaredDistance(Vec2 a, Vec2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

/// The distance in the plane; z is ignored.
inline float Distance(Vec2 a, Vec2 b)
{
    return std::sqrt(SquaredDistance(a, b));
}

/// The point at which something standing at `point` is drawn: lower things cover higher ones.
inline Vec3 WithDepth(Vec2 point)
{
    return {point.x, point.y, point.y};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        return Turned(position, degrees, scale);
    }

    Vec2 operator()(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {{x.x * inner.x.x + y.x * inner.x.y, x.y * inner.x.x + y.y * inner.x.y},
                {x.x * inner.y.x + y.x * inner.y.y, x.y * inner.y.x + y.y * inner.y.y},
                (*this)(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; then only its move is undone.
    Affine Inverse() const;

private:
    static Affine Turned(Vec2 position, float degrees, Vec2 scale);
};

} // namespace qv
