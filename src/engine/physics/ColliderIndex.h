#pragma once

#include "engine/physics/Physics.h"

#include <array>
#include <limits>

namespace qv {

/// The live colliders, in one flat array a layer. Each array is in the order of arrival, which is the order of
/// query results (a collider that leaves leaves a gap, closed once gaps are a good part of the array); beside it the
/// same boxes from left to right, by their left edges and by their objects' positions, serve the searches that need no
/// order or keep it themselves.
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

    /// Calls `visit(box)` in order for every box on the layers of `mask`, gaps among them: a gap's bounds and position
    /// are not numbers, so that it overlaps nothing and is near nothing.
    template <class F>
    void ForEach(LayerMask mask, F visit) const
    {
        AnyOf(mask, [&](const Box& box) {
            visit(box);
            return false;
        });
    }

    /// Whether `test(box)` holds for a box on the layers of `mask`, gaps among them; it tests them in order up to the
    /// first that passes.
    template <class F>
    bool AnyOf(LayerMask mask, F test) const
    {
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            if (mask.Has(layer) && std::ranges::any_of(layers[layer], test))
                return true;
        }
        return false;
    }

    /// Whether `test(box)` holds for a box on the layers of `mask` that overlaps `area`. It reads only the boxes whose
    /// left and right edges could let them overlap, and in no set order, so it suits a question of whether there is
    /// one.
    template <class F>
    bool AnyIn(const Rect& area, LayerMask mask, F test) const
    {
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            if (!mask.Has(layer))
                continue;
            const std::vector<Box>& boxes = layers[layer];
            const FromLeft& order = SortedFromLeft(layer);
            const auto reaching =
                std::ranges::partition_point(order.rightmost, [&](float x) { return x < area.min.x; });
            for (size_t i = reaching - order.rightmost.begin(); i < order.edges.size(); ++i) {
                if (!(order.edges[i].left <= area.max.x))
                    break;
                const Box& box = boxes[order.edges[i].slot];
                if (box.bounds.Overlaps(area) && test(box))
                    return true;
            }
        }
        return false;
    }

    /// Calls `visit(box, slot, across)` for the boxes of `layer` that may reach across to within `reach` of `x`,
    /// nearest to it first by their objects' positions, `across` from it, until it returns false. `slot` is the box's
    /// place in the order of the layer.
    template <class F>
    void ForEachOutward(size_t layer, float x, float reach, F visit) const
    {
        const ByPosition& order = SortedByPosition(layer);
        // Past this, a box's own width cannot bring it within reach; a little more than the sum, as that is rounded.
        const float limit = (reach + order.widest) * (1 + 0x1p-20f) + std::abs(x) * 0x1p-20f;
        const std::vector<ByPosition::Entry>& entries = order.entries;
        size_t right =
            std::ranges::partition_point(entries, [&](const auto& entry) { return entry.x < x; }) - entries.begin();
        // The entry to the left is the one before this.
        size_t left = right;
        while (right < entries.size() || left > 0) {
            const float toRight =
                right < entries.size() ? entries[right].x - x : std::numeric_limits<float>::infinity();
            const float toLeft = left > 0 ? x - entries[left - 1].x : std::numeric_limits<float>::infinity();
            const bool rightward = toRight <= toLeft;
            const float across = rightward ? toRight : toLeft;
            if (!(across <= limit))
                return;
            const ByPosition::Entry& entry = rightward ? entries[right++] : entries[--left];
            if (!visit(entry.box, entry.slot, across))
                return;
        }
    }

    static std::vector<Collider*>& ListOf(Hits& hits) { return hits.colliders; }

    void DeliverContacts();

private:
    /// Its place in its layer's array, and nothing else.
    void File(Collider& collider);
    void Unfile(Collider& collider);
    /// Takes the gaps out of a layer's array and its orders, and renumbers the slots after them.
    void CloseGaps(size_t layer);

    /// Where a collider left, until the array is closed up: it overlaps nothing, and the orders leave it out.
    static constexpr Box kGap{
        {Vec2(std::numeric_limits<float>::quiet_NaN()), Vec2(std::numeric_limits<float>::quiet_NaN())},
        Vec2(std::numeric_limits<float>::quiet_NaN()),
        nullptr};
    static constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
    /// A layer's array is closed up when more than this part of it is gaps, which every query that reads the whole
    /// array passes over.
    static constexpr size_t kMostGapsDivisor = 8;

    /// A layer's boxes ordered by their left edges, and for each place in that order the rightmost right edge up to it:
    /// where that falls short of an area, no box up to there can overlap the area.
    struct FromLeft {
        struct Edge {
            /// A box whose edge is not a number comes last, beyond any area, as it overlaps none.
            float left = 0;
            uint32_t slot = 0;
        };
        std::vector<Edge> edges;
        std::vector<float> rightmost;
        /// A box has been filed, moved or taken away since the order was made.
        bool stale = false;
        /// A box has been taken away since then, and left a gap in the array.
        bool gapsIn = false;
    };

    const FromLeft& SortedFromLeft(size_t layer) const;

    /// Copies of a layer's boxes, ordered by their objects' positions across, those that are not a number last; read
    /// side by side in memory, as a search reads many.
    struct ByPosition {
        struct Entry {
            Box box;
            /// Its origin's, or infinity for one that is not a number.
            float x = 0;
            uint32_t slot = 0;
        };
        std::vector<Entry> entries;
        /// The farthest that a box reaches across from its object's position.
        float widest = 0;
        bool stale = false;
        bool gapsIn = false;
    };

    const ByPosition& SortedByPosition(size_t layer) const;

    std::array<std::vector<Box>, Layer::kCount> layers;
    std::array<size_t, Layer::kCount> gaps{};
    std::vector<uint32_t> closingSlots;
    mutable std::array<FromLeft, Layer::kCount> fromLeft;
    mutable std::array<ByPosition, Layer::kCount> byPosition;
    std::vector<Collider*> triggers;
};

} // namespace qv
