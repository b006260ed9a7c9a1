#pragma once

#include "arena/protocol/GameServer.h"
#include "engine/scene/Schema.h"
#include "support/TestGame.h"

namespace qv {

/// Runs a routine to its end.
inline void Complete(TestGame& game, Routine routine)
{
    const Ref<Component> owner = World::Current().CreateObject("Owner")->AddComponent<Component>();
    const RoutineHandle handle = owner->StartRoutine(std::move(routine));
    while (handle.IsRunning())
        game.Steps();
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
