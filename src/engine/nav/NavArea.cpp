/*
 * Answers whether a point is on walkable ground, and moves it there if not, from two shared
 * variables: the live polygon and the list of enabled obstacles. Enabling and disabling the
 * components keeps both up to date, and a change of placement rebuilds the world corners. The
 * inside test needs those corners counter-clockwise: loading rejects polygons that turn both ways,
 * and placing reverses a clockwise order.
 */
#include "engine/nav/NavArea.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// How far inside the valid ground a corrected point is put, so that rounding cannot leave it outside.
constexpr float kMargin = 0.005f;

const NavArea* liveArea = nullptr;
std::vector<NavObstacle*> obstacles;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

float TurnAt(const std::vector<Vec2>& polygon, size_t index)
{
    const Vec2 corner = polygon[(index + 1) % polygon.size()];
    return Cross(corner - polygon[index], polygon[(index + 2) % polygon.size()] - corner);
}

} // namespace

REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavObstacle);

void NavArea::Describe(Schema<NavArea>& schema)
{
    schema.Required("points", &NavArea::points);
}

void NavArea::OnLoad()
{
    bool convex = points.size() >= 3;
    // At `i` 0 the first turn is multiplied by itself, so a first turn of zero, with three points
    // on a line, is rejected too.
    for (size_t i = 0; convex && i < points.size(); ++i)
        convex = TurnAt(points, i) * TurnAt(points, 0) > 0;
    if (!convex)
        throw DataError("the points must be the corners of a convex polygon");
}

void NavArea::OnEnable()
{
    liveArea = this;
    WatchPlacement();
    OnPlaced();
}

void NavArea::OnDisable()
{
    // Another area may have been enabled since and taken the place, and must then stay live.
    if (liveArea == this)
        liveArea = nullptr;
}

void NavArea::OnPlaced()
{
    corners.clear();
    for (const Vec2& point : points)
        corners.push_back(Object().ToWorld()(point));
    if (TurnAt(corners, 0) < 0)
        std::ranges::reverse(corners);
}

bool NavArea::Contains(Vec2 point) const
{
    // Begins with the closing edge, from last corner to first. For an edge from (0,0) to (2,0),
    // the point (1,1) gives 2 and is inside, (1,-1) gives -2 and is outside; 0, on the edge
    // itself, counts as inside.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        if (Cross(to - from, point - from) < 0)
            return false;
        from = to;
    }
    return true;
}

Vec2 NavArea::ClosestOnEdge(Vec2 point) const
{
    Vec2 closest = corners.front();
    Vec2 middle;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        const Vec2 candidate = Lerp(from, to, glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
        if (Distance(point, candidate) < Distance(point, closest))
            closest = candidate;
        // The average of the corners lies inside a convex polygon, so a step towards it leads
        // inwards from the edge.
        middle += to / static_cast<float>(corners.size());
        from = to;
    }
    return closest + glm::normalize(middle - closest) * kMargin;
}

bool NavArea::PointIsValid(Vec2 point)
{
    const auto covers = [point](const NavObstacle* obstacle) {
        return Distance(point, obstacle->Position()) < obstacle->radius;
    };
    return (!liveArea || liveArea->Contains(point)) && std::ranges::none_of(obstacles, covers);
}

Vec2 NavArea::RandomPointNear(Vec2 center, float radius, bool (*wanted)(Vec2))
{
    constexpr int kMostDraws = 100;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Vec2 offset = Random::InsideUnitCircle() * radius;
        if ((!wanted || wanted(offset)) && PointIsValid(center + offset))
            return center + offset;
    }
    // This fallback heeds neither `radius` nor `wanted`.
    return ClosestValidPoint(center);
}

Vec2 NavArea::ClosestValidPoint(Vec2 point)
{
    const auto isOutside = [](Vec2 candidate) { return liveArea && !liveArea->Contains(candidate); };
    if (isOutside(point))
        point = liveArea->ClosestOnEdge(point);
    for (const NavObstacle* obstacle : obstacles) {
        const Vec2 center = obstacle->Position();
        const float distance = Distance(point, center);
        if (distance >= obstacle->radius)
            continue;
        // A point at the exact centre has no direction to be pushed in, so it goes along negative
        // y. With radius 1, a point 0.5 to the right of the centre ends 1.005 to the right.
        const Vec2 out = (distance > 0 ? (point - center) / distance : Vec2(0, -1)) * (obstacle->radius + kMargin);
        point = isOutside(center + out) ? center - out : center + out;
    }
    return point;
}

void NavObstacle::Describe(Schema<NavObstacle>& schema)
{
    schema.Required("radius", &NavObstacle::radius);
}

const std::vector<NavObstacle*>& NavObstacle::All()
{
    return obstacles;
}

void NavObstacle::OnEnable()
{
    obstacles.push_back(this);
}

void NavObstacle::OnDisable()
{
    std::erase(obstacles, this);
}

} // namespace qv
