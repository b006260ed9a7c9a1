/*
 * Answers overlap and ray queries from the boxes that the collider index keeps; only CircleTouches
 * and the sorting in RaycastAll ask colliders for their bounds. A ray query first narrows to the
 * rectangle around the ray, then works out where the ray enters each box left. Queries that return
 * a list fill a Hits, whose memory comes from a pool of spare lists and goes back there when it is
 * destroyed.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Schema.h"

#include <limits>
#include <optional>

namespace qv {
namespace {

using Box = ColliderIndex::Box;

std::vector<std::vector<Collider*>> spareLists;

// Clamps the centre into the box to get the box's closest point; a centre inside is its own
// closest point, at distance 0. For a box from (0, 0) to (2, 2), centre (3, 1) and radius 1, that
// point is (2, 1), and 1 <= 1 counts as touching.
inline bool TouchesCircle(const Rect& box, Vec2 center, float radius)
{
    const Vec2 closest{std::max(box.min.x, std::min(center.x, box.max.x)),
                       std::max(box.min.y, std::min(center.y, box.max.y))};
    return SquaredDistance(center, closest) <= radius * radius;
}

/// The circle's own test and that of the square around it, which rounding can tell apart at the edge.
struct Circle {
    Vec2 center;
    float radius;
    Rect square{center - radius, center + radius};

    bool Touches(const Rect& box) const { return box.Overlaps(square) && TouchesCircle(box, center, radius); }
};

template <class F>
void ForEachInCircle(Vec2 center, float radius, LayerMask layers, F visit)
{
    const Circle circle{center, radius};
    ColliderIndex::Instance().ForEach(layers, [&](const Box& box) {
        if (circle.Touches(box.bounds))
            visit(box);
    });
}

class Ray {
public:
    // Only the heading of `direction` counts: (0, 5) with distance 2 gives a reach of (0, 2). A
    // zero direction cannot be normalized, so the ray shrinks to its origin.
    Ray(Vec2 start, Vec2 direction, float distance)
        : origin(start), reach(direction == Vec2() ? Vec2() : glm::normalize(direction) * distance)
    {
    }

    Rect Area() const { return {glm::min(origin, origin + reach), glm::max(origin, origin + reach)}; }

    /// The share of its length at which the ray enters a box that overlaps its Area.
    std::optional<float> Enters(const Rect& box) const
    {
        // Shares of the ray's length, narrowed on each axis to the part between the box's two
        // edges; it hits if something is left. With origin (0, 0), reach (10, 0) and a box from x
        // 4 to 6, that is 0.4 to 0.6, so it enters at 0.4. Starting from 0 makes an origin inside
        // the box enter at 0.
        float enter = 0;
        float leave = 1;
        for (const int axis : {0, 1}) {
            // The ray does not move on this axis, and there is no dividing by 0. Skipping is right
            // only because the box already overlaps the Area, and so holds the ray here.
            if (reach[axis] == 0)
                continue;
            const float a = (box.min[axis] - origin[axis]) / reach[axis];
            const float b = (box.max[axis] - origin[axis]) / reach[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave ? std::optional(enter) : std::nullopt;
    }

private:
    Vec2 origin;
    Vec2 reach;
};

/// Two squares further apart than this share no root: those of two roots that round alike differ by less.
constexpr float kSquaredRoundingAllowance = 1 + 0x1p-20f;

/// Keeps the first of the colliders with the smallest score.
struct Best {
    Collider* collider = nullptr;
    float score = std::numeric_limits<float>::infinity();

    void Offer(Collider* candidate, float value)
    {
        // Strictly less, so the earlier of two equal scores stays.
        if (value < score)
            *this = {candidate, value};
    }
};

} // namespace

Hits::Hits()
{
    if (!spareLists.empty()) {
        colliders = std::move(spareLists.back());
        spareLists.pop_back();
    }
}

Hits::~Hits()
{
    // Emptied before it goes back, as the constructor hands it out as it is. A list that was moved
    // from normally has no memory left and isn't kept.
    colliders.clear();
    if (colliders.capacity() > 0)
        spareLists.push_back(std::move(colliders));
}

namespace Physics {

Hits OverlapCircle(Vec2 center, float radius, LayerMask layers)
{
    Hits hits;
    ForEachInCircle(center, radius, layers,
                    [&hits](const Box& box) { ColliderIndex::ListOf(hits).push_back(box.collider); });
    return hits;
}

Hits OverlapBox(Vec2 center, Vec2 size, LayerMask layers)
{
    Hits hits;
    ColliderIndex::Instance().ForEachIn(Rect::Around(center, glm::abs(size)), layers, [&hits](const Box& box) {
        ColliderIndex::ListOf(hits).push_back(box.collider);
    });
    return hits;
}

Collider* OverlapPoint(Vec2 point, LayerMask layers)
{
    const Hits hits = OverlapBox(point, {}, layers);
    return hits.empty() ? nullptr : hits[0];
}

Collider* NearestInCircle(Vec2 center, float radius, LayerMask layers)
{
    if (!std::isfinite(center.x) || !std::isfinite(center.y))
        return nullptr;
    const Circle circle{center, radius};
    Collider* nearest = nullptr;
    size_t nearestLayer = 0;
    uint32_t nearestSlot = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Beyond this square no box can be as near: the root decides between two, and two squares that differ in their
    // last places may have one root.
    float farthestSquared = std::numeric_limits<float>::infinity();
    for (size_t layer = 0; layer < Layer::kCount; ++layer) {
        if (!layers.Has(layer))
            continue;
        ColliderIndex::Instance().ForEachOutward(
            layer, center.x, radius, [&](const Box& box, uint32_t slot, float across) {
                // Boxes come ordered by distance across, which is never more than the full
                // distance, so once that alone is too far, so is the rest of the layer.
                if (across * across > farthestSquared)
                    return false;
                const float squared = SquaredDistance(center, box.origin);
                if (!(squared <= farthestSquared) || !circle.Touches(box.bounds))
                    return true;
                // Of two equally near, the earlier in the order of the index.
                const float distance = std::sqrt(squared);
                // Boxes arrive by distance across, not by slot, so a tie within a layer needs the
                // slots compared. On a tie between layers the one found first stays, as layers are
                // visited in rising order.
                if (distance < nearestDistance ||
                    (distance == nearestDistance && layer == nearestLayer && slot < nearestSlot)) {
                    nearest = box.collider;
                    nearestLayer = layer;
                    nearestSlot = slot;
                    nearestDistance = distance;
                    farthestSquared = std::max(squared * kSquaredRoundingAllowance, std::numeric_limits<float>::min());
                }
                return true;
            });
    }
    return nearest;
}

bool CircleTouches(Vec2 center, float radius, LayerMask layers, const SceneObject& object)
{
    const auto touches = [&](const std::unique_ptr<Component>& component) {
        // Collider is final, so an exact type match misses none and makes the cast valid.
        return &component->Type() == &TypeOf<Collider>() && component->IsLive() &&
               TouchesCircle(static_cast<const Collider&>(*component).Bounds(), center, radius);
    };
    return layers.Has(object.GetLayer().Index()) && std::ranges::any_of(object.Components(), touches);
}

Collider* Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers)
{
    const Ray ray(origin, direction, distance);
    Best first;
    ColliderIndex::Instance().ForEachIn(ray.Area(), layers, [&](const Box& box) {
        if (const auto share = ray.Enters(box.bounds))
            first.Offer(box.collider, *share);
    });
    return first.collider;
}

bool RaycastAny(std::span<const Vec2> origins, Vec2 direction, float distance, LayerMask layers)
{
    // A box outside the rectangle around all the rays is hit by none of them.
    Rect reach{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const Vec2& origin : origins) {
        const Rect area = Ray(origin, direction, distance).Area();
        reach = {glm::min(reach.min, area.min), glm::max(reach.max, area.max)};
    }
    return ColliderIndex::Instance().AnyIn(reach, layers, [&](const Box& box) {
        // The shared rectangle may take in boxes that no single ray's does, so each ray repeats
        // its own check; Enters relies on that overlap. With no origins nothing passes.
        return std::ranges::any_of(origins, [&](Vec2 origin) {
            const Ray ray(origin, direction, distance);
            return box.bounds.Overlaps(ray.Area()) && ray.Enters(box.bounds);
        });
    });
}

Hits RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers)
{
    const Ray ray(origin, direction, distance);
    Hits hits;
    std::vector<Collider*>& list = ColliderIndex::ListOf(hits);
    const auto entry = [&ray](const Collider* collider) { return ray.Enters(collider->Bounds()); };
    ColliderIndex::Instance().ForEachIn(ray.Area(), layers, [&](const Box& box) {
        // Inserting after equal shares keeps the index's order among them. The list holds no
        // shares, so the search works them out again from the colliders' bounds.
        if (const auto share = ray.Enters(box.bounds))
            list.insert(std::ranges::upper_bound(list, share, {}, entry), box.collider);
    });
    return hits;
}

void DeliverContacts()
{
    ColliderIndex::Instance().DeliverContacts();
}

} // namespace Physics
} // namespace qv
