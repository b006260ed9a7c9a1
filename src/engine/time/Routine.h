#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace qv {

/// What a routine waits for. Made by the functions below and awaited at once: `co_await Seconds(2);`.
struct Wait {
    enum class Kind : uint8_t { NextStep, EndOfStep, Seconds, UnscaledSeconds, Flag };

    Kind kind = Kind::NextStep;
    float seconds = 0;
    const bool* flag = nullptr;

    static bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    static void await_resume() {}
};

inline Wait NextStep()
{
    return {Wait::Kind::NextStep};
}

/// The end of this step; when asked for there, the end of the next one.
inline Wait EndOfStep()
{
    return {Wait::Kind::EndOfStep};
}

/// Game time, and at least one step. Waits that follow each other do not drift.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

inline Wait UnscaledSeconds(float seconds)
{
    return {Wait::Kind::UnscaledSeconds, seconds};
}

/// The first later step in which `flag` is set. The flag must outlive the wait.
inline Wait Until(const bool& flag)
{
    return {Wait::Kind::Flag, 0, &flag};
}

Wait Until(bool&&) = delete;

/// Timed work written as a coroutine. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and never write a coroutine lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited the one now ending.
    struct Return {
        static bool await_ready() noexcept { return false; }
        static std::coroutine_handle<> await_suspend(Frame ending) noexcept { return ending.promise().caller; }
        static void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static Return final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// Frames are recycled: a fight starts routines in nearly every step.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);
    };

    struct Call {
        Frame callee;

        static bool await_ready() { return false; }
        Frame await_suspend(std::coroutine_handle<> caller) const
        {
            callee.promise().caller = caller;
            return callee;
        }
        void await_resume() const
        {
            if (callee.promise().failure)
                std::rethrow_exception(callee.promise().failure);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    /// Runs this routine to its end inside another. It must be named first (`Routine fade = Fade(); co_await fade;`),
    /// because g++ 12 destroys temporaries inside a co_await expression twice.
    Call operator co_await() & { return {frame}; }
    Call operator co_await() && = delete;

private:
    friend class RoutineScheduler;

    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// Names a started routine. An empty handle, and one whose routine has ended in any way, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Ends the routine silently, if it runs. A routine may stop itself; it then ends at its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(uint64_t serial) : id(serial) {}

    uint64_t id = 0;
};

} // namespace qv
