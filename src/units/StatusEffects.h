#pragma once

#include "engine/scene/Template.h"

#include <array>

namespace qv {

class Unit;

enum class Status : uint8_t {
    Slow,
    Stun,
    Freeze,
    Rope,
    Lock,
    Silent,
    PushAndSlow,
    PushAndStun,
    Poison,
    ArmorBreaking,
    Hypnotize,
    Mist,
    SpeedUp,
    BuffDragon,
    Wrath,
    IncreaseDamage,
    IncreaseDef,
    LifeSteal,
    Importal,
    RecoverHp,
    RecoverHpOnAttack,
    Count
};

/// The timed effects on one unit: for each kind at most one timer, and one mark that shows it. When a timer runs
/// out, its mark goes back to its pool and then its `end` runs.
class StatusEffects {
public:
    explicit StatusEffects(Unit& affected) : unit(affected) {}

    /// Has the timers run on another component, so that they go on while the unit is inactive.
    void RunTimersOn(Component& other) { timerHost = &other; }

    bool IsRunning(Status status) const { return At(status).timer.IsRunning(); }
    /// The unit is alive and this effect is not running.
    bool Accepts(Status status) const;

    /// Keeps a mark that is already on the unit. Give it before the timer starts, since a first tick may kill.
    void Mark(Status status, Ref<SceneObject> mark) { At(status).mark = mark; }
    /// Takes a mark from its pool and puts it on the unit, `offset` from its feet.
    void Mark(Status status, TemplateRef mark, float scale = 1, Vec2 offset = {});

    void Hold(Status status, float seconds, Action end = {});
    /// Ticks now and then every `interval`, as long as the unit lives.
    void Tick(Status status, float seconds, float interval, Action tick, Action end = {});
    /// Steps now and in every frame in which game time passes, with the progress from 0 to just under 1.
    void Slide(Status status, float seconds, std::function<void(float)> step, Action end = {});

    /// Ends an effect without its `end`, and returns its mark.
    void Stop(Status status);
    /// The same for all effects but `spared`.
    void StopAll(Status spared = Status::Count);
    /// Returns all marks, but lets the timers run on.
    void ReleaseMarks();

private:
    struct Effect {
        RoutineHandle timer;
        Ref<SceneObject> mark;
        /// Tells Start that the first tick, which runs before there is a handle, has stopped the effect.
        bool stopped = false;
    };

    Effect& At(Status status) { return effects[static_cast<size_t>(status)]; }
    const Effect& At(Status status) const { return effects[static_cast<size_t>(status)]; }
    void Start(Status status, Routine timer);
    Routine Holding(Status status, float seconds, Action end);
    Routine Ticking(Status status, float seconds, float interval, Action tick, Action end);
    Routine Sliding(Status status, float seconds, std::function<void(float)> step, Action end);
    void Finish(Status status, const Action& end);
    void Release(Effect& effect);

    Unit& unit;
    Ref<Component> timerHost;
    std::array<Effect, static_cast<size_t>(Status::Count)> effects;
};

} // namespace qv
