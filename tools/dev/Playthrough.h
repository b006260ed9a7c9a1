#pragma once

#include "app/Game.h"
#include "dev/Driver.h"

namespace qv {

/// How a subcommand starts the game, as its command line says it. Empty texts are options that were not given.
struct StartOptions {
    std::string dataFolder;
    uint64_t seed = 1;
    std::string now;
    std::string language = "en";
    std::string size = "1280x720";
    std::string scene{Game::kFirstScene};
    std::string progressFile;
    /// Whether to watch every frame, with sound mixed for nobody to hear.
    bool frames = false;
};

/// The game, started as the program starts it but on a simulated clock, with a driver to play it.
class Playthrough {
public:
    /// Throws on a malformed option.
    explicit Playthrough(const StartOptions& options);

    Driver& GetDriver() { return driver; }
    /// Quits as closing the window does. Throws when the progress could not be saved.
    void Finish();

private:
    TemporaryFolder temporaryFolder;
    EngineOptions engineOptions;
    Game game;
    Driver driver;
};

} // namespace qv
