/*
 * Runs coroutines as tasks that belong to components. Start runs a routine up to its first wait;
 * each wait calls Suspend, which records in the running task what to resume and when, and the two
 * resume passes pick up the tasks that are due. Ending a task merely clears its owner, and Sweep
 * frees the frame later.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/scene/World.h"

#include <memory_resource>

namespace qv {
namespace {

std::pmr::memory_resource& FrameMemory()
{
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();
#else
    // This pool does no locking, so frames must be created and freed on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

double Clock(Wait::Kind kind)
{
    return kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
}

} // namespace

void* Routine::promise_type::operator new(size_t size)
{
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, size_t size)
{
    FrameMemory().deallocate(memory, size);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const
{
    World::Current().Routines().Suspend(waiting, *this);
}

bool RoutineHandle::IsRunning() const
{
    return id != 0 && World::Current().Routines().IsRunning(id);
}

void RoutineHandle::Stop() const
{
    if (id != 0)
        World::Current().Routines().Stop(id);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    if (!routine.frame)
        return {};
    // Rising ids keep the list sorted, which the binary search in Find needs.
    const RoutineHandle handle(++lastId);
    const Routine::Frame frame = routine.frame;
    tasks.push_back({.id = handle.id, .owner = &owner, .routine = std::move(routine), .waiting = frame});
    ++owner.routineCount;
    Resume(tasks.size() - 1);
    return handle;
}

RoutineScheduler::Task* RoutineScheduler::Find(uint64_t id)
{
    const auto task = std::ranges::lower_bound(tasks, id, {}, &Task::id);
    return task != tasks.end() && task->id == id && task->owner ? &*task : nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id)
{
    return Find(id) != nullptr;
}

void RoutineScheduler::Stop(uint64_t id)
{
    if (Task* task = Find(id))
        End(*task);
}

void RoutineScheduler::StopAllOf(Component& owner)
{
    // Needs no end check as long as routineCount equals the owner's unfinished tasks; Start and
    // End keep it so.
    for (auto task = tasks.begin(); owner.routineCount > 0; ++task) {
        if (task->owner == &owner)
            End(*task);
    }
}

// The frame stays, because a routine that stops itself is still running in it. A second call
// changes nothing, so the count drops once.
void RoutineScheduler::End(Task& task)
{
    if (task.owner)
        --std::exchange(task.owner, nullptr)->routineCount;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> waiting, const Wait& wait)
{
    Task& task = tasks[running];
    if (wait.kind == Wait::Kind::Seconds || wait.kind == Wait::Kind::UnscaledSeconds) {
        // A wait that follows another counts from when that one was due, not from the step that noticed it. That
        // step may be longer on the scaled clock.
        const double now = Clock(wait.kind);
        const double stepLength = wait.kind == Wait::Kind::Seconds ? std::max(Time::Delta(), Time::kStep) : Time::kStep;
        // Must be worked out before task.wait is overwritten. With steps of 0.02, a wait due at
        // 1.05 and noticed at 1.06 makes a following Seconds(0.1) due at 1.15, not 1.16.
        const bool follows = task.wait.kind == wait.kind && now - task.wakeTime < stepLength;
        task.wakeTime = (follows ? task.wakeTime : now) + wait.seconds;
    }
    task.waiting = waiting;
    task.wait = wait;
    task.waitingSince = Time::Steps();
}

bool RoutineScheduler::IsDue(const Task& task)
{
    // Checking the owner first also means that the flag of a stopped routine is no longer read.
    if (!task.owner || task.waitingSince == Time::Steps())
        return false;
    switch (task.wait.kind) {
    case Wait::Kind::NextStep:
        return true;
    case Wait::Kind::EndOfStep:
        return false;
    case Wait::Kind::Flag:
        return *task.wait.flag;
    default:
        return Clock(task.wait.kind) + kTimeTolerance >= task.wakeTime;
    }
}

void RoutineScheduler::ResumeDue()
{
    // The count is fixed up front: routines started during the walk have already run to their
    // first wait.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (IsDue(tasks[i]))
            Resume(i);
    }
}

void RoutineScheduler::ResumeAtEndOfStep()
{
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i].owner && tasks[i].wait.kind == Wait::Kind::EndOfStep)
            Resume(i);
    }
}

void RoutineScheduler::Resume(size_t index)
{
    const Component& owner = *tasks[index].owner;
    // A routine may start another, which nests this call; the outer index must be back before the
    // outer routine waits.
    const size_t outer = std::exchange(running, index);
    tasks[index].waiting.resume();
    running = outer;

    // Looked up again by index, since the list may have grown and moved. This is the outermost
    // frame, so it is not done while an awaited routine still waits.
    const Routine::Frame frame = tasks[index].routine.frame;
    if (!frame.done())
        return;
    End(tasks[index]);
    if (const std::exception_ptr failure = frame.promise().failure)
        Guarded(owner, [&failure] { std::rethrow_exception(failure); });
}

void RoutineScheduler::Sweep()
{
    // Freeing a frame runs the destructors of its locals, which may stop routines: the list must be whole then.
    for (size_t i = 0; i < tasks.size(); ++i) {
        // The size and owner are read afresh each time, so a later task stopped by these
        // destructors is freed in the same pass.
        if (!tasks[i].owner)
            const Routine ended = std::move(tasks[i].routine);
    }
    // Tests the frame, not the owner: an earlier task stopped during the loop still holds its
    // frame and stays for the next Sweep.
    std::erase_if(tasks, [](const Task& task) { return !task.routine.frame; });
}

} // namespace qv
