/*
 * Owns the scene's objects and drives their components one step at a time. A component waits in
 * waitingToStart until RunStarts gives it a slot and a place in each phase's list; RunPhase then
 * walks the members whose due byte is set. phasePlaces maps a slot to the component's index in
 * each list and must change together with the lists. Destroyed objects stay in memory until
 * FreeDestroyed, which comes after the hooks of a step, and a requested scene change also waits
 * for the end of the step.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/io/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TweenScheduler.h"

#include <bit>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace qv {
namespace {

World* current = nullptr;

/// How many due members ahead of the one it calls a phase's walk asks for the memory of, and for their objects'.
constexpr size_t kPhaseLookAhead = 8;
constexpr size_t kObjectLookAhead = 4;
/// A member's own fields begin near the end of its first line.
constexpr size_t kCacheLine = 64;
/// A phase's list is closed up when more than this part of it is gaps.
constexpr size_t kMostGapsDivisor = 4;

/// The first member from `from` on that its phase has to call, or `count`. It reads eight members' bytes at a time,
/// since most members are pooled copies that wait.
size_t NextDue(const uint8_t* due, size_t from, size_t count)
{
    for (uint64_t eight = 0; from + sizeof(eight) <= count; from += sizeof(eight)) {
        std::memcpy(&eight, due + from, sizeof(eight));
        if (eight != 0) {
            // The lowest byte belongs to the first member, which holds only on a little-endian
            // machine. If the third byte is the first to be 1, the lowest set bit is bit 16, and
            // 16 / 8 gives member 2.
            static_assert(std::endian::native == std::endian::little);
            return from + static_cast<size_t>(std::countr_zero(eight)) / CHAR_BIT;
        }
    }
    // The last members, fewer than eight, are checked singly so that nothing is read past the end.
    while (from < count && due[from] == 0)
        ++from;
    return from;
}

const Json& SceneDocument(std::string_view name)
{
    return Content::Load(fmt::format("scenes/{}", name));
}

template <class Predicate>
SceneObject* FindActive(const std::vector<SceneObject*>& objects, const Predicate& matches)
{
    // Depth first, with a parent tested before its children. An inactive object hides everything
    // below it.
    for (SceneObject* object : objects) {
        if (!object->IsActive())
            continue;
        if (SceneObject* found = matches(*object) ? object : FindActive(object->Children(), matches))
            return found;
    }
    return nullptr;
}

} // namespace

World::World() : routines(std::make_unique<RoutineScheduler>()), tweens(std::make_unique<TweenScheduler>())
{
    // A throw here leaves the first world current, because the destructor does not run for an
    // object whose constructor failed.
    if (current)
        throw std::logic_error("there can be only one world at a time");
    current = this;
    Time::Reset();
}

World::~World()
{
    DestroyRoots(true);
    // Suspended routines and callbacks may hold things that reach for the world when they go.
    routines->Sweep();
    tweens->Sweep();
    FreeDestroyed();
    // Cleared last, so that Current() still works for whatever the sweeps and the freeing above
    // set off.
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

void World::Step()
{
    Time::Advance();
    RunPhase(Component::FixedUpdate, &Component::OnFixedUpdate);
    RunStarts();
    Physics::DeliverContacts();
    RunPhase(Component::Update, &Component::OnUpdate);
    RunStarts();
    routines->ResumeDue();
    tweens->Advance();
    RunPhase(Component::Animate, &Component::OnAnimate);
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
    RunStarts();
    routines->ResumeAtEndOfStep();
    // The request is emptied before the load begins, so a LoadScene called during the load is kept
    // for the next step.
    if (pendingScene)
        LoadSceneNow(*std::exchange(pendingScene, std::nullopt));
    RunStarts();
    routines->Sweep();
    tweens->Sweep();
    FreeDestroyed();
}

void World::RunStarts()
{
    // Goes by index and reads the size anew each turn, since an OnStart may queue more components
    // and so move the list. Those are started in this same pass.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].Get();
        if (!component)
            continue;
        component->startQueued = false;
        // A component that is not live is dropped from the queue without having started; startRan
        // keeps OnStart from running twice.
        if (!component->liveNow || component->startRan)
            continue;
        component->startRan = true;
        const uint32_t slot = TakePhaseSlot();
        component->phaseSlot = slot;
        for (size_t phase = 0; phase < phases.size(); ++phase) {
            // The size before the push is the index the component is about to get.
            phasePlaces[slot][phase] = static_cast<uint32_t>(phases[phase].members.size());
            phases[phase].members.push_back(component);
            phases[phase].due.push_back(0);
        }
        // Comes after the slot and all the places are set, because the due bytes are reached
        // through them.
        component->PublishPhases();
        Guarded(*component, [component] { component->OnStart(); });
    }
    waitingToStart.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)())
{
    RunStarts();
    PhaseList& list = phases[phase];
    // With 100 members, 25 gaps are left alone and 26 are closed. This has to happen before the
    // pointers below are taken, as it moves members.
    if (list.gaps > list.members.size() / kMostGapsDivisor)
        CloseGaps(phase);
    // Only RunStarts adds to the list, so it stays where it is while it is walked.
    const uint8_t* due = list.due.data();
    Component* const* members = list.members.data();
    const size_t count = list.members.size();
    // The members lie all over the heap: have the due ones a few turns ahead fetched while this one runs, and the
    // objects of those nearer, which have come by then.
    size_t ahead = 0;
    size_t nearer = 0;
    const auto fetchAhead = [&] {
        // Each call moves on by one due member, so fetching stays a fixed number of due members
        // ahead however many idle ones lie between.
        if (ahead = NextDue(due, ahead, count); ahead < count) {
            const auto* member = reinterpret_cast<const char*>(members[ahead++]);
            __builtin_prefetch(member);
            __builtin_prefetch(member + kCacheLine);
        }
    };
    const auto fetchObject = [&] {
        if (nearer = NextDue(due, nearer, count); nearer < count)
            members[nearer++]->Object().PrefetchPlace();
    };
    for (size_t i = 0; i < kPhaseLookAhead; ++i)
        fetchAhead();
    for (size_t i = 0; i < kObjectLookAhead; ++i)
        fetchObject();
    // The due bytes are read as the walk goes, so a hook can still switch a later member on or off
    // for this phase. A due entry is never null, because LeavePhase clears both together.
    for (size_t i = NextDue(due, 0, count); i < count; i = NextDue(due, i + 1, count)) {
        fetchAhead();
        fetchObject();
        Component* component = members[i];
        if (component->liveNow)
            Guarded(*component, [component, hook] { (component->*hook)(); });
        // Done after the call, and it leaves a gap, so the members still to come keep their
        // indices.
        if ((component->phasesLeft >> phase & 1U) != 0)
            LeavePhase(phase, component->phaseSlot);
    }
}

// Bit n of phasesDue stands for phase n: 0b0101 makes phases 0 and 2 due and the others idle. A
// phase that the component has left has no place and is passed over, so this cannot bring it back.
void World::PublishDue(uint32_t slot, uint8_t phasesDue)
{
    const PhasePlaces& places = phasePlaces[slot];
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        if (places[phase] != kNoPlace)
            phases[phase].due[places[phase]] = phasesDue >> phase & 1U;
    }
}

// The slot must still have a place in this phase, since the place is used as an index unchecked.
// The entry is emptied and not erased, which keeps every other recorded place right and lets this
// run during a walk.
void World::LeavePhase(Component::Phase phase, uint32_t slot)
{
    uint32_t& place = phasePlaces[slot][phase];
    PhaseList& list = phases[phase];
    list.members[place] = nullptr;
    list.due[place] = 0;
    ++list.gaps;
    place = kNoPlace;
}

// Packs the members in their old order: A, gap, B becomes A, B, and B's recorded place goes from 2
// to 1. Must not run while the list is walked. `kept` never passes `i`, so no entry is overwritten
// before it is read.
void World::CloseGaps(Component::Phase phase)
{
    PhaseList& list = phases[phase];
    size_t kept = 0;
    for (size_t i = 0; i < list.members.size(); ++i) {
        Component* member = list.members[i];
        if (!member)
            continue;
        list.members[kept] = member;
        list.due[kept] = list.due[i];
        phasePlaces[member->phaseSlot][phase] = static_cast<uint32_t>(kept);
        ++kept;
    }
    list.members.resize(kept);
    list.due.resize(kept);
    list.gaps = 0;
}

uint32_t World::TakePhaseSlot()
{
    if (freePhaseSlots.empty()) {
        PhasePlaces nowhere;
        nowhere.fill(kNoPlace);
        phasePlaces.push_back(nowhere);
        return static_cast<uint32_t>(phasePlaces.size() - 1);
    }
    // A used slot needs no reset: FreeDestroyed has taken it out of every phase, so all its places
    // are already kNoPlace.
    const uint32_t slot = freePhaseSlots.back();
    freePhaseSlots.pop_back();
    return slot;
}

void World::LoadScene(std::string_view name)
{
    // Loaded now so that a missing scene fails at the caller and not at the end of the step, when
    // the old scene would be due to go. The result is not needed here.
    SceneDocument(name);
    // A second request in the same step replaces the first.
    pendingScene = name;
}

void World::LoadSceneNow(std::string_view name)
{
    // Fetched before anything is destroyed, so a failure here leaves the old scene standing.
    const Json& document = SceneDocument(name);
    DestroyRoots(false);
    FreeDestroyed();
    sceneName = name;
    // Runs when the old scene's objects are freed and the new ones are not yet built; objects kept
    // across scenes are still there.
    if (betweenScenes)
        betweenScenes();
    ObjectBuilder::BuildScene(document, true);
    Broadcast([this](Component& component) { component.OnSceneLoaded(sceneName); });
    // Follows the broadcast, so components still waiting at that point hear OnSceneLoaded before
    // their OnStart.
    RunStarts();
}

void World::DestroyRoots(bool alsoKept)
{
    const auto isDoomed = [alsoKept](const SceneObject* root) { return alsoKept || !root->keptAcrossScenes; };
    // Searches from the beginning after each Destroy, which changes `roots` and may invalidate the
    // iterator. The loop ends only because Destroy takes the object out of that list.
    for (auto next = std::ranges::find_if(roots, isDoomed); next != roots.end();
         next = std::ranges::find_if(roots, isDoomed))
        (*next)->Destroy();
}

void World::FreeDestroyed()
{
    // Spares the scan of all objects in a step that destroyed none.
    if (!std::exchange(anyDestroyed, false))
        return;
    // Comes before the erase, so that whatever the sweep lets go of goes while the destroyed
    // objects still exist.
    routines->Sweep();
    std::erase_if(objects, [this](const auto& object) {
        if (!object->IsDestroyed())
            return false;
        // The phase lists hold plain pointers, so each component must give up its places before
        // its memory goes. One that never started has no slot, and phases it left earlier are
        // skipped.
        for (const auto& component : object->components) {
            const uint32_t slot = component->phaseSlot;
            if (slot == Component::kNoPhaseSlot)
                continue;
            for (size_t phase = 0; phase < phases.size(); ++phase) {
                if (phasePlaces[slot][phase] != kNoPlace)
                    LeavePhase(static_cast<Component::Phase>(phase), slot);
            }
            freePhaseSlots.push_back(slot);
        }
        return true;
    });
}

// Links the object in as the last of its siblings but does not awaken it, which is left to the
// caller.
SceneObject& World::CreateDormant(std::string name, SceneObject* parent)
{
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.SetAnchoredPosition({});
    return object;
}

Ref<SceneObject> World::CreateObject(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = CreateDormant(std::move(name), parent.Get());
    Awaken(object);
    return &object;
}

void World::VisitActive(const std::function<void(SceneObject&)>& visitor) const
{
    // Filled in reverse so that objects are popped in list order: roots A and B, with C below A,
    // are visited as A, C, B. The stack holds plain pointers, so a visitor must not free objects.
    std::vector<SceneObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (object->active) {
            visitor(*object);
            // Pushed after the visitor has run, so children it adds to this object are visited
            // too.
            stack.insert(stack.end(), object->children.rbegin(), object->children.rend());
        }
    }
}

// Gives an empty Ref when no active object has the tag.
Ref<SceneObject> World::FindWithTag(std::string_view tag) const
{
    return FindActive(roots, [tag](const SceneObject& object) { return object.tag == tag; });
}

Ref<SceneObject> World::FindNamed(std::string_view name) const
{
    return FindActive(roots, [name](const SceneObject& object) { return object.name == name; });
}

void World::Broadcast(const std::function<void(Component&)>& hook)
{
    // Collected before any hook runs, since a hook may create or destroy objects. Components added
    // meanwhile are not called, and those gone or no longer live by their turn are skipped.
    std::vector<Ref<Component>> listeners;
    VisitActive([&listeners](SceneObject& object) {
        for (const auto& component : object.components)
            listeners.emplace_back(component.get());
    });
    for (const Ref<Component>& listener : listeners) {
        if (Component* component = listener.Get(); component && component->liveNow)
            Guarded(*component, [&] { hook(*component); });
    }
}

void World::NotifyScreenResized()
{
    Broadcast([](Component& component) { component.OnScreenResized(); });
}

void World::NotifyFocus(bool focused)
{
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused)
{
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

// Only tells the components; the objects themselves are destroyed by the destructor.
void World::NotifyQuit()
{
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace qv
