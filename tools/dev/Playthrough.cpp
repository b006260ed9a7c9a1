/*
 * Sets up a whole game from the start options, with a driver to play it, and saves when finished.
 * The options are checked and turned into engine options before the game is built, and a bad one
 * throws. The constructor then starts the game at the wanted scene and lays the given progress
 * file over the progress.
 */
#include "dev/Playthrough.h"

#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Parse.h"
#include "state/UserSaveData.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kLargestScreenSide = 8192;

int ScreenSide(std::string_view digits)
{
    // What is not a number becomes 0 and is refused like any other size out of range.
    const int side = ParseInt(digits).value_or(0);
    if (side < 1 || side > kLargestScreenSide)
        throw std::runtime_error("--size takes a width and a height, such as 1280x720");
    return side;
}

EngineOptions ForEngine(const StartOptions& options, const std::filesystem::path& temporaryFolder)
{
    const std::optional<DateTime> now = options.now.empty() ? WallClock::Now() : DateTime::Parse(options.now);
    if (!now)
        throw std::runtime_error("--now takes a date and time, such as 2030-03-14T09:00:00");
    const std::string_view size = options.size;
    // In "1280x720" the cross is at 4. Without one the height is read from an empty text and
    // refused.
    const size_t cross = size.find('x');
    return {.dataFolder = options.dataFolder.empty() ? temporaryFolder : std::filesystem::path(options.dataFolder),
            .extraContent = {Files::ProgramFolder() / "test-content"},
            .seed = options.seed,
            .now = now,
            .language = options.language == "vi" ? Language::Vietnamese : Language::English,
            .screenWidth = ScreenSide(size.substr(0, cross)),
            .screenHeight = ScreenSide(cross == std::string_view::npos ? "" : size.substr(cross + 1))};
}

void AmendProgress(const std::string& file)
{
    if (file.empty())
        return;
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error(fmt::format("there is no file {}", file));
    UserSaveData::Amend(Json::Parse(*text, file));
}

} // namespace

// The options read the path of temporaryFolder, so that member must be declared before
// engineOptions: members are initialised in the order of their declaration.
Playthrough::Playthrough(const StartOptions& options)
    : engineOptions(ForEngine(options, temporaryFolder.Path())), game(engineOptions),
      driver(game, {engineOptions.screenWidth, engineOptions.screenHeight})
{
    if (options.frames) {
        driver.WatchFrames();
        Audio::OpenLoopback();
        // As the title would have, for a run that skips it.
        SoundManager::Init();
    }
    // The first scene loads the progress; any other expects to find it there.
    const bool loadsProgress = options.scene == Game::kFirstScene;
    if (loadsProgress)
        game.Start();
    // Must come after the first scene has loaded the progress, which would otherwise replace the
    // amendments, but before any other scene starts and reads them.
    AmendProgress(options.progressFile);
    if (!loadsProgress)
        game.Start(options.scene);
}

void Playthrough::Finish()
{
    if (!game.Quit())
        throw std::runtime_error("the progress could not be saved");
}

} // namespace qv
