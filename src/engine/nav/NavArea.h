#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The ground on which agents may walk: a convex polygon around its object. One is live at a time; while there is
/// none, every point is valid.
class NavArea final : public Component {
public:
    static void Describe(Schema<NavArea>& schema);

    /// Inside the area and outside every obstacle.
    static bool PointIsValid(Vec2 point);
    /// The point itself when it is valid, else a valid one close to it.
    static Vec2 ClosestValidPoint(Vec2 point);
    /// A valid point in the disc around `center`, with an offset from it that is `wanted`, if that is given. When
    /// many draws find none, the valid point closest to the centre.
    static Vec2 RandomPointNear(Vec2 center, float radius, bool (*wanted)(Vec2 offset) = nullptr);

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaced() override;
    bool Contains(Vec2 point) const;
    Vec2 ClosestOnEdge(Vec2 point) const;

    std::vector<Vec2> points;
    /// In the world, counter-clockwise.
    std::vector<Vec2> corners;
};

/// A round spot that agents walk around.
class NavObstacle final : public Component {
public:
    static void Describe(Schema<NavObstacle>& schema);
    static const std::vector<NavObstacle*>& All();

    void OnEnable() override;
    void OnDisable() override;

    float radius = 0;
};

} // namespace qv
