#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace qv {

/// The colliders that a query found: by layer, and within a layer in the order in which they were switched on. It is
/// a list of its own, so a loop over it may kill and query; the pointers are good until the end of the step. Its
/// memory is recycled.
class Hits {
public:
    Hits();
    Hits(Hits&&) noexcept = default;
    Hits& operator=(Hits&&) noexcept = default;
    ~Hits();

    auto begin() const { return colliders.begin(); }
    auto end() const { return colliders.end(); }
    bool empty() const { return colliders.empty(); }
    size_t size() const { return colliders.size(); }
    Collider* operator[](size_t index) const { return colliders[index]; }

private:
    friend class ColliderIndex;

    std::vector<Collider*> colliders;
};

/// Queries find triggers too, and count touching as overlapping.
namespace Physics {

Hits OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
Hits OverlapBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All());
/// The first collider at a point, or null.
Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
/// Of the colliders that OverlapCircle would find, the one whose object's position is nearest to the centre; the
/// earlier of two equally near. Null when there is none. It makes no list, so use it for searches in every step.
Collider* NearestInCircle(Vec2 center, float radius, LayerMask layers);
/// Whether OverlapCircle would find a collider of `object`.
bool CircleTouches(Vec2 center, float radius, LayerMask layers, const SceneObject& object);

/// The nearest collider along a ray, or null. One that contains the origin is at distance 0.
Collider* Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
/// Whether Raycast would find a collider from any of the origins. It reads the colliders once for all of them.
bool RaycastAny(std::span<const Vec2> origins, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
/// All of them, nearest first.
Hits RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());

/// The world's contact phase.
void DeliverContacts();

} // namespace Physics
} // namespace qv
