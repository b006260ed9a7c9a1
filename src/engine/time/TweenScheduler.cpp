/*
 * Stores tweens and delayed calls in recycled entries and moves them on by one fixed step at a
 * time. Add() appends an entry with a rising id, Advance() runs the entries in that order, and
 * Sweep() later takes out those that have ended. Ending only sets a flag, so callbacks may add,
 * kill or complete tweens while Advance() is walking the list.
 */
#include "engine/time/TweenScheduler.h"

#include "engine/scene/Component.h"

namespace qv {

Tween TweenScheduler::Add(Component& owner, Entity& target, std::function<glm::vec4()> get,
                          std::function<void(glm::vec4)> set, glm::vec4 to, float duration)
{
    if (spare.empty()) {
        Entry* block = blocks.emplace_back(std::make_unique<Entry[]>(kEntriesPerBlock)).get();
        const size_t made = blocks.size() * kEntriesPerBlock;
        // Both lists get room for all entries ever made, so the push in Sweep() needs no
        // allocation.
        entries.reserve(made);
        spare.reserve(made);
        // Pushed backwards, so that the block is handed out from its first entry on.
        for (size_t i = kEntriesPerBlock; i-- > 0;)
            spare.push_back(&block[i]);
    }
    Entry& entry = *entries.emplace_back(spare.back());
    spare.pop_back();
    entry.id = ++lastId;
    entry.owner = &owner;
    entry.nextOfOwner = std::exchange(owner.tweens, &entry);
    if (entry.nextOfOwner)
        entry.nextOfOwner->previousOfOwner = &entry;
    entry.target = target.GetLifetime();
    entry.get = std::move(get);
    entry.set = std::move(set);
    entry.to = to;
    entry.duration = duration;
    entry.madeInStep = Time::Steps();
    return Tween(entry.id);
}

Tween TweenScheduler::AddCall(Component& owner, float delay, float interval, Action action)
{
    // Without a getter or a setter, and with duration 0, the entry completes as soon as its delay
    // is over, unless an interval makes it repeat.
    const Tween call = Add(owner, owner, {}, {}, {}, 0);
    Entry& entry = *entries.back();
    entry.delay = delay;
    entry.interval = interval;
    entry.onComplete = std::move(action);
    return call;
}

TweenScheduler::Entry* TweenScheduler::Find(uint64_t id)
{
    // Relies on the entries being sorted: ids only rise, Add() appends, and Sweep() keeps the
    // order.
    const auto found = std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry->id; });
    return found != entries.end() && (*found)->id == id && (*found)->IsRunning() ? *found : nullptr;
}

void TweenScheduler::KillAllOf(Component& owner)
{
    for (Entry* entry = owner.tweens; entry; entry = entry->nextOfOwner)
        entry->ended = true;
}

void TweenScheduler::Unlink(Entry& entry)
{
    // An entry with no previous one is the head of its owner's list, so the owner must be pointed
    // at the next; an owner that is gone has no head to mend.
    if (entry.nextOfOwner)
        entry.nextOfOwner->previousOfOwner = entry.previousOfOwner;
    if (entry.previousOfOwner)
        entry.previousOfOwner->nextOfOwner = entry.nextOfOwner;
    else if (Component* owner = entry.owner.Get())
        owner->tweens = entry.nextOfOwner;
}

void TweenScheduler::Begin(Entry& entry)
{
    // Called in each step after the delay, but both exchanges let their work happen once. With a
    // speed of 5, going from 0 to 10 gives a duration of 2 s; a speed of 0 gives 0 and ends at
    // once.
    if (!std::exchange(entry.hasFrom, true) && entry.get)
        entry.from = entry.get();
    if (std::exchange(entry.speedBased, false))
        entry.duration = entry.duration > 0 ? glm::distance(entry.from, entry.to) / entry.duration : 0;
}

void TweenScheduler::Complete(Entry& entry)
{
    Begin(entry);
    // Set before the callbacks, so that completing it again from one of them does nothing.
    entry.ended = true;
    if (entry.set)
        entry.set(entry.loopKind == Tween::Loop::Yoyo && entry.loops % 2 == 0 ? entry.from : entry.to);
    if (entry.onComplete && entry.owner)
        entry.onComplete();
}

void TweenScheduler::PrefetchAhead(size_t index, size_t count) const
{
    // The entries were made over the whole battle and lie all over the heap, and a large fight has thousands.
    if (const size_t ahead = index + kLookAhead; ahead < count)
        __builtin_prefetch(entries[ahead]);
}

void TweenScheduler::Advance()
{
    // The count is taken beforehand and entries are reached by index, because a callback may add
    // tweens and make the vector move.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        PrefetchAhead(i, count);
        Entry& entry = *entries[i];
        if (entry.IsRunning() && entry.madeInStep != Time::Steps())
            Guarded(*entry.owner, [&entry] { Advance(entry); });
    }
}

void TweenScheduler::Advance(Entry& entry)
{
    entry.elapsed += entry.unscaled ? Time::kStep : Time::Delta();
    // The tolerance keeps rounding from costing a step: a delay of 0.5 s is over in step 30, not
    // 31.
    const double time = entry.elapsed - entry.delay;
    if (time < -kTimeTolerance)
        return;
    if (entry.interval > 0) {
        // Keeps the remainder instead of starting from 0, so repeated calls do not drift.
        entry.elapsed -= entry.interval;
        entry.onComplete();
        return;
    }
    Begin(entry);
    const bool isOver = entry.loops != Tween::kForever && time + kTimeTolerance >= double{entry.duration} * entry.loops;
    if (isOver || entry.duration <= 0) {
        Complete(entry);
        return;
    }
    double round = 0;
    // With a duration of 0.5 and a time of 1.2, two rounds are done and progress is 0.4. Yoyo runs
    // the odd rounds backwards.
    auto progress = static_cast<float>(std::modf(std::max(time, 0.0) / entry.duration, &round));
    if (entry.loopKind == Tween::Loop::Yoyo && std::fmod(round, 2) == 1)
        progress = 1 - progress;
    entry.set(entry.from + (entry.to - entry.from) * Eased(entry.ease, progress));
}

void TweenScheduler::Sweep()
{
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        PrefetchAhead(i, count);
        Entry*& entry = entries[i];
        if (!entry->IsRunning()) {
            // Must come before the reset, which clears the links it reads.
            Unlink(*entry);
            *entry = {};
            spare.push_back(std::exchange(entry, nullptr));
        }
    }
    std::erase(entries, nullptr);
}

} // namespace qv
