#include "app/MainLoop.h"

#include "app/Game.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <csignal>
#include <thread>

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStepLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kStepsPerSecond;
/// A machine that falls further behind than this slows the game down.
constexpr int kMostStepsPerFrame = 6;
/// A step may run this early, so that a display at the same rate gets exactly one in every frame.
constexpr Clock::duration kLeeway = kStepLength / 4;
constexpr int kMinimizedWaitMilliseconds = 250;

volatile std::sig_atomic_t toldToEnd = 0;

void HandleSignals()
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { toldToEnd = 1; });
    // These two become failed writes, which are reported.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

void RunMainLoop(Game& game, Window& window)
{
    HandleSignals();
    Clock::time_point nextStep = Clock::now();
    while (!toldToEnd) {
        const Window::Events events = window.Poll(window.IsMinimized() ? kMinimizedWaitMilliseconds : 0);
        if (events.closed)
            return;
        if (events.focused)
            World::Current().NotifyFocus(*events.focused);
        if (events.minimized)
            Engine::Current().SetPaused(*events.minimized);
        if (window.IsMinimized()) {
            nextStep = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        nextStep = std::max(nextStep, now - (kMostStepsPerFrame - 1) * kStepLength);
        const int scene = Screen::SceneSerial();
        for (; nextStep <= now + kLeeway; nextStep += kStepLength)
            game.Step();
        window.Draw();
        // The time that a scene took to load is not made up for.
        if (scene != Screen::SceneSerial())
            nextStep = Clock::now();
        if (nextStep > Clock::now() + kLeeway)
            std::this_thread::sleep_until(nextStep);
    }
}

} // namespace qv
