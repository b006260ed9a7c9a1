#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Tween.h"

#include <memory>

namespace qv {

/// Keeps the tweens and delayed calls, and advances them in the order in which they were made.
class TweenScheduler {
public:
    /// A delayed call is a tween of nothing.
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        Lifetime target;
        std::function<glm::vec4()> get;
        std::function<void(glm::vec4)> set;
        Action onComplete;
        glm::vec4 from;
        glm::vec4 to;
        double elapsed = 0;
        int64_t madeInStep = 0;
        float delay = 0;
        float duration = 0;
        /// Above 0 for a call that repeats.
        float interval = 0;
        int loops = 1;
        Tween::Loop loopKind = Tween::Loop::Restart;
        Ease ease = Ease::OutQuad;
        bool hasFrom = false;
        bool speedBased = false;
        bool unscaled = false;
        bool ended = false;
        /// The owner's other entries, until this one is recycled.
        Entry* previousOfOwner = nullptr;
        Entry* nextOfOwner = nullptr;

        bool IsRunning() const { return !ended && owner && target.IsAlive(); }
    };

    Tween Add(Component& owner, Entity& target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
              glm::vec4 to, float duration);
    Tween AddCall(Component& owner, float delay, float interval, Action action);

    /// Null unless it is running.
    Entry* Find(uint64_t id);
    /// Reads only the owner's own entries.
    void KillAllOf(Component& owner);
    static void Complete(Entry& entry);

    void Advance();
    /// Recycles the entries that have ended. None of their callbacks may be running.
    void Sweep();

private:
    static void Begin(Entry& entry);
    static void Advance(Entry& entry);
    /// Takes an entry out of its owner's list.
    static void Unlink(Entry& entry);
    /// For a walk over the entries: has the one some places after `index` fetched meanwhile.
    void PrefetchAhead(size_t index, size_t count) const;

    /// Entries are made this many at a time, so that a burst of tweens costs few allocations.
    static constexpr size_t kEntriesPerBlock = 64;
    static constexpr size_t kLookAhead = 8;

    /// Where the entries live; they stay in place for as long as the scheduler does.
    std::vector<std::unique_ptr<Entry[]>> blocks;
    /// Sorted by id.
    std::vector<Entry*> entries;
    /// Room for every entry, so that recycling never allocates.
    std::vector<Entry*> spare;
    uint64_t lastId = 0;
};

} // namespace qv
