/*
 * Brings the game's services up, steps them and shuts them down. The constructor loads settings
 * and preferences around a new World, Step advances everything once, and Quit saves and takes the
 * world apart. currentEngine allows one engine at a time.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/HugePages.h"
#include "engine/base/Random.h"
#include "engine/io/Content.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/net/Web.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"

namespace qv {
namespace {

constexpr int kStepsBetweenFailedSaves = 5 * Time::kStepsPerSecond;

Engine* currentEngine = nullptr;

std::filesystem::path PreparedFolder(const std::filesystem::path& folder)
{
    // Called from the initialiser list, so a second engine is refused before it touches the folder
    // or the lock.
    if (currentEngine)
        throw std::logic_error("there can be only one engine at a time");
    Files::MakePrivateFolder(folder);
    return std::filesystem::absolute(folder);
}

} // namespace

Engine::Engine(const EngineOptions& options) : dataFolder(PreparedFolder(options.dataFolder)), lock(dataFolder)
{
    std::vector<std::filesystem::path> roots = options.extraContent;
    roots.push_back(Files::ProgramFolder() / "content");
    Content::SetRoots(std::move(roots));
    Settings::Load(dataFolder);
    // Comes after Load, so that the options win over the settings from the data folder.
    Settings::Override(options.settings);
    Localization::SetSystemLanguage(options.language);
    Random::Seed(options.seed);

    Screen::SetWindowSize(Vec2(options.screenWidth, options.screenHeight));
    Screen::BeginScene();
    Input::Reset();

    world = std::make_unique<World>();
    world->betweenScenes = Screen::BeginScene;
    WallClock::Simulate(options.now);
    Preferences::Open(dataFolder);
    // Set last: if anything above throws, no pointer to a half-built engine stays behind.
    currentEngine = this;
}

Engine::~Engine()
{
    // The world goes first, while the web, audio and preferences it may use are still open.
    Quit();
    Web::Close();
    Audio::Close();
    Preferences::Close();
    WallClock::Simulate(std::nullopt);
    currentEngine = nullptr;
}

Engine& Engine::Current()
{
    if (!currentEngine)
        throw std::logic_error("there is no engine");
    return *currentEngine;
}

std::string_view Engine::Version()
{
    return QELVARN_VERSION;
}

void Engine::Step()
{
    Web::Poll();
    Ui::FollowWindow();
    Ui::ProcessInput();
    World::Current().Step();
    AdviseHugePages();
    Audio::Step();
    // Only a failed save sets a delay, of five seconds in steps. After a success the next step
    // calls Save again.
    if (Time::Steps() >= nextSaveStep && !Preferences::Save())
        nextSaveStep = Time::Steps() + kStepsBetweenFailedSaves;
}

void Engine::SetPaused(bool paused)
{
    World::Current().NotifyPause(paused);
    Audio::SetPaused(paused);
    Preferences::Save();
}

bool Engine::Quit()
{
    if (world) {
        world->NotifyQuit();
        // Saved at once, so that nothing that goes wrong while the world is taken apart can cost progress.
        Preferences::Save();
        world.reset();
    }
    // Also stores what changed while the world was taken apart, and its result is what the caller
    // gets. A second Quit does only this.
    return Preferences::Save();
}

} // namespace qv
