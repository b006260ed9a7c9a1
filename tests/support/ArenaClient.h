#pragma once

#include "arena/protocol/GameServer.h"
#include "engine/scene/Schema.h"
#include "support/TestGame.h"

#include <chrono>

namespace qv {

/// Steps until `done` holds. Every request ends within its time-out, so a wait far beyond that by the clock throws
/// rather than hanging the test. Steps are no measure of it: on a busy machine a server can take a million steps of an
/// empty world to answer.
inline void StepUntil(TestGame& game, const std::function<bool()>& done)
{
    constexpr auto kLongestWait = std::chrono::seconds(120);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (int steps = 0; !done(); ++steps) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("still waiting after {} steps", steps));
        game.Steps();
    }
}

/// Runs a routine to its end.
inline void Complete(TestGame& game, Routine routine)
{
    const Ref<Component> owner = World::Current().CreateObject("Owner")->AddComponent<Component>();
    const RoutineHandle handle = owner->StartRoutine(std::move(routine));
    StepUntil(game, [&handle] { return !handle.IsRunning(); });
}

template <class T>
Routine Receive(Exchange<T>& exchange)
{
    co_await exchange;
}

template <class T>
Reply<T> Ask(TestGame& game, Exchange<T> exchange)
{
    Complete(game, Receive(exchange));
    return exchange;
}

/// A player with the starter team, named after the id.
inline ArenaRegistration Entrant(const std::string& id)
{
    return {id,
            "King " + id,
            "http://pictures.example/a.png",
            "UA",
            120,
            UserSavePVPData::Capture(),
            {{{90001}}, {{61001}}}};
}

} // namespace qv
