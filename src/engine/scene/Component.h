#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenScheduler.h"

namespace qv {

class Collider;
class TypeInfo;
class Visual;
template <class T>
class Schema;

/// A piece of behaviour on a scene object. A class that content names declares its fields and operations in a static
/// `Describe(Schema<T>&)` and is entered with REGISTER_COMPONENT (see Schema.h).
class Component : public Entity {
public:
    static void Describe(Schema<Component>&) {}

    SceneObject& Object() const { return *ownObject; }
    Vec3 Position() const { return ownObject->Position(); }
    void SetPosition(Vec3 position) const { ownObject->SetPosition(position); }

    /// The first component of this object that is a `T`; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const
    {
        return ownObject->GetComponent<T>();
    }

    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return liveNow; }
    bool HasStarted() const { return startRan; }

    /// Runs the routine's first step now. It ends silently when this object is deactivated; on an inactive object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, even if this object is inactive by then.
    Tween Invoke(float delay, Action action);
    Tween InvokeRepeating(float delay, float interval, Action action);
    /// Ends all delayed calls and tweens that this component owns.
    void CancelCallsAndTweens();

    const TypeInfo& Type() const { return *typeInfo; }
    /// Spares the drawing of a frame a dynamic cast for every component of the scene.
    virtual Visual* AsVisual() { return nullptr; }

    /// After content has set the fields of the whole template, active or not: the place to check them (throw
    /// DataError) and to derive from them. It must not affect anything else.
    virtual void OnLoad() {}
    /// Once, inside the call that first makes the object active, just before OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the call that enabled it has returned and before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}
    /// A collider and one of this object's have begun to overlap, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// For components that survive scene loads, and those of the new scene, before any of them starts.
    virtual void OnSceneLoaded(std::string_view /*scene*/) {}
    /// The screen has taken another shape, and every screen canvas has been fitted to it; for what lays itself out by
    /// the screen or the camera's view.
    virtual void OnScreenResized() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Asks for OnPlaced.
    void WatchPlacement();

private:
    friend class ObjectBuilder;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class TweenScheduler;
    friend class World;

    /// The phases of a step, in their order.
    enum Phase : uint8_t { FixedUpdate, Update, Animate, LateUpdate, PhaseCount };

    // Override these as usual. They are private because the defaults take the component out of their phase for good.
    virtual void OnFixedUpdate() { Leave(FixedUpdate); }
    virtual void OnUpdate() { Leave(Update); }
    /// For animators and agents: after updates, routines and tweens.
    virtual void OnAnimate() { Leave(Animate); }
    virtual void OnLateUpdate() { Leave(LateUpdate); }
    /// The object's place in the world, its size or its layer has changed.
    virtual void OnPlaced() {}

    using Entity::Expire;
    void Leave(Phase phase);
    /// Runs the hooks that a change of the object's activity or of `switchedOn` calls for.
    void Synchronize();
    /// Tells the world's table which phases still have to call this component.
    void PublishPhases() const;

    SceneObject* ownObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
    uint32_t routineCount = 0;
    /// The newest of its tweens and delayed calls that are not yet recycled, each linked to the one before.
    TweenScheduler::Entry* tweens = nullptr;
    /// Its place in the world's table of phases, from its start on.
    uint32_t phaseSlot = kNoPhaseSlot;
    static constexpr uint32_t kNoPhaseSlot = UINT32_MAX;
    uint8_t phasesLeft = 0;
    bool switchedOn = true;
    bool liveNow = false;
    bool createRan = false;
    bool startRan = false;
    bool startQueued = false;
};

template <class T>
Ref<T> SceneObject::GetComponent() const
{
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get()))
            return {found, component->GetLifetime()};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren()
{
    std::vector<Ref<T>> result;
    Visit([&result](SceneObject& object) {
        for (const auto& component : object.components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                result.emplace_back(found, component->GetLifetime());
        }
    });
    return result;
}

/// Logs a fault on behalf of a component.
void ReportFault(const Component& component, const std::exception& error);

/// The edge of a callback: what `action` throws is logged as a fault of `owner`, and the game goes on.
template <class F>
void Guarded(const Component& owner, F&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ReportFault(owner, error);
    }
}

} // namespace qv
