#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qv {

/// Tells whether an entity still exists, without touching its memory.
class Lifetime {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Entity;

    static inline std::vector<uint32_t> generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// What a Ref can point to: a scene object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Lifetime GetLifetime() const { return lifetime; }
    /// True from its destruction until its memory is freed at the end of the step.
    bool IsDestroyed() const { return !lifetime.IsAlive(); }

protected:
    /// Empties every Ref to this entity.
    void Expire();

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

/// A reference to a scene object, a component or one of a component's interfaces. It reads as empty once that is
/// destroyed; dereferencing an empty one throws. `T` may be incomplete where a Ref is only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime owner) : pointer(target), lifetime(owner) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Entity> Ref(U* entity)
        : pointer(entity), lifetime(entity ? entity->GetLifetime() : Lifetime())
    {
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), lifetime(other.GetLifetime())
    {
    }

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowEmptyRef(typeid(T*));
        return *target;
    }

    /// The same thing as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return {dynamic_cast<U*>(Get()), lifetime};
    }

    Lifetime GetLifetime() const { return lifetime; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace qv
