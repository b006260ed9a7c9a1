#include "support/TestGame.h"

#include "engine/io/Expansion.h"
#include "engine/scene/Schema.h"

#include <deque>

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
        options.dataFolder = folder.Path();
    game.emplace(options);
}

Ref<SceneObject> TestGame::Make(std::string_view json, Ref<SceneObject> parent)
{
    // Templates point into their documents for good.
    static std::deque<Json> documents;
    return Instantiate(Read<TemplateRef>(documents.emplace_back(Json::Parse(json, "test"))), parent);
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
    for (int left = RoundToInt(limit * Time::kStepsPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        game->Step();
    }
    return true;
}

void TestGame::Restart(TimeSpan pause)
{
    options.now = WallClock::Now() + pause;
    game.reset();
    game.emplace(options);
}

} // namespace qv
