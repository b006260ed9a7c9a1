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

    void Remove(const Component& owner)
    {
        for (Listener& listener : listeners) {
            if (listener.owner.GetLifetime() == owner.GetLifetime())
                listener.owner = {};
        }
        if (firing == 0)
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    }

    /// Listeners added meanwhile wait for the next time, and removed ones are skipped.
    void operator()(Args... args)
    {
        ++firing;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (const Component* owner = listeners[i].owner.Get()) {
                const auto action = listeners[i].action;
                Guarded(*owner, [&] { action(args...); });
            }
        }
        --firing;
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners;
    int firing = 0;
};

} // namespace qv
