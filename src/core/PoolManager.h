#pragma once

#include "core/Reusable.h"
#include "engine/scene/Template.h"

#include <unordered_map>

namespace qv {

/// Keeps copies of templates and hands them out in turn. A copy is free again as soon as it is inactive.
class PoolManager final : public Component {
public:
    /// The scene's manager; empty when it has none.
    static Ref<PoolManager> instance();

    /// Does nothing when the template has a pool. The copies sit in a container below `parent`, or below the manager.
    void CreatePool(TemplateRef source, int poolSize, Ref<SceneObject> parent = {});
    void CreatePoolArena(TemplateRef source, int poolSize) { CreatePool(source, poolSize); }
    bool Contains(TemplateRef source) const { return poolDictionary.contains(source); }

    /// Activates the next copy (a new one if that is in use), places it, and calls its OnObjectReuse, in this order.
    Ref<SceneObject> ReuseObject(TemplateRef source, Vec3 position, float rotation = 0);

    /// The same, giving the copy's `T`.
    template <class T>
    Ref<T> Reuse(TemplateRef source, Vec3 position, float rotation = 0)
    {
        return ReuseObject(source, position, rotation)->GetComponent<T>();
    }

private:
    struct ObjectInstance {
        ObjectInstance(TemplateRef source, Ref<SceneObject> container);
        Ref<SceneObject> Reuse(Vec3 position, float rotation) const;

        Ref<SceneObject> sceneObject;
        Ref<IReusable> poolObjectScript;
    };

    /// A queue that only rotates and grows, so it is kept as a ring.
    struct Pool {
        Ref<SceneObject> container;
        std::vector<ObjectInstance> copies;
        size_t front = 0;
    };

    std::unordered_map<TemplateRef, Pool> poolDictionary;
};

} // namespace qv
