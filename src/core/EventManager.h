#pragma once

#include "core/EventID.h"
#include "engine/scene/Signal.h"

#include <typeindex>
#include <unordered_map>
#include <variant>

namespace qv {

/// A value of any enumeration, or a text. Values of different enumerations are different keys.
class EventKey {
public:
    template <class E>
    requires std::is_enum_v<E> EventKey(E enumerator) : type(typeid(E)), value(static_cast<int>(enumerator)) {}
    EventKey(std::string name) : type(typeid(std::string)), text(std::move(name)) {}

    bool operator==(const EventKey&) const = default;
    size_t Hash() const { return std::hash<const char*>()(type.name()) + static_cast<size_t>(value); }

private:
    std::type_index type;
    int value = 0;
    std::string text;
};

/// A skill, castle skill or bag item that the player has chosen and that someone else will carry out.
struct Pick {
    int number = 0;
    /// Called when it is used, with the cooldown in seconds (0 for an item).
    std::function<void(int cooldown)> action;
};

/// One reason why none of the hero's skills may be used for a while: a unit's silence, lock or dragon form. It comes
/// with `EventID::Player::SKILL_BLOCK` when it begins and with `SKILL_UNBLOCK` when it ends.
struct SkillHold {
    enum class Cause { Silence, Lock, Form };

    bool operator==(const SkillHold&) const = default;
    void Begin() const;
    void End() const;

    Ref<SceneObject> unit;
    Cause cause = Cause::Silence;
};

struct CastleUpgrade {
    int summonType = 0;
    /// The summonable soldier that it unlocks.
    int soldierId = 0;
};

struct HitPoints {
    float current = 0;
    int maximum = 0;
};

using EventData = std::variant<std::monostate, int, Vec3, Ref<SceneObject>, Pick, SkillHold, CastleUpgrade, HitPoints>;

struct EventParam {
    EventData data;
    EventKey key;

    /// Null unless the data is a `T`.
    template <class T>
    const T* Get() const
    {
        return std::get_if<T>(&data);
    }
};

using EventCustom = Signal<const EventParam&>;

/// The scene's event bus. Listeners run inside TriggerEvent, in the order in which they registered; a component has
/// one listener a key, registers when it is enabled and removes its listeners when it is disabled.
class EventManager final : public Component {
public:
    /// Logs an error and is empty when the scene has none.
    static Ref<EventManager> Instance();

    static void RegisterListener(const EventKey& key, Component& owner,
                                 std::function<void(const EventParam&)> listener);

    /// For a member function, which may leave out the parameter: `RegisterListener<&Hud::OnGoldValue>(key, *this)`.
    /// The member is part of the type, so that the closure holds the owner alone and needs no allocation.
    template <auto Listener, class Owner>
    requires std::is_member_function_pointer_v<decltype(Listener)>
    static void RegisterListener(const EventKey& key, Owner& owner)
    {
        RegisterListener(key, owner, [&owner]([[maybe_unused]] const EventParam& param) {
            if constexpr (std::is_invocable_v<decltype(Listener), Owner&>)
                (owner.*Listener)();
            else
                (owner.*Listener)(param);
        });
    }

    static void RemoveListener(const EventKey& key, const Component& owner);
    static void RemoveListeners(const Component& owner);
    static void TriggerEvent(const EventKey& key, EventData data = {});

private:
    struct KeyHash {
        size_t operator()(const EventKey& key) const { return key.Hash(); }
    };

    std::unordered_map<EventKey, EventCustom, KeyHash> eventDictionary;
};

inline void SkillHold::Begin() const
{
    EventManager::TriggerEvent(EventID::Player::SKILL_BLOCK, *this);
}

inline void SkillHold::End() const
{
    EventManager::TriggerEvent(EventID::Player::SKILL_UNBLOCK, *this);
}

} // namespace qv
