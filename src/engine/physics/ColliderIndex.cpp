#include "engine/physics/ColliderIndex.h"

#include "engine/base/NearlySorted.h"

namespace qv {
namespace {

void TellComponents(const Collider& receiver, Collider& other)
{
    const auto& components = receiver.Object().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsLive())
            Guarded(component, [&] { component.OnTriggerEnter(other); });
    }
}

/// Takes out of an order the entries of boxes that have left since it was last brought up to date, if any have; the
/// rest keep their order.
template <class Entry>
void DropGaps(std::vector<Entry>& entries, bool& gapsIn, const std::vector<ColliderIndex::Box>& boxes)
{
    if (std::exchange(gapsIn, false))
        std::erase_if(entries, [&boxes](const Entry& entry) { return !boxes[entry.slot].collider; });
}

/// Orders entries by `key`, from the last order, which the boxes' moves in one step hardly change.
template <class Entry>
void SortFromLastOrder(std::vector<Entry>& entries, float Entry::*key)
{
    SortNearlySorted(entries, [key](const Entry& a, const Entry& b) { return a.*key < b.*key; });
}

} // namespace

ColliderIndex& ColliderIndex::Instance()
{
    static ColliderIndex index;
    return index;
}

void ColliderIndex::Add(Collider& collider)
{
    File(collider);
    if (collider.isTrigger)
        triggers.push_back(&collider);
}

void ColliderIndex::Update(Collider& collider)
{
    if (!collider.filed)
        return;
    if (collider.filedLayer == collider.Object().GetLayer()) {
        layers[collider.filedLayer.Index()][collider.filedSlot] = {collider.Bounds(), collider.Position(), &collider};
        fromLeft[collider.filedLayer.Index()].stale = true;
        byPosition[collider.filedLayer.Index()].stale = true;
    } else {
        // It goes to the end of its new layer's order, but a box it was inside sees no new entry.
        Unfile(collider);
        File(collider);
    }
}

void ColliderIndex::Remove(Collider& collider)
{
    if (!collider.filed)
        return;
    Unfile(collider);
    if (collider.isTrigger)
        std::erase(triggers, &collider);
    collider.touching.clear();
    for (Collider* trigger : triggers)
        std::erase(trigger->touching, collider.GetLifetime());
}

void ColliderIndex::File(Collider& collider)
{
    collider.filed = true;
    collider.filedLayer = collider.Object().GetLayer();
    std::vector<Box>& boxes = layers[collider.filedLayer.Index()];
    collider.filedSlot = static_cast<uint32_t>(boxes.size());
    boxes.push_back({collider.Bounds(), collider.Position(), &collider});
    FromLeft& order = fromLeft[collider.filedLayer.Index()];
    order.edges.push_back({0, collider.filedSlot});
    order.stale = true;
    ByPosition& positions = byPosition[collider.filedLayer.Index()];
    positions.entries.push_back({{}, 0, collider.filedSlot});
    positions.stale = true;
}

void ColliderIndex::Unfile(Collider& collider)
{
    collider.filed = false;
    const size_t layer = collider.filedLayer.Index();
    // The box stays as a gap that overlaps nothing, so that no later box's slot changes: renumbering them would read
    // every later collider at each removal. The orders drop it when they are next brought up to date.
    layers[layer][collider.filedSlot] = kGap;
    fromLeft[layer].stale = fromLeft[layer].gapsIn = true;
    byPosition[layer].stale = byPosition[layer].gapsIn = true;
    if (++gaps[layer] > layers[layer].size() / kMostGapsDivisor)
        CloseGaps(layer);
}

void ColliderIndex::CloseGaps(size_t layer)
{
    std::vector<Box>& boxes = layers[layer];
    std::vector<uint32_t>& newSlots = closingSlots;
    newSlots.assign(boxes.size(), kNoSlot);
    uint32_t kept = 0;
    for (uint32_t slot = 0; slot < boxes.size(); ++slot) {
        if (!boxes[slot].collider)
            continue;
        newSlots[slot] = kept;
        boxes[slot].collider->filedSlot = kept;
        boxes[kept++] = boxes[slot];
    }
    boxes.resize(kept);
    gaps[layer] = 0;
    const auto renumber = [&newSlots](auto& entries) {
        std::erase_if(entries, [&newSlots](const auto& entry) { return newSlots[entry.slot] == kNoSlot; });
        for (auto& entry : entries)
            entry.slot = newSlots[entry.slot];
    };
    renumber(fromLeft[layer].edges);
    renumber(byPosition[layer].entries);
}

const ColliderIndex::FromLeft& ColliderIndex::SortedFromLeft(size_t layer) const
{
    FromLeft& order = fromLeft[layer];
    if (!std::exchange(order.stale, false))
        return order;
    const std::vector<Box>& boxes = layers[layer];
    DropGaps(order.edges, order.gapsIn, boxes);
    for (FromLeft::Edge& edge : order.edges) {
        const float left = boxes[edge.slot].bounds.min.x;
        edge.left = std::isnan(left) ? std::numeric_limits<float>::infinity() : left;
    }
    SortFromLastOrder(order.edges, &FromLeft::Edge::left);
    order.rightmost.clear();
    float rightmost = -std::numeric_limits<float>::infinity();
    for (const FromLeft::Edge& edge : order.edges) {
        rightmost = std::max(rightmost, boxes[edge.slot].bounds.max.x);
        order.rightmost.push_back(rightmost);
    }
    return order;
}

const ColliderIndex::ByPosition& ColliderIndex::SortedByPosition(size_t layer) const
{
    ByPosition& order = byPosition[layer];
    if (!std::exchange(order.stale, false))
        return order;
    const std::vector<Box>& boxes = layers[layer];
    DropGaps(order.entries, order.gapsIn, boxes);
    order.widest = 0;
    for (ByPosition::Entry& entry : order.entries) {
        const Box& box = entry.box = boxes[entry.slot];
        entry.x = std::isnan(box.origin.x) ? std::numeric_limits<float>::infinity() : box.origin.x;
        // A box whose edge is not a number touches nothing.
        order.widest = std::max({order.widest, box.origin.x - box.bounds.min.x, box.bounds.max.x - box.origin.x});
    }
    SortFromLastOrder(order.entries, &ByPosition::Entry::x);
    return order;
}

void ColliderIndex::DeliverContacts()
{
    Hits present;
    present.colliders.assign(triggers.begin(), triggers.end());
    for (Collider* trigger : present) {
        if (!trigger->filed)
            continue;
        const Rect bounds = trigger->Bounds();
        const Hits inside = Physics::OverlapBox(bounds.Center(), bounds.Size());
        std::erase_if(trigger->touching, [&inside](Lifetime known) {
            return std::ranges::find(inside, known, &Collider::GetLifetime) == inside.end();
        });
        for (Collider* other : inside) {
            if (!trigger->filed)
                break;
            const bool isKnown = std::ranges::find(trigger->touching, other->GetLifetime()) != trigger->touching.end();
            if (isKnown || !other->filed || &other->Object() == &trigger->Object())
                continue;
            trigger->touching.push_back(other->GetLifetime());
            TellComponents(*trigger, *other);
            // Another trigger hears of this one in its own turn.
            if (!other->isTrigger)
                TellComponents(*other, *trigger);
        }
    }
}

} // namespace qv
