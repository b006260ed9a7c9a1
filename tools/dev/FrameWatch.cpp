/*
 * Times each step of the game together with the preparation of its frame. A listener notes what is
 * loaded between two frames; after the frame, Step logs a new scene or a slow frame, reports loads
 * during a fight as faults, and empties the list for the next one.
 */
#include "dev/FrameWatch.h"

#include "app/Game.h"
#include "arena/PVPController.h"
#include "battle/GameManager.h"
#include "dev/Driver.h"
#include "dev/ProcessorTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Loads.h"
#include "engine/base/Log.h"
#include "engine/base/Stopwatch.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <fstream>

#include <unistd.h>

namespace qv {
namespace {

// The length of one step: at 60 steps a second it would be 16.7 ms.
constexpr double kSlowFrameMs = 1000.0 / Time::kStepsPerSecond;

long ResidentMebibytes()
{
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages, and the shift turns bytes into MiB: 25600 pages of 4096 bytes are
    // 100 MiB.
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

bool IsFightOn()
{
    if (const auto match = World::Current().FindFirst<PVPController>(); match && match->isEnd)
        return false;
    return GameManager::Instance && !GameManager::IsDecided() && Driver::IsShowing(World::Current().SceneName());
}

} // namespace

FrameWatch::FrameWatch(Window& target) : window(target)
{
    // The listener holds `this`, which is why the class cannot be copied and the destructor must
    // clear it.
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
    const double threadBefore = ProcessorMs();
    const double processBefore = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID);
    game.Step();
    const int pictures = window.Prepare().rasterised;
    // Slowness is judged by processor time and not by the clock, so waiting does not make a frame
    // slow.
    const double threadMs = ProcessorMs() - threadBefore;

    // The exchange stores the present serial and returns the last one. The first frame of a scene
    // is logged however quick it was, and its loads are no fault.
    const bool newScene = std::exchange(drawnScene, Screen::SceneSerial()) != Screen::SceneSerial();
    if (newScene || threadMs > kSlowFrameMs) {
        Log::Info("{} \"{}\": {:.0f} ms (main thread {:.0f}, all threads {:.0f}), {} pictures, {} MiB resident{}",
                  newScene ? "scene" : "slow frame in", World::Current().SceneName(), stopwatch.Milliseconds(),
                  threadMs, ProcessorMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore, pictures, ResidentMebibytes(),
                  newScene || loads.empty() ? "" : ", " + loads.front());
    }
    if (!loads.empty() && !newScene && IsFightOn()) {
        for (const std::string& load : loads)
            Log::Fault("in the middle of a fight: {}", load);
    }
    loads.clear();
    Audio::RenderStep();
}

} // namespace qv
