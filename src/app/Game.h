#pragma once

#include "engine/Engine.h"
#include "platform/LocalPlatform.h"

namespace qv {

namespace server {
class StandInServer;
}

/// The whole game on top of the engine, wired the same way for the program, the development tool and the tests. It
/// starts with an empty world and needs no window.
class Game {
public:
    static constexpr std::string_view kFirstScene = "loadingFirst";

    explicit Game(const EngineOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void Start(std::string_view scene = kFirstScene);
    /// When saving begins to fail, it tells the player.
    void Step();
    /// Ends the game as closing the window does. False when the progress could not be saved.
    bool Quit() { return engine.Quit(); }

private:
    Engine engine;
    LocalPlatform platform;
    std::unique_ptr<server::StandInServer> standIn;
    bool savingFailed = false;
};

} // namespace qv
