/*
 * Tests the title scene through a game of its own in each test. One test presses the two sound
 * switches and the start button and checks the settings, the marks and what can still be pressed.
 * The other checks that loading the scene fills two empty timers with local time and leaves a
 * filled one alone.
 */
#include "core/SoundManager.h"
#include "dev/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "support/ScopedEnvironment.h"
#include "support/TestGame.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace qv {
namespace {

using std::chrono::minutes;

/// The machine's clock, read in a zone seven hours east of universal time, while it lives.
class EasternClock {
public:
    // The member `zone` is set up before this body runs, so tzset already sees the new TZ.
    EasternClock() { tzset(); }
    EasternClock(const EasternClock&) = delete;
    EasternClock& operator=(const EasternClock&) = delete;
    ~EasternClock()
    {
        // A member would otherwise outlive this body, and tzset would read the zone that is about
        // to go. The optional lets it end early.
        zone.reset();
        tzset();
    }

private:
    // POSIX counts hours west of Greenwich as positive, so -7 means seven hours east.
    std::optional<ScopedEnvironment> zone{std::in_place, "TZ", "XST-7"};
};

TEST(Title, ItsSwitchesMarkWhatIsOffAndTheCurtainTakesEveryPressAtOnce)
{
    TestGame game;
    Driver player(game.GetGame());
    game.LoadScene("menu");
    player.UntilScene("menu");
    const auto isMarkedOff = [](std::string_view channel) {
        return World::Current().FindNamed(channel)->Find("Off")->IsActive();
    };
    // The first round turns both channels off, the second turns them on again.
    for (int press = 1; press <= 2; ++press) {
        player.Press({"OnClickMusic", {}, {}});
        player.Press({"OnClickSound", {}, {}});
        const bool off = press == 1;
        EXPECT_EQ(SoundManager::IsMusic(), !off);
        EXPECT_EQ(SoundManager::IsSound(), !off);
        EXPECT_EQ(isMarkedOff("Music"), off);
        EXPECT_EQ(isMarkedOff("Sound"), off);
    }

    const Ref<Button> start = Driver::FindButtons({"OnClickStart", {}, {}}).at(0);
    player.Press(start);
    EXPECT_FALSE(Driver::ReachablePoint(*start)) << "a second press would start a second curtain";
    EXPECT_FALSE(Driver::ReachablePoint(*Driver::FindButtons({"OnClickLogin", {}, {}}).at(0)));
    player.UntilScene("map");
}

TEST(Title, StartsTheChestsFirstWaitsOnTheLocalClock)
{
    const EasternClock zone;
    EngineOptions options = TestGame::DefaultOptions();
    // Without a fixed time the game follows the machine's clock, which is what this test is about.
    options.now.reset();
    TestGame game(options);
    Driver player(game.GetGame());
    game.LoadScene("menu");
    player.UntilScene("menu");
    for (const char* timer : {"_lastDateTime1", "_lastDateTime2"}) {
        const std::optional<DateTime> seeded = DateTime::Parse(Preferences::GetString(timer));
        ASSERT_TRUE(seeded) << timer;
        // A time stored as universal time would be 420 minutes off and fail clearly.
        EXPECT_LT(std::chrono::abs(WallClock::Now() - *seeded), minutes(1)) << timer;
    }

    // What is there already stays.
    Preferences::SetString("_lastDateTime1", "2030-01-01T00:00:00");
    game.LoadScene("menu");
    player.UntilScene("menu");
    EXPECT_EQ(Preferences::GetString("_lastDateTime1"), "2030-01-01T00:00:00");
}

} // namespace
} // namespace qv
