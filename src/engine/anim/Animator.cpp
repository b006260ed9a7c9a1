/*
 * Runs clip state machines on a scene object. OnLoad builds or finds the Graph for its states and
 * binds a Playback per layer to this object. OnAnimate takes transitions if something changed,
 * then moves each layer's time on, calls the events passed and has Show write the pose to the
 * figure and objects. An event or a track may change the state or deactivate the object in the
 * middle of this, so the loops look at entries and IsLive before they go on.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/StateMachine.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace qv {
namespace {

/// How long the pose of the clip just left lingers.
constexpr float kBlendSeconds = 0.08f;

// Position and scale tracks for one axis read the other axis back, so an x and a y track on one
// object add up. Active counts as on from 1, so a value eased from 0 to 1 switches on only at its
// end.
void Apply(SceneObject& object, Track::Channel channel, float value)
{
    switch (channel) {
    case Track::Channel::X:
        return object.SetAnchoredPosition({value, object.AnchoredPosition().y});
    case Track::Channel::Y:
        return object.SetAnchoredPosition({object.AnchoredPosition().x, value});
    case Track::Channel::Rotation:
        return object.SetLocalRotation(value);
    case Track::Channel::ScaleX:
        return object.SetLocalScale({value, object.LocalScale().y});
    case Track::Channel::ScaleY:
        return object.SetLocalScale({object.LocalScale().x, value});
    case Track::Channel::Scale:
        return object.SetLocalScale(Vec2(value));
    case Track::Channel::Alpha:
        object.opacity = value;
        return;
    case Track::Channel::Active:
        return object.SetActive(value >= 1);
    }
}

} // namespace

struct Animator::Graph {
    // A list, because each Playback points to its machine and states point to clips inside it; the
    // nodes stay put when the Graph is moved into the map.
    std::list<StateMachine> layers;
    // A name's position is its bit in Animator::values, for both layers alike.
    std::vector<std::string> parameters;
};

/// One layer of one animator: where it is, and what its states' events and tracks are bound to. The bindings of all
/// states lie in two lists, each state's after those of the states before it, so that a layer takes few blocks.
struct Animator::Playback {
    /// Where a state's bindings begin.
    struct Bindings {
        size_t firstEvent = 0;
        size_t firstObject = 0;
    };

    // Counts first, then binds in the same order. States with 2, 0 and 3 events get firstEvent 0,
    // 2 and 2. An operation, object or bone that cannot be found fails here, at load, and not when
    // the state is first played.
    Playback(const StateMachine& states, SceneObject& owner, Ref<IPosable> posed) : machine(&states), figure(posed)
    {
        size_t eventCount = 0;
        size_t objectCount = 0;
        bindings.reserve(states.states.size());
        for (const StateMachine::State& each : states.states) {
            bindings.push_back({eventCount, objectCount});
            eventCount += each.events.size();
            objectCount += each.clip->objects.size();
        }
        events.reserve(eventCount);
        objects.reserve(objectCount);
        for (const StateMachine::State& each : states.states) {
            for (const StateMachine::Event& event : each.events) {
                if (!events.emplace_back(Call::On(owner, *event.operation, event.argument)))
                    event.operation->Fail("no component of the animator's object has this operation");
            }
            for (const Track& track : each.clip->objects) {
                if (!objects.emplace_back(track.target.empty() ? &owner : owner.Find(track.target)))
                    throw DataError(fmt::format("state \"{}\": there is no object \"{}\"", each.name, track.target));
            }
            // Only the layer's own clips have their bones checked; the rig's clips are taken as
            // they are.
            if (!states.Owns(each.clip))
                continue;
            for (const Track& track : each.clip->tracks) {
                if (!figure || !figure->HasBone(track.target))
                    throw DataError(fmt::format("state \"{}\": there is no bone \"{}\"", each.name, track.target));
            }
        }
    }

    const StateMachine::State& State() const { return machine->states[state]; }

    const StateMachine* machine;
    Ref<IPosable> figure;
    std::vector<Bindings> bindings;
    std::vector<Call> events;
    std::vector<Ref<SceneObject>> objects;
    float weight = 0;
    size_t state = 0;
    // Counts within the current state's events; firstEvent must be added to index the shared list.
    size_t nextEvent = 0;
    Pose pose;
    /// The last frame of a clip that does not go on has been shown.
    bool resting = false;
    /// Counts entries into states, so that a loop over events notices when one of them changed the state.
    uint32_t entries = 0;
};

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema)
{
    schema.Required("states", &Animator::states)
        .Field("clips", &Animator::clips)
        .Field("start", &Animator::start)
        .Field("figure", &Animator::figure)
        .Field("layer1", &Animator::upperLayer)
        .Field("unscaled", &Animator::unscaled)
        .Operation("SetTrigger", &Animator::FireTrigger);
}

void Animator::OnLoad()
{
    const Ref<IPosable> lower = figure ? figure->GetComponent<IPosable>() : Object().GetComponentInChildren<IPosable>();
    Ref<IPosable> upper = lower;
    // Without a figure of its own the upper layer poses the same figure as the lower one.
    if (const Json* name = upperLayer ? upperLayer->Find("figure") : nullptr)
        upper = Read<Ref<IPosable>>(*name);

    // Keyed by the address of the states in the JSON. The first animator with that node supplies
    // the clips, start and rigs for all later ones, and the JSON must outlive the graphs because
    // events point into it.
    static std::map<const Json*, Graph> graphs;
    if (!graphs.contains(states)) {
        const auto rigOf = [](const Ref<IPosable>& posed) { return posed ? posed->GetRig() : nullptr; };
        Graph made;
        // Built completely before it goes into the map, so a description that throws leaves no
        // partial entry behind.
        made.layers.emplace_back(*states, clips, start, rigOf(lower), made.parameters);
        if (upperLayer) {
            upperLayer->AllowOnly({"figure", "states", "clips"});
            made.layers.emplace_back(upperLayer->At("states"), upperLayer->Find("clips"), "", rigOf(upper),
                                     made.parameters);
        }
        graphs.emplace(states, std::move(made));
    }
    // Later insertions into a std::map do not move its elements, so the pointer stays good.
    graph = &graphs.at(states);
    layers.reserve(graph->layers.size());
    for (const StateMachine& machine : graph->layers)
        layers.emplace_back(machine, Object(), layers.empty() ? lower : upper);
    Reset();
}

// Shows the entered states at once, so that the object does not wait for its first OnAnimate in an
// old pose.
void Animator::OnEnable()
{
    for (Playback& layer : layers)
        Show(layer);
}

void Animator::OnDisable()
{
    Reset();
}

void Animator::Reset()
{
    values = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        Enter(layers[i], layers[i].machine->start);
        // Enter has just noted the old clip as the one to blend from; a reset must not blend.
        layers[i].pose.previousWeight = 0;
        SetLayerWeight(i, i == 0 ? 1.0f : 0.0f);
    }
}

size_t Animator::ParameterIndex(std::string_view name) const
{
    const auto found = std::ranges::find(graph->parameters, name);
    if (found == graph->parameters.end())
        throw std::logic_error(fmt::format("the animator of \"{}\" has no parameter \"{}\"", Object().Path(), name));
    return static_cast<size_t>(found - graph->parameters.begin());
}

void Animator::SetBool(std::string_view name, bool value)
{
    // The third parameter has index 2 and so bit 4: setting it turns values 1 into 5. A call that
    // changes nothing does not cause a new search for transitions.
    const uint32_t bit = 1U << ParameterIndex(name);
    const uint32_t changed = value ? values | bit : values & ~bit;
    unsettled = unsettled || changed != values;
    values = changed;
}

bool Animator::GetBool(std::string_view name) const
{
    return (values >> ParameterIndex(name) & 1U) != 0;
}

bool Animator::HasParameter(std::string_view name) const
{
    return std::ranges::find(graph->parameters, name) != graph->parameters.end();
}

bool Animator::HasState(std::string_view state) const
{
    return std::ranges::any_of(layers,
                               [state](const Playback& layer) { return layer.machine->Find(state).has_value(); });
}

void Animator::Play(std::string_view state)
{
    // Checked before any layer is touched, so a wrong name changes nothing. When the animator is
    // not live, the state is entered but not shown.
    if (!HasState(state))
        throw std::logic_error(fmt::format("the animator of \"{}\" has no state \"{}\"", Object().Path(), state));
    for (Playback& layer : layers) {
        if (const auto index = layer.machine->Find(state)) {
            Enter(layer, *index);
            if (IsLive())
                Show(layer);
        }
    }
}

const std::string& Animator::CurrentState(size_t layer) const
{
    return layers.at(layer).State().name;
}

float Animator::StateLength(std::string_view state) const
{
    const StateMachine& machine = graph->layers.front();
    const StateMachine::State& found = machine.states[machine.Find(state).value()];
    // Clip time runs at the state's speed: a clip of 1.2 s at speed 2 takes 0.6 s. A state that
    // the first layer lacks makes value() throw.
    return found.clip->length / found.speed;
}

std::vector<std::pair<float, std::string>> Animator::StateEvents(std::string_view state) const
{
    const StateMachine& machine = graph->layers.front();
    const StateMachine::State& found = machine.states[machine.Find(state).value()];
    std::vector<std::pair<float, std::string>> events;
    for (const StateMachine::Event& event : found.events)
        events.emplace_back(event.time / found.speed, event.operation->AsString());
    return events;
}

void Animator::SetLayerWeight(size_t layer, float weight)
{
    layers.at(layer).weight = weight;
    const Playback& lower = layers.front();
    const Playback& upper = layers.back();
    // False with a single layer, where front and back are the same, and when both layers share a
    // figure. Otherwise exactly one of the two figures is marked replaced; any weight above 0
    // counts in full.
    if (lower.figure && upper.figure != lower.figure) {
        lower.figure->replaced = upper.weight > 0;
        upper.figure->replaced = upper.weight <= 0;
    }
}

void Animator::Enter(Playback& layer, size_t state)
{
    layer.state = state;
    layer.nextEvent = 0;
    layer.resting = false;
    resting = false;
    // The right side is read before the assignment, so the old clip and time become the previous
    // ones. layer.state must already be the new state. The weight starts at 1, or at 0 if no clip
    // was there to leave.
    layer.pose = {layer.State().clip, 0, layer.pose.clip, layer.pose.time, layer.pose.clip ? 1.0f : 0.0f};
    ++layer.entries;
    // The new state may have a transition that is already possible; the next OnAnimate looks for
    // it.
    unsettled = true;
}

void Animator::OnAnimate()
{
    // Cleared before the call, because Enter sets it again when a transition is taken. A layer
    // thus takes at most one transition here per step.
    if (std::exchange(unsettled, false))
        TakeTransitions();
    if (resting)
        return;
    const float seconds = unscaled ? Time::kStep : Time::Delta();
    for (Playback& layer : layers) {
        if (layer.resting)
            continue;
        // Leaves out the animator's speed, so a blend runs out even at speed 0. A step of 0.02 s
        // takes 0.25 off the weight.
        layer.pose.previousWeight = std::max(0.0f, layer.pose.previousWeight - seconds / kBlendSeconds);
        Advance(layer, seconds * speed);
        // An event may have deactivated the animator, and OnDisable has then reset all layers.
        if (!IsLive())
            return;
        Show(layer);
    }
    // Taken from the layers afresh, so one that an event has re-entered keeps the animator awake.
    resting = std::ranges::all_of(layers, &Playback::resting);
}

void Animator::TakeTransitions()
{
    // Every layer sees a trigger before it is used up.
    uint32_t used = 0;
    for (Playback& layer : layers) {
        if (const auto next = layer.machine->Transition(layer.state, values)) {
            Enter(layer, *next);
            // Read after Enter, so these are the triggers of the state just entered. All of them
            // are used up, while bools stay set: with trigger bit 1 and bool bit 4 set, values
            // goes from 5 to 4.
            used |= layer.State().triggers;
        }
    }
    values &= ~used;
}

// Each turn of the loop is one pass of the clip, so a long step can go round several times and
// calls the events of each pass.
void Animator::Advance(Playback& layer, float seconds)
{
    while (true) {
        const StateMachine::State& state = layer.State();
        const float time = layer.pose.time + seconds * state.speed;
        const auto reached = [time](float moment) { return time + kTimeTolerance >= moment; };
        layer.pose.time = std::min(time, state.clip->length);

        const uint32_t entries = layer.entries;
        while (layer.nextEvent < state.events.size() && reached(state.events[layer.nextEvent].time)) {
            // nextEvent moves on before the call, so no event is repeated. A layer without weight
            // passes its events silently, and they are not made up for when it gains weight.
            const Call& event = layer.events[layer.bindings[layer.state].firstEvent + layer.nextEvent++];
            if (layer.weight > 0)
                event();
            // The event entered a state, perhaps through a reset, so the rest of the step no
            // longer belongs here.
            if (layer.entries != entries)
                return;
        }
        if (!reached(state.clip->length))
            return;
        // A state with "while" does not leave at its end; Transition ends it when its bools are
        // off. Others show their last frame first, since objects are not blended. That frame may
        // deactivate the animator, and entering the next state would then undo the reset.
        if (state.next && state.whilst == 0) {
            Show(layer);
            if (IsLive())
                Enter(layer, *state.next);
            return;
        }
        if (!state.loops) {
            // Rests only once the blend has run out, or the figure would keep a trace of the
            // previous clip.
            layer.resting = layer.pose.previousWeight == 0;
            return;
        }
        // Turned back into seconds, as the next turn multiplies by the speed again. At speed 2,
        // 0.3 s from 0.9 in a clip of 1 s reaches 1.5; the 0.5 left over is 0.25 s. The tolerance
        // can end a pass slightly early, hence the max.
        seconds = std::max(0.0f, time - state.clip->length) / state.speed;
        layer.pose.time = 0;
        layer.nextEvent = 0;
    }
}

void Animator::Show(Playback& layer)
{
    if (layer.weight <= 0)
        return;
    if (IPosable* posed = layer.figure.Get())
        posed->pose = layer.pose;
    // A copy, because a track may deactivate the animator's own object and OnDisable then resets
    // layer.pose during the loop. The span is likewise fixed beforehand, so clip and objects still
    // match.
    const Pose pose = layer.pose;
    const std::span objects(layer.objects.begin() + layer.bindings[layer.state].firstObject,
                            layer.State().clip->objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        if (SceneObject* object = objects[i].Get())
            Apply(*object, pose.clip->objects[i].channel, pose.clip->objects[i].At(pose.time));
    }
}

} // namespace qv
