#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// A list of listeners, each owned by a component and dropped with it. An owner is on the list at most once.
template <class... Args>
class Signal {
public:
    /// Goes to the end of the list, in place of the owner's earlier listener.
    void Add(Component& owner, std::function<void(Args...)> action)
    {
        if (!listeners.empty() && listeners.back().owner.Get() == &owner && firing == 0) {
            listeners.back().action = std::move(action);
            return;
        }
        Remove(owner);
        listeners.push_back({&owner, std::move(action)});
    }

    /// While the signal fires the listener is only marked; otherwise it goes, with those of owners that are gone.
    void Remove(const Component& owner)
    {
        const auto isOwners = [lifetime = owner.GetLifetime()](const Listener& listener) {
            return listener.owner.GetLifetime() == lifetime;
        };
        if (firing > 0) {
            for (Listener& listener : listeners) {
                if (isOwners(listener))
                    listener.owner = {};
            }
            return;
        }
        std::erase_if(listeners,
                      [&isOwners](const Listener& listener) { return isOwners(listener) || !listener.owner; });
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
        Running(std::vector<Listener>& listeners, size_t index) : listeners(listeners), index(index)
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
        std::vector<Listener>& listeners;
        size_t index;
        Action own;
        Action* outer = nullptr;
    };

    std::vector<Listener> listeners;
    int firing = 0;
};

} // namespace qv
