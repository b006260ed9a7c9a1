/*
 * Ties the engine, the platform layer and a local server into one object, and puts the static game
 * state back to its start for each new Game. Web requests go to a handler that passes them to that
 * server. After each engine step the saving state is checked.
 */
#include "app/Game.h"

#include "arena/ArenaSession.h"
#include "core/Utils.h"
#include "engine/io/Preferences.h"
#include "engine/net/Web.h"
#include "engine/scene/World.h"
#include "frontend/map/DailyReset.h"
#include "platform/Platform.h"
#include "server/Founders.h"
#include "server/StandInServer.h"
#include "state/GameStatic.h"

namespace qv {

Game::Game(const EngineOptions& options)
    : engine(options), platform(engine.DataFolder(), [](const std::string& message) { Utils::ShowToast(message); }),
      standIn(std::make_unique<server::StandInServer>(engine.DataFolder(), server::MakeFounders))
{
    Web::SetLocalHandler([this](const HttpRequest& request) { return standIn->Handle(request); });
    GameStatic::Reset();
    ArenaSession::Reset();
    DailyReset::ForgetDate();
}

Game::~Game()
{
    // The world goes first: its last words may need any of the other members.
    Quit();
}

void Game::Start(std::string_view scene)
{
    World::Current().LoadSceneNow(scene);
}

void Game::Step()
{
    engine.Step();
    const std::string& failure = Preferences::SaveFailure();
    // The popup appears on the first step with a failure, not on the ones that follow. Once a step
    // finds no failure the flag clears, so a later failure is shown again.
    if (!failure.empty() && !savingFailed) {
        Platform::Current().shell.ShowPopup(Localization::Get("saveFailed.title"),
                                            Localization::Format("saveFailed.message", failure), "Ok");
    }
    savingFailed = !failure.empty();
}

} // namespace qv
