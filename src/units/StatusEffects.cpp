/*
 * Runs the timed effects on a unit as routines and keeps the value changes that go with them.
 * Hold, Tick and Slide each pass a routine to Start, which stores its handle. A routine that runs
 * its course ends in Finish, which clears the handle, releases the mark, undoes the changes and
 * then calls the end action; Stop cleans up likewise but leaves that action out. Changed replays
 * the kept changes over the unit's own value.
 */
#include "units/StatusEffects.h"

#include "core/CoroutineUtils.h"
#include "core/PoolManager.h"
#include "engine/base/Math.h"
#include "units/Unit.h"

namespace qv {
namespace {

bool IsWhole(Stat stat)
{
    // Relies on the order of Stat: a value listed before Armor keeps its fraction, and one from
    // Armor on is cut to a whole number.
    return stat >= Stat::Armor;
}

} // namespace

bool StatusEffects::Accepts(Status status) const
{
    return !unit.isDead && !IsRunning(status);
}

void StatusEffects::Mark(Status status, TemplateRef mark, float scale, Vec2 offset)
{
    const Ref<SceneObject> placed = PoolManager::instance()->ReuseObject(mark, unit.Position() + Vec3(offset, 0));
    placed->SetParent(&unit.Object());
    placed->SetLocalScale(Vec2(scale));
    Mark(status, placed);
}

void StatusEffects::Hold(Status status, float seconds, Action end)
{
    Start(status, Holding(status, seconds, std::move(end)));
}

void StatusEffects::Tick(Status status, float seconds, float interval, Action tick, Action end)
{
    Start(status, Ticking(status, seconds, interval, std::move(tick), std::move(end)));
}

void StatusEffects::Slide(Status status, float seconds, std::function<void(float)> step, Action end)
{
    Start(status, Sliding(status, seconds, std::move(step), std::move(end)));
}

void StatusEffects::Stop(Status status)
{
    Effect& effect = At(status);
    std::exchange(effect.timer, {}).Stop();
    effect.stopped = true;
    Release(effect);
    Undo(static_cast<ChangeId>(status));
}

void StatusEffects::StopAll(Status spared)
{
    for (size_t index = 0; index < effects.size(); ++index) {
        if (const auto status = static_cast<Status>(index); status != spared)
            Stop(status);
    }
}

void StatusEffects::ReleaseMarks()
{
    for (Effect& effect : effects)
        Release(effect);
}

void StatusEffects::Change(Status status, std::initializer_list<StatChange> made)
{
    Add(static_cast<ChangeId>(status), made);
}

StatusEffects::ChangeId StatusEffects::Change(std::initializer_list<StatChange> made)
{
    // Counting starts above Status::Count, which is 21, so the first id is 22 and cannot clash
    // with that of a status.
    Add(++lastId, made);
    return lastId;
}

void StatusEffects::Add(ChangeId id, std::initializer_list<StatChange> made)
{
    for (const StatChange& change : made)
        changes.push_back({id, change});
    onValuesChanged();
}

void StatusEffects::Undo(ChangeId id)
{
    // Finish and Stop call this for effects without changes too, so the values are worked out
    // again only if something was removed.
    if (std::erase_if(changes, [id](const KeptChange& kept) { return kept.id == id; }) > 0)
        onValuesChanged();
}

void StatusEffects::UndoAll()
{
    changes.clear();
    onValuesChanged();
}

float StatusEffects::Changed(Stat stat, float own) const
{
    float value = own;
    for (const auto& [id, change] : changes) {
        if (change.stat != stat)
            continue;
        value = value * change.factor + change.add;
        // Cut after each change, not once at the end, so order matters: an own armor of 15 halved
        // gives 7, and 10 more gives 17, while adding first gives 25 and then 12.
        if (IsWhole(stat))
            value = static_cast<float>(TruncateToInt(value));
    }
    return value;
}

void StatusEffects::Start(Status status, Routine timer)
{
    Effect& effect = At(status);
    // Cleared before the routine starts, because its first step runs inside StartRoutine and may
    // call Stop while the new handle is not yet stored.
    effect.stopped = false;
    Component& host = timerHost ? *timerHost : unit;
    effect.timer = host.StartRoutine(std::move(timer));
    if (effect.stopped)
        effect.timer.Stop();
}

Routine StatusEffects::Holding(Status status, float seconds, Action end)
{
    // A time of 0 or less skips the wait, so the effect finishes before Hold returns.
    if (seconds > 0)
        co_await Seconds(seconds);
    Finish(status, end);
}

Routine StatusEffects::Ticking(Status status, float seconds, float interval, Action tick, Action end)
{
    Routine ticks = CoroutineUtils::Blink(seconds, interval, [this, &tick](bool) {
        // A death between ticks only silences them; unless the effect is stopped, the routine runs
        // on to Finish.
        if (!unit.isDead)
            tick();
    });
    co_await ticks;
    Finish(status, end);
}

Routine StatusEffects::Sliding(Status status, float seconds, std::function<void(float)> step, Action end)
{
    Routine steps = CoroutineUtils::Lerp(seconds, 0.0f, 1.0f, [&step](float progress) {
        // Skips frames in which game time stands still, so a paused game does not go on pushing
        // the unit.
        if (Time::Delta() > 0)
            step(progress);
    });
    co_await steps;
    Finish(status, end);
}

void StatusEffects::Finish(Status status, const Action& end)
{
    Effect& effect = At(status);
    effect.timer = {};
    Release(effect);
    Undo(static_cast<ChangeId>(status));
    // Comes last, so the action finds the effect's changes undone and its handle cleared, and can
    // start the same effect anew.
    if (end)
        end();
}

void StatusEffects::Release(Effect& effect)
{
    // A mark that has ended itself may be on another unit by now.
    const Ref<SceneObject> mark = std::exchange(effect.mark, {});
    if (!mark || mark->GetComponentInParent<Unit>().Get() != &unit)
        return;
    if (const auto reusable = mark->GetComponent<IReusable>())
        reusable->Destroy();
    else
        mark->SetActive(false);
}

} // namespace qv
