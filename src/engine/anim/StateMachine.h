#pragma once

#include "engine/anim/Clip.h"
#include "engine/io/Json.h"

#include <list>
#include <optional>

namespace qv {

/// One layer of an animator as content describes it. All copies of a template share it.
class StateMachine {
public:
    struct Event {
        float time = 0;
        const Json* operation = nullptr;
        const Json* argument = nullptr;
    };

    struct State {
        std::string name;
        const Clip* clip = nullptr;
        float speed = 1;
        bool loops = false;
        /// Bit sets of the parameters that lead here: triggers, bools, and bools that also keep the state.
        uint32_t triggers = 0;
        uint32_t when = 0;
        uint32_t whilst = 0;
        /// A bit set of the states from which they do.
        uint64_t from = 0;
        std::optional<size_t> next;
        /// Sorted by time.
        std::vector<Event> events;
    };

    /// `parameters` is shared by an animator's layers, and gains the names that this one uses.
    StateMachine(const Json& states, const Json* clips, std::string_view start, const Rig* rig,
                 std::vector<std::string>& parameters);

    /// The bit of a parameter, which is added if it is new.
    static uint32_t ParameterBit(const Json& name, std::vector<std::string>& parameters);

    std::optional<size_t> Find(std::string_view name) const;
    /// The state to change to, given the parameters that are set.
    std::optional<size_t> Transition(size_t current, uint32_t values) const;
    /// Whether the clip is this layer's own rather than the rig's.
    bool Owns(const Clip* clip) const;

    std::vector<State> states;
    size_t start = 0;

private:
    size_t Require(const Json& name) const;
    const Clip& ClipOf(const std::string& stateName, const Json& description, const Json* clips, const Rig* rig);
    void ReadTransitions(State& state, const Json& description, std::vector<std::string>& parameters) const;

    std::list<Clip> ownClips;
    uint64_t finalStates = 0;
    /// The states in the order in which they may claim a transition: final ones first.
    std::vector<size_t> precedence;
};

} // namespace qv
