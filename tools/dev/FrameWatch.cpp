#include "dev/FrameWatch.h"

#include "app/Game.h"
#include "arena/PVPController.h"
#include "battle/GameManager.h"
#include "dev/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/base/Loads.h"
#include "engine/base/Log.h"
#include "engine/base/Stopwatch.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <ctime>

namespace qv {
namespace {

constexpr double kSlowFrameMs = 1000.0 / Time::kStepsPerSecond;

bool IsFightOn()
{
    if (const auto match = World::Current().FindFirst<PVPController>(); match && match->isEnd)
        return false;
    return GameManager::Instance && !GameManager::IsDecided() && Driver::IsShowing(World::Current().SceneName());
}

} // namespace

FrameWatch::FrameWatch(Window& target) : window(target)
{
    Loads::listener = [this](std::string_view work, std::string_view name) {
        loads.push_back(fmt::format("{} {}", work, name));
    };
}

FrameWatch::~FrameWatch()
{
    Loads::listener = {};
}

void FrameWatch::Step(Game& game)
{
    const Stopwatch stopwatch;
    const std::clock_t processorAtStart = std::clock();
    game.Step();
    const double stepMs = stopwatch.Milliseconds();
    const Window::FrameStats frame = window.Prepare();
    const double processorMs = 1000.0 * static_cast<double>(std::clock() - processorAtStart) / CLOCKS_PER_SEC;

    Audio::RenderStep();

    const bool newScene = std::exchange(drawnScene, Screen::SceneSerial()) != Screen::SceneSerial();
    // By the processor's time too, so that a busy machine's pauses are not reported.
    if (newScene || std::min(stepMs + frame.prepareMs, processorMs) > kSlowFrameMs) {
        Log::Info("{} \"{}\": step {:.0f} ms, frame {:.0f} ms, processor {:.0f} ms, {} pictures{}",
                  newScene ? "scene" : "slow frame in", World::Current().SceneName(), stepMs, frame.prepareMs,
                  processorMs, frame.rasterised, newScene || loads.empty() ? "" : ", " + loads.front());
    }
    if (!loads.empty() && !newScene && IsFightOn()) {
        for (const std::string& load : loads)
            Log::Fault("in the middle of a fight: {}", load);
    }
    loads.clear();
}

} // namespace qv
