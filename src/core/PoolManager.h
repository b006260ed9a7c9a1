#pragma once

#include "core/Reusable.h"
#include "engine/scene/Template.h"

#include <unordered_map>

namespace qv {

/// Keeps copies of templates and hands them out in turn. A copy is free again as soon as it is inactive; while one is
/// free, the pool makes no new copy.
class PoolManager final : public Component {
public:
    /// The scene's manager; empty when it has none.
    static Ref<PoolManager> instance();

    /// Does nothing when the template has a pool. The copies sit in a container below `parent`, or below the manager.
    void CreatePool(TemplateRef source, int poolSize, Ref<SceneObject> parent = {});
    void CreatePoolArena(TemplateRef source, int poolSize) { CreatePool(source, poolSize); }
    bool Contains(TemplateRef source) const { return poolDictionary.contains(source); }
    /// The object the template's copies sit under when free; empty when it has no pool.
    Ref<SceneObject> Container(TemplateRef source) const;

    void OnDestroy() override;

    /// Activates the next free copy in turn (a new one if all are in use), places it, and calls its OnObjectReuse, in
    /// this order.
    Ref<SceneObject> ReuseObject(TemplateRef source, Vec3 position, float rotation = 0);

    /// The same, but while `most` copies are all in use it hands out none and makes no other: for marks that only show
    /// something, of which a burst may ask for more than anyone could tell apart.
    Ref<SceneObject> ReuseWithin(TemplateRef source, size_t most, Vec3 position, float rotation = 0)
    {
        return HandOut(source, most, position, rotation);
    }

    /// The same, giving the copy's `T`.
    template <class T>
    Ref<T> Reuse(TemplateRef source, Vec3 position, float rotation = 0)
    {
        return ReuseObject(source, position, rotation)->GetComponent<T>();
    }

private:
    Ref<SceneObject> HandOut(TemplateRef source, size_t most, Vec3 position, float rotation);

    struct ObjectInstance {
        ObjectInstance(TemplateRef source, Ref<SceneObject> container);
        Ref<SceneObject> Reuse(Vec3 position, float rotation) const;

        Ref<SceneObject> sceneObject;
        Ref<IReusable> poolObjectScript;
    };

    enum class Use : uint8_t { Free, Busy, Gone };
    static constexpr uint32_t kNone = UINT32_MAX;

    /// A queue that only rotates and grows, so it is kept as a ring. It hears each copy's switch, and so keeps the free
    /// copies in the order they became free, for when the one in turn is busy.
    struct Pool final : ISwitchListener {
        Pool() = default;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;

        /// A new copy at that place in the ring; returns its key.
        uint32_t Add(size_t place, TemplateRef source);
        /// A new copy for a destroyed one, under the same key.
        void Replace(uint32_t key, TemplateRef source);
        void Track(uint32_t key);
        void MarkFree(uint32_t key);
        void Unlink(uint32_t key);

        void OnSwitched(uint32_t key, bool activeSelf) override;
        void OnDestroyed(uint32_t key) override;

        Ref<SceneObject> container;
        /// By key, in the order they were made.
        std::vector<ObjectInstance> copies;
        std::vector<Use> uses;
        /// The free copies, linked by key from the one free the longest.
        std::vector<uint32_t> freedBefore, freedAfter;
        uint32_t longestFree = kNone, lastFreed = kNone;
        /// The keys in turn.
        std::vector<uint32_t> ring;
        size_t front = 0;
    };

    std::unordered_map<TemplateRef, Pool> poolDictionary;
};

} // namespace qv
