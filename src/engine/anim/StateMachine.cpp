/*
 * Turns the JSON of one animator layer into states with clips, sorted events and bit sets, and
 * chooses transitions from them. The constructor reads all states first and their transitions
 * afterwards, because these name other states. Transition then needs only the current state and
 * the set parameters, and changes nothing; the animator keeps the playback itself.
 */
#include "engine/anim/StateMachine.h"

#include "engine/scene/Schema.h"

#include <fmt/format.h>

namespace qv {
namespace {

// State sets such as State::from are 64 bits wide, and parameter sets 32.
constexpr size_t kMostStates = 64;
constexpr size_t kMostParameters = 32;

/// Content may write one name in place of a list of them.
template <class F>
void ForEachName(const Json* names, F visit)
{
    if (names && names->IsArray())
        std::ranges::for_each(names->AsArray(), visit);
    else if (names)
        visit(*names);
}

// A number outside the clip is refused, whereas a mark beyond the end is moved to the end.
float ReadMoment(const Json& moment, const Clip& clip)
{
    if (moment.IsNumber()) {
        if (moment.AsFloat() < 0 || moment.AsFloat() > clip.length)
            moment.Fail(fmt::format("the clip lasts {} s", clip.length));
        return moment.AsFloat();
    }
    if (moment.AsString() == "end")
        return clip.length;
    const auto mark = clip.marks.find(moment.AsString());
    if (mark == clip.marks.end())
        moment.Fail("the clip has no such mark");
    return std::min(mark->second, clip.length);
}

std::vector<StateMachine::Event> ReadEvents(const Json& json, const Clip& clip)
{
    std::vector<StateMachine::Event> events;
    for (const Json& event : json.AsArray()) {
        const Json::Array& parts = event.AsArray();
        if (parts.size() != 2 && parts.size() != 3)
            event.Fail("an event is [moment, \"Operation\"] or [moment, \"Operation\", argument]");
        // Points into the JSON, which must therefore outlive the machine.
        events.push_back({ReadMoment(parts[0], clip), &parts[1], parts.size() == 3 ? &parts[2] : nullptr});
    }
    // Animator::Advance stops at the first event not yet reached, so the order matters. Events at
    // the same moment keep the order in which they are written.
    std::ranges::stable_sort(events, {}, &StateMachine::Event::time);
    return events;
}

} // namespace

StateMachine::StateMachine(const Json& description, const Json* clips, std::string_view startName, const Rig* rig,
                           std::vector<std::string>& parameters)
{
    const Json::Object& members = description.AsObject();
    if (members.empty() || members.size() > kMostStates)
        description.Fail(fmt::format("a layer has from 1 to {} states", kMostStates));
    for (const auto& [name, json] : members) {
        json.AllowOnly({"clip", "speed", "loop", "events", "on", "when", "while", "from", "next", "final"});
        const Json* isFinal = json.Find("final");
        if (isFinal && isFinal->AsBool()) {
            // The state is not added yet, so states.size() is its index. Final states go to the
            // front, the last one foremost: if the second and fourth of four are final, precedence
            // is 3, 1, 0, 2.
            finalStates |= uint64_t{1} << states.size();
            precedence.insert(precedence.begin(), states.size());
        } else {
            precedence.push_back(states.size());
        }
        State& state = states.emplace_back();
        state.name = name;
        state.clip = &ClipOf(name, json, clips, rig);
        const Json* loop = json.Find("loop");
        state.loops = loop ? loop->AsBool() : state.clip->loop;
        // Animator::Advance goes round a loop until the time is used up, which a pass of no length
        // would never do.
        if (state.loops && state.clip->length <= 0)
            json.Fail("a loop needs a length");
        if (const Json* speed = json.Find("speed"))
            state.speed = speed->AsFloat();
        // Times are divided by the speed.
        if (state.speed <= 0)
            json.Fail("the speed must be above 0");
        if (const Json* events = json.Find("events"))
            state.events = ReadEvents(*events, *state.clip);
    }
    // Each member added one state, so the indices agree. finalStates must be complete by now, as
    // ReadTransitions uses it.
    for (size_t i = 0; i < states.size(); ++i)
        ReadTransitions(states[i], members[i].second, parameters);
    // Without a name, start stays 0, the first state described.
    if (!startName.empty())
        start = Require(description.Replaced(std::string(startName)));
}

// Tries a clip written in place, then the animator's clips, then the rig's; the state's own name
// serves when no clip is given. An empty name gives a clip of no length that moves nothing.
// ownClips is a list so that the references stay good while it grows.
const Clip& StateMachine::ClipOf(const std::string& stateName, const Json& description, const Json* clips,
                                 const Rig* rig)
{
    const Json* given = description.Find("clip");
    if (given && given->IsObject())
        return ownClips.emplace_back(Read<Clip>(*given));
    const std::string& name = given ? given->AsString() : stateName;
    if (name.empty())
        return ownClips.emplace_back();
    if (const Json* own = clips ? clips->Find(name) : nullptr)
        return ownClips.emplace_back(Read<Clip>(*own));
    if (!rig || !rig->clips.contains(name))
        description.Fail(fmt::format("there is no clip \"{}\"", name));
    return rig->clips.at(name);
}

void StateMachine::ReadTransitions(State& state, const Json& description, std::vector<std::string>& parameters) const
{
    ForEachName(description.Find("on"), [&](const Json& name) { state.triggers |= ParameterBit(name, parameters); });
    ForEachName(description.Find("when"), [&](const Json& name) { state.when |= ParameterBit(name, parameters); });
    ForEachName(description.Find("while"), [&](const Json& name) { state.whilst |= ParameterBit(name, parameters); });
    ForEachName(description.Find("from"), [&](const Json& name) { state.from |= uint64_t{1} << Require(name); });
    // Without "from" a state can be reached from all but the final ones, which are left only
    // towards states that name them, or by their own "next".
    if (!description.Find("from"))
        state.from = ~finalStates;
    if (const Json* next = description.Find("next"))
        state.next = Require(*next);
    // Transition goes to "next" once the bools are off, so there must be one.
    if (state.whilst != 0 && !state.next)
        description.Fail("a state with \"while\" needs a \"next\"");
}

// The bit follows from the order of first use: the third new name gets 1 << 2, which is 4. Names
// are never removed, so bits given out earlier stay valid.
uint32_t StateMachine::ParameterBit(const Json& name, std::vector<std::string>& parameters)
{
    auto found = std::ranges::find(parameters, name.AsString());
    if (found == parameters.end()) {
        if (parameters.size() == kMostParameters)
            name.Fail("too many parameters");
        found = parameters.insert(parameters.end(), name.AsString());
    }
    return 1U << (found - parameters.begin());
}

std::optional<size_t> StateMachine::Find(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

size_t StateMachine::Require(const Json& name) const
{
    const std::optional<size_t> index = Find(name.AsString());
    if (!index)
        name.Fail(fmt::format("there is no state \"{}\"", name.AsString()));
    return *index;
}

std::optional<size_t> StateMachine::Transition(size_t current, uint32_t values) const
{
    for (const size_t index : precedence) {
        const State& state = states[index];
        // A trigger may restart the current state. Its bools may not, or it would start again at
        // each check while they are set.
        const uint32_t ways = state.triggers | (index == current ? 0 : state.when | state.whilst);
        if ((ways & values) != 0 && (state.from >> current & 1U) != 0)
            return index;
    }
    const State& present = states[current];
    // Nothing claimed a transition. A state with "while" ends when all of its bools are off; one
    // that is still set keeps it.
    return present.whilst != 0 && (present.whilst & values) == 0 ? present.next : std::nullopt;
}

bool StateMachine::Owns(const Clip* clip) const
{
    // Compares addresses, so an equal clip from the rig does not count.
    return std::ranges::any_of(ownClips, [clip](const Clip& own) { return &own == clip; });
}

} // namespace qv
