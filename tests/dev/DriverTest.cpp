/*
 * Checks the tools that play the game without a person: scripts, the monkey, the screen inspection
 * and the auto player. The scene has buttons that report to PressLog, so a test runs a script
 * through the driver and then reads which numbers arrived. A command that fails throws, and Play
 * turns this into its text, with an empty text for success.
 */
#include "dev/Driver.h"

#include "dev/Monkey.h"
#include "dev/ScreenCheck.h"
#include "dev/Script.h"
#include "engine/scene/Schema.h"
#include "services/IronManager.h"
#include "support/TestBattle.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PressLog final : public Component {
public:
    // Makes Pick known by name, which is how the scene's buttons and the scripts refer to it.
    static void Describe(Schema<PressLog>& schema) { schema.Operation("Pick", &PressLog::Pick); }

    void Pick(int number) { picks.push_back(number); }

    std::vector<int> picks;
};

REGISTER_COMPONENT(PressLog);

class DriverTest : public testing::Test {
protected:
    void SetUp() override { game.LoadScene("driver"); }

    /// The error, if there is one.
    std::string Play(std::string_view script)
    {
        try {
            Script(script, "script").Run(driver);
            // Other kinds of exception are not caught and fail the test.
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // Looks the component up anew at each call. The reference lasts no longer than the component,
    // so copy the list before loading another scene.
    static const std::vector<int>& Picks() { return World::Current().FindFirst<PressLog>()->picks; }

    TestGame game;
    // Must follow `game`, from which it is made.
    Driver driver{game.GetGame()};
};

TEST_F(DriverTest, PressesTapsTypesAndDragsAListToItsButton)
{
    // Four lines press a button, giving 2, 30, 12 and 1 in this order. The raw string hands the
    // escapes to the script as they are: \b deletes the x and \" types a quote, while a # within
    // quotes starts no comment. The field therefore shows Ann #1".
    EXPECT_EQ(Play(R"(until-scene driver 1
                      tap "Row 2"  # A comment.
                      press PressLog.Pick 30
                      press Pick in Row12
                      press Pick 1 in List
                      tap "Your name"
                      type "Ann #1x\b\""
                      until-text "Ann #1\"" 1)"),
              "");
    EXPECT_THAT(Picks(), ElementsAre(2, 30, 12, 1));
}

TEST_F(DriverTest, WhatCannotBeDoneIsAnErrorThatNamesTheLine)
{
    EXPECT_THAT(Play("press Pick 1\njump"), HasSubstr("script:2: jump: there is no command"));
    EXPECT_THAT(Play("wait"), HasSubstr("usage: wait SECONDS"));
    EXPECT_THAT(Play("wait soon"), HasSubstr("not a number"));
    EXPECT_THAT(Play("press Pick"), HasSubstr("several buttons match"));
    EXPECT_THAT(Play("press Other.Pick 1"), HasSubstr("no active, enabled button"));
    EXPECT_THAT(Play("until-text \"Row 30\" 1"), HasSubstr("no visible text"));
    EXPECT_THAT(Play("until-scene menu 1"), HasSubstr("the scene is \"driver\""));

    World::Current().FindNamed("Screen")->Find("Cover")->SetActive(true);
    EXPECT_THAT(Play("press Pick 1"), HasSubstr("behind Screen/Cover"));
    EXPECT_THAT(Picks(), ElementsAre());
}

// Twice the time to get out, so the monkey gives up before its play is over. That rows 1, 15 and
// 30 were all pressed shows that it scrolled the list from end to end.
TEST_F(DriverTest, TheMonkeyScrollsToEveryRowAndFindsNoWayOut)
{
    const auto play = [this] { Monkey(driver, 1).Play(2 * Monkey::kSecondsToGetOut); };
    EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(HasSubstr("there is no way out")));
    EXPECT_THAT(World::Current().FindFirst<PressLog>()->picks, testing::IsSupersetOf({1, 15, 30}));
}

TEST_F(DriverTest, AnInspectionFindsEachKindOfFlaw)
{
    game.LoadScene("flawed");
    // The flaws must come in exactly this order and number; a further one fails the test as well.
    EXPECT_THAT(FindScreenFlaws(),
                ElementsAre(HasSubstr("is a key"), HasSubstr("shows a slot"), HasSubstr("lacks a glyph"),
                            HasSubstr("overflows its box"), HasSubstr("too small"), "Screen/Blank has no picture"));
    EXPECT_THAT(Play("inspect Elsewhere 1"), HasSubstr("no text of Elsewhere"));
}

TEST(AutoPlayerTest, PlaysForItsSecondsAlsoOnceTheBattleIsWon)
{
    // From the stage on which the win window brings an interstitial.
    TestBattle battle(5);
    IronManager::Instance()->Init();
    Driver driver{battle.GetGame()};
    GameManager::DeclareResult(true);
    Script("until-text \"stands in for an advert\" 1\npress OnClickCloseAdvert", "script").Run(driver);

    // Counted from here, so that waiting for the advert and closing it do not matter. The player
    // has to use up all 4 seconds, 240 steps, although the battle is already decided.
    const int64_t closed = Time::Steps();
    Script("autoplay-for 4", "script").Run(driver);
    EXPECT_EQ(Time::Steps() - closed, 4 * Time::kStepsPerSecond);
    // The window has played its clip to the end, which lets the player go on.
    EXPECT_TRUE(driver.TryPress({"OnClickBackMap"}));
}

} // namespace
} // namespace qv
