#include "engine/scene/SceneObject.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <stdexcept>
#include <utility>

namespace qv {
namespace {

/// Division that leaves an axis alone where the divisor has been scaled to nothing.
Vec2 Relative(Vec2 scale, Vec2 to)
{
    return {to.x == 0 ? scale.x : scale.x / to.x, to.y == 0 ? scale.y : scale.y / to.y};
}

} // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(Layer value)
{
    layer = value;
    UpdateWorldPlace();
}

void SceneObject::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) != value && switchListener)
        switchListener->OnSwitched(switchKey, value);
    UpdateActivity();
}

void SceneObject::UpdateActivity()
{
    // Hooks may switch other objects, so nested calls stack their components on the same list.
    static std::vector<Component*> affected;
    const size_t first = affected.size();
    MarkActivity(affected);
    for (size_t i = first, end = affected.size(); i < end; ++i)
        affected[i]->Synchronize();
    affected.resize(first);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected)
{
    const bool now = activeSelf && !destroying && (!parent || parent->active);
    if (now == active)
        return;
    active = now;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->MarkActivity(affected);
}

void SceneObject::Destroy()
{
    if (destroying)
        return;
    destroying = true;
    if (switchListener)
        std::exchange(switchListener, nullptr)->OnDestroyed(switchKey);
    UpdateActivity();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.createRan)
            Guarded(component, [&component] { component.OnDestroy(); });
    }
    while (!children.empty()) {
        SceneObject* child = children.front();
        child->Destroy();
        // A child that was already on its way out is still listed.
        std::erase(children, child);
    }
    for (const auto& component : components)
        component->Expire();
    EraseFromSiblings();
    Expire();
    World::Current().anyDestroyed = true;
}

void SceneObject::DestroyAfter(float seconds)
{
    AddComponent<Component>()->Invoke(seconds, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes()
{
    SetParent({});
    keptAcrossScenes = true;
}

std::vector<SceneObject*>& SceneObject::Siblings()
{
    return parent ? parent->children : World::Current().roots;
}

void SceneObject::EraseFromSiblings()
{
    // Below a pool's container, the copy that leaves is nearly always one of the last put back or one of the first:
    // read from both ends at once, the container's thousands of waiting copies in between are not read.
    std::vector<SceneObject*>& siblings = Siblings();
    for (size_t front = 0, back = siblings.size(); front < back; ++front) {
        if (siblings[--back] == this) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back));
            return;
        }
        if (siblings[front] == this) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front));
            return;
        }
    }
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlace)
{
    if (destroying)
        return;
    for (const SceneObject* above = newParent.Get(); above; above = above->parent) {
        if (above == this)
            throw std::logic_error(Path() + " cannot be put below itself");
    }
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    const Vec2 anchored = AnchoredPosition();
    const Vec2 formerRoom = ParentSize();

    EraseFromSiblings();
    parent = newParent.Get();
    Siblings().push_back(this);
    if ((watchedBelow || !placementWatchers.empty()) && parent)
        parent->MarkWatchedBelow();

    if (keepWorldPlace) {
        localRotation = rotation - (parent ? parent->Rotation() : 0);
        localScale = parent ? Relative(scale, parent->WorldScale()) : scale;
        SetPosition(position);
    } else {
        SetAnchoredPosition(anchored);
        SetSize(size + (ParentSize() - formerRoom) * (anchoring.max - anchoring.min));
    }
    UpdateActivity();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    // Breadth first through one queue per thread that outlives the calls, so that a search allocates nothing once
    // it has grown. A search for the rest of a path works above the part of the queue that its caller is using.
    thread_local std::vector<SceneObject*> queue;
    const size_t start = queue.size();
    const auto drop = [start](Ref<SceneObject> found) {
        queue.resize(start);
        return found;
    };
    const size_t slash = path.find('/');
    queue.insert(queue.end(), children.begin(), children.end());
    for (size_t i = start; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos)
                return drop(candidate);
            if (auto found = candidate->Find(path.substr(slash + 1)))
                return drop(found);
        }
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return drop({});
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor)
{
    visitor(*this);
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->Visit(visitor);
}

void SceneObject::SetPosition(Vec3 position)
{
    if (parent)
        position = {parent->ToWorld().Inverse()(position), position.z - parent->worldZ};
    SetLocalPosition(position);
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    UpdateWorldPlace();
}

float SceneObject::Rotation() const
{
    return localRotation + (parent ? parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees)
{
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

void SceneObject::SetLocalRotation(float degrees)
{
    localRotation = degrees;
    UpdateWorldPlace();
}

Vec2 SceneObject::WorldScale() const
{
    return parent ? localScale * parent->WorldScale() : localScale;
}

void SceneObject::SetLocalScale(Vec2 scale)
{
    localScale = scale;
    UpdateWorldPlace();
}

void SceneObject::UpdateWorldPlace()
{
    // Whatever is stale already has all below it stale, so only watchers below need the walk to go on.
    if (!std::exchange(placeStale, true) || watchedBelow) {
        for (SceneObject* child : children)
            child->UpdateWorldPlace();
    }
    for (Component* watcher : placementWatchers)
        watcher->OnPlaced();
}

void SceneObject::PlaceNow() const
{
    if (parent)
        parent->Place();
    const Affine local = Affine::Of(localPosition, localRotation, localScale);
    toWorld = parent ? parent->toWorld * local : local;
    worldZ = localPosition.z + (parent ? parent->worldZ : 0);
    placeStale = false;
}

void SceneObject::MarkWatchedBelow()
{
    for (SceneObject* above = this; above && !above->watchedBelow; above = above->parent)
        above->watchedBelow = true;
}

Vec2 SceneObject::ParentSize() const
{
    return parent ? parent->size : Vec2();
}

Vec2 SceneObject::AnchorPoint() const
{
    return parent ? parent->LocalRect().At(Rect{anchoring.min, anchoring.max}.At(anchoring.pivot)) : Vec2();
}

Vec2 SceneObject::AnchoredPosition() const
{
    return Vec2(localPosition) - AnchorPoint();
}

void SceneObject::SetAnchoredPosition(Vec2 position)
{
    SetLocalPosition({position + AnchorPoint(), localPosition.z});
}

void SceneObject::SetSize(Vec2 value)
{
    if (value == size)
        return;
    const Vec2 growth = value - size;
    size = value;
    for (SceneObject* child : children) {
        const Rect anchors{child->anchoring.min, child->anchoring.max};
        const Vec2 shift = growth * (anchors.At(child->anchoring.pivot) - anchoring.pivot);
        child->localPosition += Vec3(shift, 0);
        child->SetSize(child->size + growth * anchors.Size());
    }
    UpdateWorldPlace();
}

void SceneObject::SetAnchoring(const Anchoring& value)
{
    const Vec2 anchored = AnchoredPosition();
    const Vec2 repivot = size * (anchoring.pivot - value.pivot);
    const Vec2 stretch = (value.max - value.min) - (anchoring.max - anchoring.min);
    anchoring = value;
    for (SceneObject* child : children)
        child->localPosition += Vec3(repivot, 0);
    SetSize(size + ParentSize() * stretch);
    SetAnchoredPosition(anchored);
}

Component& SceneObject::AddComponent(const TypeInfo& type)
{
    Component& component = *components.emplace_back(type.create());
    component.ownObject = this;
    component.typeInfo = &type;
    component.Synchronize();
    return component;
}

} // namespace qv
