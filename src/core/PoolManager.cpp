#include "core/PoolManager.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace qv {

REGISTER_COMPONENT(PoolManager);

Ref<PoolManager> PoolManager::instance()
{
    static Ref<PoolManager> _instance;
    if (!_instance)
        _instance = World::Current().FindFirst<PoolManager>();
    return _instance;
}

PoolManager::ObjectInstance::ObjectInstance(TemplateRef source, Ref<SceneObject> container)
    : sceneObject(InstantiateInactive(source, container)), poolObjectScript(sceneObject->GetComponent<IReusable>())
{
}

Ref<SceneObject> PoolManager::ObjectInstance::Reuse(Vec3 position, float rotation) const
{
    sceneObject->SetActive(true);
    sceneObject->SetPosition(position);
    sceneObject->SetRotation(rotation);
    if (poolObjectScript)
        poolObjectScript->OnObjectReuse();
    return sceneObject;
}

void PoolManager::CreatePool(TemplateRef source, int poolSize, Ref<SceneObject> parent)
{
    if (Contains(source))
        return;
    const Ref<SceneObject> container =
        World::Current().CreateObject(source.Name() + " pool", parent ? parent : &Object());
    Pool& pool = poolDictionary[source];
    pool.container = container;
    for (int i = 0; i < poolSize; ++i)
        pool.copies.emplace_back(source, container);
}

Ref<SceneObject> PoolManager::ReuseObject(TemplateRef source, Vec3 position, float rotation)
{
    CreatePool(source, 1);
    Pool& pool = poolDictionary.at(source);
    if (pool.copies.empty())
        pool.copies.emplace_back(source, pool.container);

    size_t chosen = pool.front;
    ObjectInstance& next = pool.copies[chosen];
    if (!next.sceneObject)
        next = ObjectInstance(source, pool.container);
    else if (next.sceneObject->IsActiveSelf())
        pool.copies.emplace(pool.copies.begin() + static_cast<std::ptrdiff_t>(++chosen), source, pool.container);
    pool.front = (chosen + 1) % pool.copies.size();

    // By value: the copy's hooks may take from this pool too.
    const ObjectInstance copy = pool.copies[chosen];
    // Its last use may have left it on a unit, which may be inactive or mirrored by now.
    if (copy.sceneObject->Parent() != pool.container)
        copy.sceneObject->SetParent(pool.container, false);
    return copy.Reuse(position, rotation);
}

} // namespace qv
