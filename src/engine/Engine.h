#pragma once

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Localization.h"
#include "engine/time/DateTime.h"

namespace qv {

class World;

/// All that a run takes from outside.
struct EngineOptions {
    std::filesystem::path dataFolder;
    /// Searched before the game's own content.
    std::vector<std::filesystem::path> extraContent;
    /// Laid over the settings files.
    Json settings = Json::Object();
    uint64_t seed = 1;
    /// The start of a simulated wall clock; the machine's own without it.
    std::optional<DateTime> now;
    Language language = Language::English;
    int screenWidth = 1280;
    int screenHeight = 720;
};

/// Owns the world, and keeps the services open while it lives. There is one at a time. It needs no window.
class Engine {
public:
    /// Throws when the folder is in use or cannot be made, and on broken settings.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    /// Such as "1.0.0".
    static std::string_view Version();

    /// Web replies, input, the world's step, sound, and the preferences if they have changed.
    void Step();

    /// For a program that stops stepping for a while: tells the world, holds the sound and saves.
    void SetPaused(bool paused);

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    /// Tells the world that the program ends, saves and destroys the world. False when the save failed. The destructor
    /// does this if nobody has.
    bool Quit();

private:
    std::filesystem::path dataFolder;
    FolderLock lock;
    std::unique_ptr<World> world;
    int64_t nextSaveStep = 0;
};

} // namespace qv
