#pragma once

#include "engine/scene/Template.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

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

/// A value of a unit that effects change for a while.
enum class Stat : uint8_t {
    /// The speed of its clips, 1 of its own.
    Clips,
    /// Its agent's look-ahead.
    LookAhead,
    /// Its agent's greatest speed; its own is `moveSpeed`.
    Walk,
    /// `atkSpeed`, the seconds between its attacks.
    AttackGap,
    // Whole numbers from here on.
    Armor,
    Atk,
    AtkMin,
    AtkMax,
};

/// What one effect does to one value: it multiplies it and then adds. A whole value is cut toward zero after that.
struct StatChange {
    Stat stat;
    float factor = 1;
    float add = 0;
};

/// The timed effects on one unit: for each kind at most one timer, and one mark that shows it, and the changes that
/// the effects make to the unit's values. When a timer runs out, its mark goes back to its pool, its changes are
/// undone and then its `end` runs.
///
/// The changes are kept in the order in which they were made, and the values that they change are worked out afresh
/// from the unit's own ones whenever a change comes or goes. So effects may overlap and end in any order, and each end
/// takes away just what its own start did.
class StatusEffects {
public:
    /// Names the changes that are undone together.
    using ChangeId = uint32_t;

    explicit StatusEffects(Unit& affected, Action valuesChanged)
        : unit(affected), onValuesChanged(std::move(valuesChanged))
    {
    }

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

    /// Changes values of the unit for as long as that effect runs, however it ends. Give them before its timer starts.
    void Change(Status status, std::initializer_list<StatChange> changes);
    /// Changes values of the unit until they are undone by the id that this gives.
    ChangeId Change(std::initializer_list<StatChange> changes);
    /// Does nothing for changes that are undone already.
    void Undo(ChangeId id);
    /// Undoes every change, those of running effects too.
    void UndoAll();
    /// The value of `stat` with the changes that are in place, from the unit's own value.
    float Changed(Stat stat, float own) const;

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
    void Add(ChangeId id, std::initializer_list<StatChange> changes);

    struct KeptChange {
        ChangeId id;
        StatChange change;
    };

    Unit& unit;
    Action onValuesChanged;
    Ref<Component> timerHost;
    std::array<Effect, static_cast<size_t>(Status::Count)> effects;
    /// The ids below Status::Count are those of the effects.
    std::vector<KeptChange> changes;
    ChangeId lastId = static_cast<ChangeId>(Status::Count);
};

} // namespace qv
