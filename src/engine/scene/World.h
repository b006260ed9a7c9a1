#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace qv {

class RoutineScheduler;
class TweenScheduler;

/// All objects of the running game, and the step that moves them on. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// In this order: fixed updates, trigger contacts, updates, routines, delayed calls and tweens, animators and
    /// agents, late updates, routines waiting for the end of the step, a pending scene load, freeing the destroyed.
    /// Components that are waiting to start do so between any two of these.
    void Step();

    /// Asks for "scenes/<name>" at the end of this step. Throws DataError when there is no such scene.
    void LoadScene(std::string_view name);
    /// The same at once; only between steps.
    void LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return sceneName; }
    bool IsLoadPending() const { return pendingScene.has_value(); }
    /// Is called during each load, when the old scene is gone and nothing of the new one exists.
    Action betweenScenes;

    /// An empty, active object.
    Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});
    const std::vector<SceneObject*>& Roots() const { return roots; }
    /// The first active object with that tag.
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    /// The first active object of that name.
    Ref<SceneObject> FindNamed(std::string_view name) const;
    /// Every `T` on an active object. It walks the whole scene, so keep the result.
    template <class T>
    std::vector<Ref<T>> FindAll() const
    {
        std::vector<Ref<T>> found;
        VisitActive([&found](SceneObject& object) {
            if (Ref<T> component = object.GetComponent<T>())
                found.push_back(component);
        });
        return found;
    }
    template <class T>
    Ref<T> FindFirst() const
    {
        const auto all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    void VisitActive(const std::function<void(SceneObject&)>& visitor) const;

    void NotifyScreenResized();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    RoutineScheduler& Routines() { return *routines; }
    TweenScheduler& Tweens() { return *tweens; }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneObject;

    /// An object that is not active yet, whatever its own switch says; Awaken makes it so.
    SceneObject& CreateDormant(std::string name, SceneObject* parent);
    static void Awaken(SceneObject& object) { object.UpdateActivity(); }
    static void SetActiveSelf(SceneObject& dormant, bool value) { dormant.activeSelf = value; }

    void RunStarts();
    uint32_t TakePhaseSlot();
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& hook);
    void DestroyRoots(bool alsoKept);
    void FreeDestroyed();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<Ref<Component>> waitingToStart;
    /// The members of a phase in the order of their starts. Members stay while they are not live, since they keep
    /// their place; one that leaves the phase leaves a gap, and the gaps are closed once they are a good part of the
    /// list.
    struct PhaseList {
        std::vector<Component*> members;
        /// Beside each member: whether the phase has to call it, which it must while the member is live or has
        /// just left the phase. The walk reads these alone past the many pooled copies that wait unused.
        std::vector<uint8_t> due;
        size_t gaps = 0;
    };
    /// Where a phase slot's member sits in each phase's list.
    using PhasePlaces = std::array<uint32_t, Component::PhaseCount>;

    void PublishDue(uint32_t slot, uint8_t phasesDue);
    void LeavePhase(Component::Phase phase, uint32_t slot);
    void CloseGaps(Component::Phase phase);

    std::array<PhaseList, Component::PhaseCount> phases;
    /// By phase slot.
    std::vector<PhasePlaces> phasePlaces;
    std::vector<uint32_t> freePhaseSlots;
    static constexpr uint8_t kEveryPhase = (1U << Component::PhaseCount) - 1;
    static constexpr uint32_t kNoPlace = UINT32_MAX;
    bool anyDestroyed = false;

    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenScheduler> tweens;

    std::string sceneName;
    std::optional<std::string> pendingScene;
};

} // namespace qv
