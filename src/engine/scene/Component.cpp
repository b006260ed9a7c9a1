/*
 * Keeps a component's hooks in step with its switch and its object's activity. Synchronize
 * compares the wanted state with liveNow and runs only the hooks a change calls for, while
 * routines, delayed calls and tweens go to the world's schedulers.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TweenScheduler.h"

namespace qv {

void Component::SetEnabled(bool value)
{
    switchedOn = value;
    Synchronize();
}

void Component::Synchronize()
{
    if (!ownObject->IsActive() && routineCount > 0)
        StopAllRoutines();
    if (ownObject->IsActive() && !createRan) {
        // Set before the hook runs, so that a nested Synchronize cannot create twice. OnCreate may
        // also switch the component off, since live is worked out afterwards.
        createRan = true;
        Guarded(*this, [this] { OnCreate(); });
    }
    const bool live = switchedOn && ownObject->IsActive();
    if (live == liveNow)
        return;
    liveNow = live;
    PublishPhases();
    if (live && !startRan && !startQueued) {
        startQueued = true;
        World::Current().waitingToStart.emplace_back(this);
    }
    Guarded(*this, [this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Leave(Phase phase)
{
    // One bit per phase: leaving FixedUpdate and LateUpdate gives 1 + 8 = 9.
    phasesLeft |= 1U << phase;
    PublishPhases();
}

void Component::PublishPhases() const
{
    // A component that is not live is published as having left every phase; phasesLeft itself
    // survives for when it is enabled again.
    if (phaseSlot != kNoPhaseSlot)
        World::Current().PublishDue(phaseSlot, liveNow ? World::kEveryPhase : phasesLeft);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return ownObject->IsActive() ? World::Current().Routines().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines()
{
    World::Current().Routines().StopAllOf(*this);
}

Tween Component::Invoke(float delay, Action action)
{
    return World::Current().Tweens().AddCall(*this, delay, 0, std::move(action));
}

Tween Component::InvokeRepeating(float delay, float interval, Action action)
{
    // An interval of 0 is what Invoke passes for a single call, so a repeating one gets at least
    // one step.
    return World::Current().Tweens().AddCall(*this, delay, std::max(interval, Time::kStep), std::move(action));
}

void Component::CancelCallsAndTweens()
{
    World::Current().Tweens().KillAllOf(*this);
}

void Component::WatchPlacement()
{
    auto& watchers = ownObject->placementWatchers;
    if (std::ranges::find(watchers, this) == watchers.end())
        watchers.push_back(this);
    if (SceneObject* above = ownObject->parent)
        above->MarkWatchedBelow();
}

void ReportFault(const Component& component, const std::exception& error)
{
    Log::Fault("{} on \"{}\": {}", TypeName(typeid(component)), component.Object().Path(), error.what());
}

} // namespace qv
