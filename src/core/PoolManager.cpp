/*
 * Hands out copies of templates from one pool per template. HandOut picks a key, moves the ring's
 * front on, puts the copy back under its container and wakes it through Reuse. It does not mark
 * the copy busy itself: switching a copy on or off reaches OnSwitched, which keeps the use marks
 * and the free list in step. A key is an index into the copies and never changes, so the ring, the
 * links and the listeners can hold it while the vectors grow.
 */
#include "core/PoolManager.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <limits>

namespace qv {

REGISTER_COMPONENT(PoolManager);

Ref<PoolManager> PoolManager::instance()
{
    static Ref<PoolManager> _instance;
    // Searches again once the manager it held is destroyed, as after a change of scene.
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
    // Activation comes first, so the pool counts the copy as busy before OnObjectReuse can ask it
    // for another. Whatever runs during activation still sees the old position.
    sceneObject->SetActive(true);
    sceneObject->SetPosition(position);
    sceneObject->SetRotation(rotation);
    if (poolObjectScript)
        poolObjectScript->OnObjectReuse();
    return sceneObject;
}

// The copies, the use marks and both link lists are indexed by the same key, so they must grow
// together. The ring has an order of its own, and an insertion there changes no key.
uint32_t PoolManager::Pool::Add(size_t place, TemplateRef source)
{
    const auto key = static_cast<uint32_t>(copies.size());
    copies.emplace_back(source, container);
    uses.push_back(Use::Busy);
    freedBefore.push_back(kNone);
    freedAfter.push_back(kNone);
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(place), key);
    Track(key);
    return key;
}

// Leaves the ring alone: the new copy takes over the turn of the destroyed one.
void PoolManager::Pool::Replace(uint32_t key, TemplateRef source)
{
    copies[key] = ObjectInstance(source, container);
    uses[key] = Use::Busy;
    Track(key);
}

void PoolManager::Pool::Track(uint32_t key)
{
    SceneObject& copy = *copies[key].sceneObject;
    // The copy gets a plain pointer to this pool. It holds while the manager lives, because an
    // unordered_map does not move its elements when it grows.
    copy.SetSwitchListener(this, key);
    // A copy that is already inactive sends no switch, so it enters the free list here.
    if (!copy.IsActiveSelf())
        MarkFree(key);
}

// Appends to the end of the list. If 2 is freed and then 0, longestFree is 2, freedAfter[2] is 0
// and lastFreed is 0.
void PoolManager::Pool::MarkFree(uint32_t key)
{
    uses[key] = Use::Free;
    freedBefore[key] = lastFreed;
    freedAfter[key] = kNone;
    (lastFreed == kNone ? longestFree : freedAfter[lastFreed]) = key;
    lastFreed = key;
}

// Takes a key out from anywhere in the list, since the copy in turn need not be the one free the
// longest. The key must be in the list. Its own links go stale, and MarkFree rewrites both.
void PoolManager::Pool::Unlink(uint32_t key)
{
    const uint32_t before = freedBefore[key];
    const uint32_t after = freedAfter[key];
    (before == kNone ? longestFree : freedAfter[before]) = after;
    (after == kNone ? lastFreed : freedBefore[after]) = before;
}

void PoolManager::Pool::OnSwitched(uint32_t key, bool activeSelf)
{
    if (activeSelf) {
        Unlink(key);
        uses[key] = Use::Busy;
    } else {
        MarkFree(key);
    }
}

void PoolManager::Pool::OnDestroyed(uint32_t key)
{
    // Only a free copy has links to remove. The key stays in the ring as Gone until its turn comes
    // and HandOut replaces the copy.
    if (uses[key] == Use::Free)
        Unlink(key);
    uses[key] = Use::Gone;
}

Ref<SceneObject> PoolManager::Container(TemplateRef source) const
{
    const auto pool = poolDictionary.find(source);
    return pool == poolDictionary.end() ? Ref<SceneObject>() : pool->second.container;
}

// Copies under another parent can outlive the manager, so each is cut off from its pool before the
// pool's memory goes.
void PoolManager::OnDestroy()
{
    for (auto& [source, pool] : poolDictionary)
        for (const ObjectInstance& copy : pool.copies)
            if (copy.sceneObject)
                copy.sceneObject->SetSwitchListener(nullptr, 0);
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
        pool.Add(pool.ring.size(), source);
}

Ref<SceneObject> PoolManager::ReuseObject(TemplateRef source, Vec3 position, float rotation)
{
    // No pool reaches this size, so the request has no limit.
    return HandOut(source, std::numeric_limits<size_t>::max(), position, rotation);
}

Ref<SceneObject> PoolManager::HandOut(TemplateRef source, size_t most, Vec3 position, float rotation)
{
    CreatePool(source, 1);
    Pool& pool = poolDictionary.at(source);
    // A pool created with size 0 has an empty ring, and front is still 0, where the first copy
    // goes.
    if (pool.ring.empty())
        pool.Add(0, source);

    // The copy in turn when it is free or destroyed. When it is busy, the one that has been free the longest, which
    // those who knew it in its last use are least likely still to hold; a new copy behind it only when none is free.
    uint32_t chosen = pool.ring[pool.front];
    if (pool.uses[chosen] == Use::Gone)
        pool.Replace(chosen, source);
    else if (pool.uses[chosen] == Use::Busy && pool.longestFree != kNone)
        chosen = pool.longestFree;
    else if (pool.uses[chosen] == Use::Busy && pool.copies.size() >= most)
        return {};
    else if (pool.uses[chosen] == Use::Busy)
        chosen = pool.Add(++pool.front, source);
    // Front moves on even if a copy out of turn was chosen. After an insertion it steps past the
    // new copy: ring {0, 1, 2} with front 1 and all busy becomes {0, 1, 3, 2}, and front ends at
    // 3, where key 2 is next.
    pool.front = (pool.front + 1) % pool.ring.size();

    // By value: the copy's hooks may take from this pool too.
    const ObjectInstance copy = pool.copies[chosen];
    // Its last use may have left it on a unit, which may be inactive or mirrored by now.
    if (copy.sceneObject->Parent() != pool.container)
        copy.sceneObject->SetParent(pool.container, false);
    return copy.Reuse(position, rotation);
}

} // namespace qv
