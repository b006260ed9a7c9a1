#pragma once

#include "app/Game.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace qv {

/// A game without a window, in a temporary folder unless the options name one, on a simulated clock, with tests/content
/// laid over the content. Its world is empty until a scene is loaded or objects are made.
class TestGame {
public:
    /// Seed 1, English, 2030-03-14 at 09:00.
    static EngineOptions DefaultOptions();

    explicit TestGame(EngineOptions options = DefaultOptions());

    void LoadScene(std::string_view scene) { game->Start(scene); }
    /// A copy of a template written in place, as in content.
    static Ref<SceneObject> Make(std::string_view json, Ref<SceneObject> parent = {});
    template <class T>
    static Ref<T> Make(std::string_view json, Ref<SceneObject> parent = {})
    {
        return Make(json, parent)->GetComponentInChildren<T>();
    }

    void Steps(int count = 1);
    void Seconds(float seconds);
    /// Steps until `condition` holds; false when it still does not after `limit` seconds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float limit = 30);

    /// Quits, and starts again with an empty world on the same folder, `pause` later by the wall clock.
    void Restart(TimeSpan pause = {});

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    Game& GetGame() { return *game; }

private:
    /// Made only when the options name no folder, so that a forked game that is killed leaves nothing behind.
    std::optional<TemporaryFolder> folder;
    EngineOptions options;
    std::optional<Game> game;
};

} // namespace qv
