#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Schema.h"

#include <limits>
#include <optional>

namespace qv {
namespace {

using Box = ColliderIndex::Box;

std::vector<std::vector<Collider*>> spareLists;

bool TouchesCircle(const Rect& box, Vec2 center, float radius)
{
    const float dx = center.x - std::max(box.min.x, std::min(center.x, box.max.x));
    const float dy = center.y - std::max(box.min.y, std::min(center.y, box.max.y));
    return dx * dx + dy * dy <= radius * radius;
}

template <class F>
void ForEachInCircle(Vec2 center, float radius, LayerMask layers, F visit)
{
    ColliderIndex::Instance().ForEachIn({center - radius, center + radius}, layers, [&](const Box& box) {
        if (TouchesCircle(box.bounds, center, radius))
            visit(box);
    });
}

class Ray {
public:
    Ray(Vec2 start, Vec2 direction, float distance)
        : origin(start), reach(direction == Vec2() ? Vec2() : glm::normalize(direction) * distance)
    {
    }

    Rect Area() const { return {glm::min(origin, origin + reach), glm::max(origin, origin + reach)}; }

    /// The share of its length at which the ray enters a box that overlaps its Area.
    std::optional<float> Enters(const Rect& box) const
    {
        float enter = 0;
        float leave = 1;
        for (const int axis : {0, 1}) {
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

/// Keeps the first of the colliders with the smallest score.
struct Best {
    Collider* collider = nullptr;
    float score = std::numeric_limits<float>::infinity();

    void Offer(Collider* candidate, float value)
    {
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
    Best nearest;
    ForEachInCircle(center, radius, layers,
                    [&](const Box& box) { nearest.Offer(box.collider, Distance(center, box.origin)); });
    return nearest.collider;
}

bool CircleTouches(Vec2 center, float radius, LayerMask layers, const SceneObject& object)
{
    const auto touches = [&](const std::unique_ptr<Component>& component) {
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

Hits RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers)
{
    const Ray ray(origin, direction, distance);
    Hits hits;
    std::vector<Collider*>& list = ColliderIndex::ListOf(hits);
    const auto entry = [&ray](const Collider* collider) { return ray.Enters(collider->Bounds()); };
    ColliderIndex::Instance().ForEachIn(ray.Area(), layers, [&](const Box& box) {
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
