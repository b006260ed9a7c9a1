#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class Component;
class TypeInfo;

/// How an interface node sits in its parent. All three are fractions of a rectangle, from its lower left corner.
struct Anchoring {
    /// Where `min` and `max` differ, the node stretches with that part of its parent.
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    /// The point of the node's own rectangle that its position names.
    Vec2 pivot{0.5f, 0.5f};
};

/// Hears an object's own switch change and its destruction, told with the key it was given.
class ISwitchListener {
public:
    virtual void OnSwitched(uint32_t key, bool activeSelf) = 0;
    virtual void OnDestroyed(uint32_t key) = 0;

protected:
    ~ISwitchListener() = default;
};

/// A node of the scene: a name, a place, children and components. Include Component.h to use it.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    /// Fades this object and all below it.
    float opacity = 1;

    /// The names from the root down, for messages.
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    /// Its own switch, whatever its parents' are.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// One listener at a time; none with nullptr. It hears a change of the switch before any component does.
    void SetSwitchListener(ISwitchListener* listener, uint32_t key)
    {
        switchListener = listener;
        switchKey = key;
    }

    /// Disables and destroys it and all below it now. Memory is freed at the end of the step.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Moves it to the root and spares it when scenes change.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return parent; }
    /// The list changes when children are added, moved or destroyed: copy it for a loop that may do that.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Room for that many children more than it has, for an object that others are hung on.
    void ReserveChildren(size_t more) { children.reserve(children.size() + more); }
    /// Becomes the last child of `newParent`, or a root. Without `keepWorldPlace` its local values stay instead.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlace = true);
    /// The nearest object of that name below this one, active or not; "A/B" is the nearest B below the nearest A.
    Ref<SceneObject> Find(std::string_view path) const;
    /// This object and all below it, parents first.
    void Visit(const std::function<void(SceneObject&)>& visitor);

    Vec3 Position() const
    {
        Place();
        return {toWorld.origin, worldZ};
    }
    void SetPosition(Vec3 position);
    /// Brings what Position and GetLayer read into the cache, for a walk over many objects.
    void PrefetchPlace() const
    {
        __builtin_prefetch(&toWorld);
        __builtin_prefetch(&layer);
    }
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    /// Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 WorldScale() const;
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);
    const Affine& ToWorld() const
    {
        Place();
        return toWorld;
    }

    /// The position measured from the anchor. Below a canvas, local units are reference pixels.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size; }
    /// Children keep their anchored positions, and those that stretch follow.
    void SetSize(Vec2 value);
    const Anchoring& GetAnchoring() const { return anchoring; }
    /// Keeps the anchored position; on a stretched axis the present size becomes the difference to the parent's.
    void SetAnchoring(const Anchoring& value);
    Rect LocalRect() const { return {-size * anchoring.pivot, size * (1.0f - anchoring.pivot)}; }
    Rect WorldRect() const { return ToWorld()(LocalRect()); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    /// All of this object and of those below it, active or not, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren();
    template <class T>
    Ref<T> GetComponentInChildren()
    {
        const auto all = GetComponentsInChildren<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    /// Looks at this object, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }
    /// Defined in Schema.h.
    template <class T>
    Ref<T> AddComponent();
    Component& AddComponent(const TypeInfo& type);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    explicit SceneObject(std::string objectName);

    std::vector<SceneObject*>& Siblings();
    /// An object is listed once among its siblings.
    void EraseFromSiblings();
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    /// The world place is worked out when it is first asked for after this object or one above it has moved;
    /// watchers hear of each move at once.
    void UpdateWorldPlace();
    void Place() const
    {
        if (placeStale)
            PlaceNow();
    }
    void PlaceNow() const;
    /// Something below it has placement watchers.
    void MarkWatchedBelow();
    void UpdateActivity();
    void MarkActivity(std::vector<Component*>& affected);

    mutable Affine toWorld;
    mutable float worldZ = 0;
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    Vec2 size;
    Anchoring anchoring;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> placementWatchers;
    ISwitchListener* switchListener = nullptr;
    uint32_t switchKey = 0;
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool destroying = false;
    bool keptAcrossScenes = false;
    /// Set on all below an object whose place has changed, until its world place is worked out again.
    mutable bool placeStale = false;
    /// Something below it, not it alone, has placement watchers.
    bool watchedBelow = false;
};

} // namespace qv
