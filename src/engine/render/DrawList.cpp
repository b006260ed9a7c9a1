/*
 * Walks the object tree, gives each enabled visual a state and a sort key, and sorts the keys back
 * to front. Collect empties the list, Add goes down the tree with a copy of the state for each
 * object, so that siblings do not affect each other, and Sort then orders the keys while the items
 * stay where they are. The visuals themselves remember their last place, which Add reads and Sort
 * writes.
 */
#include "engine/render/DrawList.h"

#include "engine/base/NearlySorted.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <limits>

namespace qv {
namespace {

constexpr uint32_t kUnplaced = std::numeric_limits<uint32_t>::max();
/// How far on average an entry may move in the insertion sort before a full sort takes over.
constexpr size_t kMovesPerEntry = 8;

/// All lists' sortings so far, so that a visual can tell whose place it remembers.
uint32_t sortings = 0;

template <class F>
void ForEachVisual(const SceneObject& object, const F& action)
{
    for (const auto& component : object.Components()) {
        if (Visual* visual = component->AsVisual(); visual && visual->IsEnabled())
            action(*visual);
    }
}

// Opacity multiplies down the tree: 0.5 below 0.5 leaves a quarter of the alpha.
void Enter(const SceneObject& object, DrawState& state)
{
    state.tint.a *= object.opacity;
    ForEachVisual(object, [&state](const Visual& visual) { visual.Affect(state); });
}

} // namespace

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Schema<SortingGroup>& schema)
{
    schema.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::Affect(DrawState& state) const
{
    // Only the outermost group counts; one inside it changes nothing.
    if (!state.grouped)
        state.BeginGroup(sortingOrder, Position().z);
}

void DrawState::BeginGroup(int sortingOrder, float z)
{
    place = {.order = sortingOrder, .nearness = -z - depthShift, .group = place.item, .item = place.item};
    grouped = true;
}

DrawOrder DrawState::OrderOf(int sortingOrder, float z) const
{
    // On a canvas only the item number differs, so the hierarchy alone decides.
    if (space != Space::World)
        return place;
    // In a group of order 2 that starts at item 5, a visual of order 9 still sorts as 2 against
    // everything outside; the 9 counts only within the group.
    if (grouped)
        return {place.order, place.nearness, place.group, sortingOrder, -z, place.item};
    return {.order = sortingOrder, .nearness = -z - depthShift, .group = place.item, .item = place.item};
}

void DrawState::ClipTo(const Rect& area)
{
    const Rect shown = distortion ? (*distortion)(area) : area;
    // Areas that do not overlap leave it inside out: 0 to 2 cut with 3 to 5 runs from 3 to 2.
    clip = clip ? Rect{glm::max(clip->min, shown.min), glm::min(clip->max, shown.max)} : shown;
}

DrawState DrawList::StateOf(const SceneObject& object)
{
    // Goes up to the root first, so that effects apply from the top down, as in Add.
    DrawState state = object.Parent() ? StateOf(*object.Parent()) : DrawState();
    Enter(object, state);
    return state;
}

void DrawList::PrefetchAfter(size_t index) const
{
    // Each step needs what the one before it brought in.
    constexpr size_t kItemAhead = 24;
    constexpr size_t kVisualAhead = 16;
    constexpr size_t kObjectAhead = 8;
    if (index + kItemAhead < size())
        __builtin_prefetch(&items[order[index + kItemAhead].item]);
    if (index + kVisualAhead < size())
        __builtin_prefetch((*this)[index + kVisualAhead].visual);
    if (index + kObjectAhead < size())
        __builtin_prefetch(&(*this)[index + kObjectAhead].visual->Object().ToWorld());
}

void DrawList::Collect(bool alsoInactive)
{
    items.clear();
    order.clear();
    lastPlaces.clear();
    for (const SceneObject* root : World::Current().Roots()) {
        if (root->IsActive() || alsoInactive)
            Add(*root, {}, alsoInactive);
    }
    Sort();
}

void DrawList::Sort()
{
    // From one frame to the next few things change their place, so the last order is a good start. Sorting the rest
    // apart and merging keeps the result exactly that of a full sort, since no two entries are equal.
    byLastPlace.assign(lastSize, kUnplaced);
    unplaced.clear();
    for (uint32_t i = 0; i < order.size(); ++i) {
        // The second test sends an entry whose place is already taken to the unplaced ones, so
        // that none is lost.
        if (const uint32_t place = lastPlaces[i]; place < byLastPlace.size() && byLastPlace[place] == kUnplaced)
            byLastPlace[place] = i;
        else
            unplaced.push_back(order[i]);
    }
    sorted.clear();
    // Places whose visual has gone are still kUnplaced and are skipped.
    for (const uint32_t index : byLastPlace) {
        if (index != kUnplaced)
            sorted.push_back(order[index]);
    }
    if (!SortNearlySorted(sorted, std::less<>{}, kMovesPerEntry * sorted.size()))
        std::sort(sorted.begin(), sorted.end());
    std::sort(unplaced.begin(), unplaced.end());
    // The two parts hold each entry once between them, so they fill `order` exactly.
    std::merge(sorted.begin(), sorted.end(), unplaced.begin(), unplaced.end(), order.begin());

    sorting = ++sortings;
    for (uint32_t place = 0; place < order.size(); ++place) {
        Visual& visual = *items[order[place].item].visual;
        visual.sortedPlace = place;
        // If another list sorts this visual later, the number no longer matches and this list
        // treats it as new.
        visual.sortedBy = sorting;
    }
    lastSize = order.size();
}

void DrawList::Add(const SceneObject& object, DrawState state, bool alsoInactive)
{
    // The copy from the parent is out of date once an earlier sibling has added items. This must
    // come before Enter, because BeginGroup takes the number as the group's.
    state.place.item = static_cast<uint32_t>(items.size());
    Enter(object, state);
    ForEachVisual(object, [&](Visual& visual) {
        order.push_back(state.OrderOf(visual.sortingOrder, object.Position().z));
        lastPlaces.push_back(visual.sortedBy == sorting ? visual.sortedPlace : kUnplaced);
        items.push_back({&visual, state});
        ++state.place.item;
    });
    for (const SceneObject* child : object.Children()) {
        // An inactive object hides its whole subtree, since its children are not visited.
        if (child->IsActive() || alsoInactive)
            Add(*child, state, alsoInactive);
    }
}

} // namespace qv
