#pragma once

#include "engine/time/Routine.h"

#include <vector>

namespace qv {

class Component;

/// Keeps the started routines, and resumes them in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(uint64_t id);
    void Stop(uint64_t id);
    void StopAllOf(Component& owner);

    /// Notes what the routine now running waits for.
    void Suspend(std::coroutine_handle<> waiting, const Wait& wait);
    void ResumeDue();
    void ResumeAtEndOfStep();
    /// Frees the frames of ended routines. No routine may be running.
    void Sweep();

private:
    struct Task {
        uint64_t id = 0;
        /// Null once the routine has ended.
        Component* owner = nullptr;
        Routine routine;
        /// The innermost of the routines that await each other.
        std::coroutine_handle<> waiting;
        Wait wait;
        int64_t waitingSince = 0;
        double wakeTime = 0;
    };

    Task* Find(uint64_t id);
    static bool IsDue(const Task& task);
    static void End(Task& task);
    void Resume(size_t index);

    /// Sorted by id. Indices hold until the next Sweep; addresses do not.
    std::vector<Task> tasks;
    size_t running = 0;
    uint64_t lastId = 0;
};

} // namespace qv
