/*
 * Owns one running game and drives it step by step on behalf of a test. The options are kept with
 * the folder filled in, so that a restart finds the same saved data.
 */
#include "support/TestGame.h"

#include "engine/scene/Schema.h"

namespace qv {

EngineOptions TestGame::DefaultOptions()
{
    EngineOptions options;
    options.extraContent = {Files::ProgramFolder() / "test-content"};
    options.now = DateTime(2030, 3, 14, 9);
    return options;
}

TestGame::TestGame(EngineOptions startOptions) : options(std::move(startOptions))
{
    if (options.dataFolder.empty())
        options.dataFolder = folder.emplace().Path();
    game.emplace(options);
}

Ref<SceneObject> TestGame::Make(std::string_view json, Ref<SceneObject> parent)
{
    return Instantiate(Read<TemplateRef>(Content::Adopt(json)), parent);
}

void TestGame::Steps(int count)
{
    for (int i = 0; i < count; ++i)
        game->Step();
}

void TestGame::Seconds(float seconds)
{
    Steps(RoundToInt(seconds * Time::kStepsPerSecond));
}

bool TestGame::Until(const std::function<bool()>& condition, float limit)
{
    // The condition is checked before each step and once after the last: a limit worth 2 steps
    // gives 3 checks.
    for (int left = RoundToInt(limit * Time::kStepsPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        game->Step();
    }
    return true;
}

void TestGame::Restart(TimeSpan pause)
{
    // Read while the old game still runs, whose clock the new one continues.
    options.now = WallClock::Now() + pause;
    game.reset();
    game.emplace(options);
}

} // namespace qv
