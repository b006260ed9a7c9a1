/*
 * Reads the command line, builds the game and its window, runs the main loop and turns the outcome
 * into an exit status. The Game is made before the Window, so the window is destroyed first.
 */
#include "app/Game.h"
#include "app/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"

#include <random>

#include <CLI/CLI.hpp>

namespace {

namespace fs = std::filesystem;
using namespace qv;

fs::path DefaultDataFolder()
{
    // A relative path is passed over here, and HOME decides instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "qelvarn";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/qelvarn";
    throw std::runtime_error("HOME is not set; name a folder for the saved game with --data-dir");
}

int Run(int argc, char** argv)
{
    std::string dataFolder;
    bool botTool = false;
    CLI::App cli("Qelvarn, a castle-defence game.", "qelvarn");
    cli.add_option("--data-dir", dataFolder,
                   "The folder of the saved game (default: $XDG_DATA_HOME/qelvarn, or ~/.local/share/qelvarn where "
                   "XDG_DATA_HOME is unset)");
    cli.add_flag("--bot-tool", botTool, "Open the operator's tool that adds bots to the arena");
    cli.add_flag_callback(
        "--debug-log", [] { Log::ShowDebug(true); }, "Also print the developers' debug log");
    cli.set_version_flag("--version", fmt::format("qelvarn {}", Engine::Version()));
    // This macro returns from Run on a bad argument, and also after --help or --version, so no
    // Game is made then.
    CLI11_PARSE(cli, argc, argv);

    // The default folder is looked up only without --data-dir, so a missing HOME does no harm when
    // a folder is named.
    Game game({.dataFolder = dataFolder.empty() ? DefaultDataFolder() : fs::path(dataFolder),
               .seed = std::random_device()(),
               .language = Localization::LanguageOfEnvironment()});
    Window window({.title = "Qelvarn"});
    game.Start(botTool ? "BotTool" : Game::kFirstScene);
    // A sound server can be slow to answer, and the first picture need not wait for it.
    window.Draw();
    Audio::OpenDevice();
    RunMainLoop(game, window);
    // The destructor quits too, but it cannot hand back whether the progress was saved.
    return game.Quit() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qelvarn: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
