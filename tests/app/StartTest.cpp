/*
 * Checks what a player meets at the start: a quiet log on the way to the map, debug lines on
 * standard error only on request, and a window that fits its screen. The log tests swap the
 * process-wide log sink and put the former one back. The window test runs on virtual displays
 * chosen through environment variables.
 */
#include "dev/Driver.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/ScopedEnvironment.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qv {
namespace {

/// Collects what the log would show a player: everything but the debug lines.
class ShownLog {
public:
    ShownLog()
    {
        // Messages end in the two lists and are not passed on to the former sink, which the
        // destructor puts back.
        previous = Log::SetSink([this](Log::Level level, std::string_view message) {
            (level == Log::Level::Debug ? debug : shown).emplace_back(message);
        });
    }
    // The sink holds this object's address and the destructor restores the former sink, so there
    // must be just one owner.
    ShownLog(const ShownLog&) = delete;
    ShownLog& operator=(const ShownLog&) = delete;
    ~ShownLog() { Log::SetSink(std::move(previous)); }

    std::vector<std::string> shown;
    std::vector<std::string> debug;

private:
    Log::Sink previous;
};

TEST(StartTest, ANewGameReachesTheMapWithoutALineForThePlayer)
{
    TestGame game;
    // Made after the game, so what the game logs while it is set up is not collected, and
    // destroyed before it.
    const ShownLog log;
    Driver hands(game.GetGame());
    game.LoadScene(Game::kFirstScene);
    hands.UntilScene("menu");
    hands.Press({"OnClickStart", {}, {}});
    hands.UntilScene("map");
    hands.Wait(3);
    EXPECT_THAT(log.shown, testing::IsEmpty());
    // The stand-ins and the upload still tell developers what they did.
    EXPECT_THAT(log.debug, testing::IsSupersetOf({"sign-in", "analytics: start on local"}));
    EXPECT_THAT(log.debug, testing::Contains(testing::StartsWith("Upload data")));
}

TEST(StartTest, DebugLinesReachStandardErrorOnlyWhenAskedFor)
{
    // With an empty sink the lines go to standard error, where they can be captured.
    const Log::Sink previous = Log::SetSink({});
    const auto printed = [](bool asked) {
        Log::ShowDebug(asked);
        testing::internal::CaptureStderr();
        Log::Debug("a remark");
        Log::Info("a notice");
        // Switched off again, so that no later test inherits debug output.
        Log::ShowDebug(false);
        return testing::internal::GetCapturedStderr();
    };
    const std::string quiet = printed(false);
    const std::string talkative = printed(true);
    Log::SetSink(previous);
    EXPECT_EQ(quiet, "[info] a notice\n");
    EXPECT_EQ(talkative, "[debug] a remark\n[info] a notice\n");
}

TEST(StartTest, TheWindowOpensWithinItsScreenAtTheLargestWideSizeThatFits)
{
#if defined(__SANITIZE_ADDRESS__)
    // The window loads the system's GL driver and unloads it when it closes, after which the leak checker can no
    // longer tell whose the driver's allocations were.
    const __lsan::ScopedDisabler driverAllocations;
#endif
    // Each placement is a centred 16:9 area: 960x640 gives 960x540 with (640 - 540) / 2 = 50 above
    // and below, and 1920x1200 gives 1280x720 with 320 at the sides and 240 above and below.
    const struct {
        const char* screen;
        Rect placement;
    } cases[]{
        {"960x640", {{0, 50}, {960, 590}}},
        {"1280x720", {{0, 0}, {1280, 720}}},
        {"1920x1200", {{320, 240}, {1600, 960}}},
    };
    for (const auto& [screen, placement] : cases) {
        const VirtualDisplay display(screen);
        // Set before the window is made. Destruction runs the other way round, so the window
        // closes while its display still exists.
        const ScopedEnvironment variable("DISPLAY", display.Name());
        const ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
        const Window window({.title = "test"});
        EXPECT_EQ(window.Placement().min, placement.min) << screen;
        EXPECT_EQ(window.Placement().max, placement.max) << screen;
    }
}

} // namespace
} // namespace qv
