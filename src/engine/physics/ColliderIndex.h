#pragma once

#include "engine/physics/Physics.h"

#include <array>

namespace qv {

/// The live colliders, in one flat array a layer. Each array is in the order of arrival, which is the order of
/// query results.
class ColliderIndex {
public:
    /// What a query reads, without touching the collider.
    struct Box {
        Rect bounds;
        /// Its object's position.
        Vec2 origin;
        Collider* collider = nullptr;
    };

    static ColliderIndex& Instance();

    void Add(Collider& collider);
    void Update(Collider& collider);
    void Remove(Collider& collider);

    /// Calls `visit(box)` in order for each box that overlaps `area`.
    template <class F>
    void ForEachIn(const Rect& area, LayerMask mask, F visit) const
    {
        ForEach(mask, [&](const Box& box) {
            if (box.bounds.Overlaps(area))
                visit(box);
        });
    }

    /// Calls `visit(box)` in order for every box on the layers of `mask`.
    template <class F>
    void ForEach(LayerMask mask, F visit) const
    {
        AnyOf(mask, [&](const Box& box) {
            visit(box);
            return false;
        });
    }

    /// Whether `test(box)` holds for a box on the layers of `mask`; it tests them in order up to the first that passes.
    template <class F>
    bool AnyOf(LayerMask mask, F test) const
    {
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            if (mask.Has(layer) && std::ranges::any_of(layers[layer], test))
                return true;
        }
        return false;
    }

    static std::vector<Collider*>& ListOf(Hits& hits) { return hits.colliders; }

    void DeliverContacts();

private:
    /// Its place in its layer's array, and nothing else.
    void File(Collider& collider);
    void Unfile(Collider& collider);

    std::array<std::vector<Box>, Layer::kCount> layers;
    std::vector<Collider*> triggers;
};

} // namespace qv
