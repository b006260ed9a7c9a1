#include "engine/render/DrawList.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace qv {
namespace {

template <class F>
void ForEachVisual(const SceneObject& object, const F& action)
{
    for (const auto& component : object.Components()) {
        if (Visual* visual = component->AsVisual(); visual && visual->IsEnabled())
            action(*visual);
    }
}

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
    if (space != Space::World)
        return place;
    if (grouped)
        return {place.order, place.nearness, place.group, sortingOrder, -z, place.item};
    return {.order = sortingOrder, .nearness = -z - depthShift, .group = place.item, .item = place.item};
}

void DrawState::ClipTo(const Rect& area)
{
    const Rect shown = distortion ? (*distortion)(area) : area;
    clip = clip ? Rect{glm::max(clip->min, shown.min), glm::min(clip->max, shown.max)} : shown;
}

DrawState DrawList::StateOf(const SceneObject& object)
{
    DrawState state = object.Parent() ? StateOf(*object.Parent()) : DrawState();
    Enter(object, state);
    return state;
}

void DrawList::Collect(bool alsoInactive)
{
    items.clear();
    order.clear();
    for (const SceneObject* root : World::Current().Roots()) {
        if (root->IsActive() || alsoInactive)
            Add(*root, {}, alsoInactive);
    }
    std::sort(order.begin(), order.end());
}

void DrawList::Add(const SceneObject& object, DrawState state, bool alsoInactive)
{
    state.place.item = static_cast<uint32_t>(items.size());
    Enter(object, state);
    ForEachVisual(object, [&](Visual& visual) {
        order.push_back(state.OrderOf(visual.sortingOrder, object.Position().z));
        items.push_back({&visual, state});
        ++state.place.item;
    });
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() || alsoInactive)
            Add(*child, state, alsoInactive);
    }
}

} // namespace qv
