#pragma once

#include "engine/scene/Component.h"

#include <bit>
#include <memory_resource>
#include <vector>

namespace qv {

/// A list of listeners, each owned by a component and dropped with it. An owner is on the list at most once, and
/// adding or removing one costs the same however long the list is.
template <class... Args>
class Signal {
public:
    Signal() = default;
    /// Takes its room from that resource, which must outlive it.
    explicit Signal(std::pmr::memory_resource* room) : listeners(room), index(room) {}

    /// Goes to the end of the list, in place of the owner's earlier listener.
    void Add(Component& owner, std::function<void(Args...)> action)
    {
        if (!listeners.empty() && listeners.back().owner.Get() == &owner && firing == 0) {
            listeners.back().action = std::move(action);
            return;
        }
        Remove(owner);
        if (listeners.size() == listeners.capacity())
            MakeRoom();
        if (!index.empty())
            Slot(owner) = {&owner, static_cast<uint32_t>(listeners.size())};
        listeners.push_back({&owner, std::move(action)});
    }

    /// The listener leaves a gap, which the list closes before it would next grow. While the signal fires the
    /// action stays, since it may be running.
    void Remove(const Component& owner)
    {
        Listener* listener = Find(owner);
        if (!listener)
            return;
        listener->owner = {};
        if (firing == 0)
            listener->action = nullptr;
    }

    bool Contains(const Component& owner) { return Find(owner) != nullptr; }

    /// Drops every listener. While the signal fires, those still to come are skipped and the running ones finish.
    void Clear()
    {
        if (firing != 0) {
            for (Listener& listener : listeners)
                listener.owner = {};
            return;
        }
        // The room stays for the next listeners, and the index stays valid with no entry in it.
        listeners.clear();
        std::ranges::fill(index, IndexEntry{});
    }

    /// The same, and the room goes back to the signal's resource, unless the signal fires.
    void Release()
    {
        Clear();
        if (firing != 0)
            return;
        listeners.shrink_to_fit();
        index.clear();
        index.shrink_to_fit();
    }

    /// Listeners added meanwhile wait for the next time, and removed ones are skipped.
    void operator()(Args... args)
    {
        ++firing;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (const Component* owner = listeners[i].owner.Get()) {
                const Running running(listeners, i);
                Guarded(*owner, [&] { running(args...); });
            }
        }
        --firing;
    }

private:
    using Action = std::function<void(Args...)>;

    struct Listener {
        Ref<Component> owner;
        Action action;
        /// Where the action waits while it runs, when a call further out is running it.
        Action* running = nullptr;
    };

    /// A listener that runs may add others and so move the list. Its action waits on the stack meanwhile, moved
    /// rather than copied so that a closure kept on the heap stays where it is, and goes back when it returns.
    /// Nothing is erased while the signal fires, so the index still names that listener then.
    class Running {
    public:
        Running(std::pmr::vector<Listener>& listeners, size_t index) : listeners(listeners), index(index)
        {
            Listener& listener = listeners[index];
            if (listener.running) {
                outer = listener.running;
                return;
            }
            own = std::move(listener.action);
            listener.running = &own;
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running()
        {
            if (outer)
                return;
            Listener& listener = listeners[index];
            listener.running = nullptr;
            listener.action = std::move(own);
        }

        void operator()(Args... args) const { (outer ? *outer : own)(args...); }

    private:
        std::pmr::vector<Listener>& listeners;
        size_t index;
        Action own;
        Action* outer = nullptr;
    };

    /// Where an owner's listener lies in the list, found by the owner's address. An entry is trusted only while
    /// the listener there still has that owner, so gaps and owners that are gone need no removal from it.
    struct IndexEntry {
        const Component* owner = nullptr;
        uint32_t position = 0;
    };

    static size_t Hash(const Component* owner)
    {
        constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(owner) >> 4U) * kSpread >> 32U);
    }

    /// The owner's entry, or the free one where it would go. The index has room for twice the list's capacity
    /// and gains at most one entry a push, so a free entry is always found.
    IndexEntry& Slot(const Component& owner)
    {
        const size_t mask = index.size() - 1;
        for (size_t at = Hash(&owner) & mask;; at = (at + 1) & mask) {
            if (index[at].owner == &owner || !index[at].owner)
                return index[at];
        }
    }

    Listener* Find(const Component& owner)
    {
        if (index.empty()) {
            const auto found = std::ranges::find(listeners, owner.GetLifetime(),
                                                 [](const Listener& listener) { return listener.owner.GetLifetime(); });
            return found == listeners.end() ? nullptr : &*found;
        }
        const IndexEntry& entry = Slot(owner);
        if (!entry.owner || entry.position >= listeners.size())
            return nullptr;
        Listener& listener = listeners[entry.position];
        return listener.owner.GetLifetime() == owner.GetLifetime() ? &listener : nullptr;
    }

    /// Closes the gaps and drops the listeners of owners that are gone, unless the signal fires; grows the list only
    /// when that leaves it half full or more. Either way the index is made anew, for a list long enough to want one.
    void MakeRoom()
    {
        if (firing == 0)
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        if (listeners.size() * 2 >= listeners.capacity())
            listeners.reserve(std::max<size_t>(kFirstCapacity, listeners.capacity() * 2));
        if (listeners.capacity() < kIndexedFrom)
            return;
        // Room for a few more doublings of the list, so that the index is seldom made again.
        if (index.size() >= listeners.capacity() * 2)
            std::ranges::fill(index, IndexEntry{});
        else
            index.assign(std::bit_ceil(listeners.capacity() * kIndexRoom), IndexEntry{});
        for (size_t i = 0; i < listeners.size(); ++i) {
            if (const Component* owner = listeners[i].owner.Get())
                Slot(*owner) = {owner, static_cast<uint32_t>(i)};
        }
    }

    static constexpr size_t kFirstCapacity = 4;
    /// A shorter list is searched from its start, which spares most signals an index.
    static constexpr size_t kIndexedFrom = 64;
    static constexpr size_t kIndexRoom = 8;

    std::pmr::vector<Listener> listeners;
    std::pmr::vector<IndexEntry> index;
    int firing = 0;
};

} // namespace qv
