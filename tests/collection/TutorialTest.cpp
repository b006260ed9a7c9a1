/*
 * Plays the whole tutorial the way a new player would, through real scenes and battles. Novice
 * does the playing: GoToBattle leads from the map into a running battle, Win or Lose leads back to
 * the map, and ReopenBag completes the end. Tests hook into it through watch and look, which run
 * around its taps. One test uses this to collect a save for every number of steps done, and then
 * starts a new game from each.
 */
#include "battle/GameManager.h"
#include "dev/AutoPlayer.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frontend/tutorial/Tutorials.h"
#include "frontend/tutorial/UITutorial.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>

namespace qv {
namespace {

// The loops below run from 1 to 3, so three stages are won, and the fourth battle is entered after
// them.
constexpr int kTutorialStages = 4;

// A step that is done holds 1, and those are counted wherever they stand in the list.
int StepsDone()
{
    return static_cast<int>(std::ranges::count(GameStatic::Tutorials, 1));
}

/// Starts the game, taps whatever the tutorial points at, and otherwise goes on to the next stage.
class Novice {
public:
    // Leaves the game on the map with no hint followed yet. The hooks are still empty here, so a
    // test that needs the state at zero steps has to ask for it itself.
    explicit Novice(TestGame& game) : hands(game.GetGame())
    {
        game.LoadScene(Game::kFirstScene);
        hands.UntilScene("menu");
        Press("OnClickStart");
        hands.UntilScene("map");
    }

    /// From the map until the battle runs.
    void GoToBattle()
    {
        FollowTutorial();
        // A game that was killed may have lost what the step spends, and then the next step waits until it is earned.
        if (hands.TryPress({"OnClickExit", {}, {}}))
            FollowTutorial();
        // Following the hints may already have left the map, so this is asked again before each
        // press that needs it.
        if (Driver::IsShowing("map")) {
            // The number of unlocked stages is also the number of the newest one: with three
            // unlocked, Stage3 is pressed. The first stage has an operation of its own.
            const auto stage = std::ranges::count(GameStatic::StagePrefs, 1, &StagePrefs::unlock);
            Press(stage == 1 ? "OnClickBoss" : "OnClickFlag", "Stage" + std::to_string(stage));
            FollowTutorial();
        }
        if (Driver::IsShowing("map"))
            Press("OnClickBattle");
        hands.UntilScene("game");
        // Fights for three rounds at least, and longer while a time scale of 0 keeps the battle
        // frozen. The limit of 20 stops a freeze that never ends.
        for (int second = 0; second < 3 || Time::Scale() == 0; ++second) {
            ASSERT_LT(second, 20) << "the battle stays frozen";
            Fight();
        }
        ASSERT_TRUE(GameManager::Instance->IsStarted());
    }

    void Win()
    {
        for (int second = 0; !Fight(); ++second)
            ASSERT_LT(second, AutoPlayer::kDefaultLimit);
        // Fight() also reports a lost battle as decided, so the win is checked on its own.
        ASSERT_EQ(GameStatic::IsWinOrLose(), 1);
        BackToMap();
    }

    void Lose()
    {
        // Ends the battle as lost without fighting it out, so the battle has to be running.
        GameManager::Instance->DeclareResult(false);
        BackToMap();
    }

    /// The last step waits for the bag to be opened a second time.
    void ReopenBag()
    {
        // Stops early once all steps are done, since the second opening may then not be needed.
        for (int tap = 0; tap < 2 && StepsDone() < Tutorials::kStepCount; ++tap) {
            Press("BtnBag.OnClickItemBag");
            FollowTutorial();
        }
    }

    /// Called after every tap that may have completed a step.
    Action watch = [] {};
    /// Called with each step's overlay before it is tapped.
    Action look = [] {};

private:
    void Press(std::string operation, std::string under = {})
    {
        hands.Press({std::move(operation), {}, std::move(under)});
    }

    void FollowTutorial()
    {
        const ButtonQuery overlay{"UITutorial.OnClick", {}, {}};
        // Each tap may bring up the next hint. The loop ends when none has appeared for three
        // seconds.
        while (hands.Until([&overlay] { return !Driver::FindButtons(overlay).empty(); }, 3)) {
            look();
            hands.Press(overlay);
            watch();
        }
    }

    /// For about a second, in turns too short for two steps.
    bool Fight()
    {
        // A battle that is decided midway ends the round early, and the result tells the caller to
        // stop.
        for (int turn = 0; turn < 4 && !GameManager::IsDecided(); ++turn) {
            (void)fighter.Play(0.1f);
            watch();
        }
        return GameManager::IsDecided();
    }

    void BackToMap()
    {
        hands.Wait(5);
        // Closes adverts and hints in whatever order they come, until a pass finds neither.
        while (hands.TryPress({"OnClickCloseAdvert", {}, {}}) || hands.TryPress({"UITutorial.OnClick", {}, {}}))
            watch();
        // The result is ignored, because a hint tapped above may have led to the map already. What
        // counts is that the map is reached.
        hands.TryPress({"OnClickBackMap", {}, {}});
        hands.UntilScene("map");
    }

    // Declared before fighter, which is built from it.
    Driver hands;
    AutoPlayer fighter{hands, {}};
};

TEST(LongTutorial, ItStillFinishesWhenEveryBattleIsLostOnce)
{
    TestGame game;
    Novice novice(game);
    for (int stage = 1; stage < kTutorialStages; ++stage) {
        // A failed ASSERT inside a helper only leaves that helper, so the wrapper is what ends the
        // test too.
        ASSERT_NO_FATAL_FAILURE(novice.GoToBattle());
        novice.Lose();
        ASSERT_NO_FATAL_FAILURE(novice.GoToBattle());
        ASSERT_NO_FATAL_FAILURE(novice.Win());
    }
    novice.GoToBattle();
    novice.Lose();
    novice.GoToBattle();
    novice.ReopenBag();
    EXPECT_EQ(StepsDone(), Tutorials::kStepCount);
}

/// The world rectangles of the titles of the windows on show.
std::vector<Rect> Titles()
{
    std::vector<Rect> titles;
    World::Current().VisitActive([&titles](SceneObject& object) {
        // Windows are recognised by the name of their title object, and one that exists but cannot
        // be seen is passed over.
        if (object.name == "Ribbon" && Ui::IsVisible(object))
            titles.push_back(object.WorldRect());
    });
    return titles;
}

TEST(LongTutorial, EveryBubbleStaysClearOfTheTitlesAndEveryHighlightOnTheScreen)
{
    TestGame game;
    Novice novice(game);
    // Collects the different hints, so that the count at the end proves that the hook ran for more
    // than 20 of them.
    std::set<std::string> looked;
    novice.look = [&looked] {
        const Ref<SceneObject> overlay(&World::Current().FindFirst<UITutorial>()->Object());
        const std::string hint = overlay->Find("Bubble/Hint")->GetComponent<Text>()->PlainText();
        looked.insert(hint);
        // The screen's corners are converted to world units, the space that WorldRect uses. A
        // rectangle with both corners inside lies inside as a whole.
        const Rect screen{Screen::ToWorld({0, 0}), Screen::ToWorld(Screen::Size())};
        for (const char* part : {"Bubble", "Mask"}) {
            const Rect place = overlay->Find(part)->WorldRect();
            EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << part << " of \"" << hint << "\"";
        }
        const Rect bubble = overlay->Find("Bubble")->WorldRect();
        EXPECT_TRUE(std::ranges::none_of(Titles(), [&bubble](const Rect& title) { return title.Overlaps(bubble); }))
            << "the bubble of \"" << hint << "\" is over a title";
    };
    for (int stage = 1; stage < kTutorialStages; ++stage) {
        ASSERT_NO_FATAL_FAILURE(novice.GoToBattle());
        ASSERT_NO_FATAL_FAILURE(novice.Win());
    }
    novice.GoToBattle();
    novice.ReopenBag();
    EXPECT_EQ(StepsDone(), Tutorials::kStepCount);
    EXPECT_GT(looked.size(), 20U);
}

/// The save as it is left after each step, both by a game that is killed there and by one that quits.
std::map<int, std::array<std::string, 2>> SavesAlongTheTutorial()
{
    // The key is the number of steps done. Of the two texts the first is for a killed game and the
    // second for one that quit.
    std::map<int, std::array<std::string, 2>> saves;
    TestGame game;
    const auto stored = [&game] {
        // Written out first, so that the file read next holds the current preferences.
        Preferences::Save();
        return (std::ostringstream() << std::ifstream(game.DataFolder() / "preferences.json").rdbuf()).str();
    };
    Novice novice(game);
    novice.watch = [&] {
        // The hook runs more often than steps are completed, and the first save for a number is
        // the one kept.
        if (saves.contains(StepsDone()))
            return;
        // Taken before SaveGame, which would put into the file what a killed game never wrote.
        saves[StepsDone()][0] = stored();
        DataManager::SaveGame();
        saves[StepsDone()][1] = stored();
    };
    // Called by hand for zero steps, since otherwise it runs only after a tap.
    novice.watch();
    for (int stage = 1; stage < kTutorialStages; ++stage) {
        // The fatal assertions cannot be used here, because they return without a value. Gaps show
        // up in the caller, which looks for every number of steps.
        novice.GoToBattle();
        novice.Win();
    }
    novice.GoToBattle();
    novice.ReopenBag();
    return saves;
}

TEST(LongTutorial, ARestartAfterAnyStepStillLeadsToABattle)
{
    const auto saves = SavesAlongTheTutorial();
    for (int done = 0; done <= Tutorials::kStepCount; ++done)
        EXPECT_TRUE(saves.contains(done)) << "no save after " << done << " steps";
    for (const auto& [done, both] : saves) {
        for (const std::string& save : both) {
            SCOPED_TRACE(testing::Message() << "after " << done << " steps");
            // Declared before the game, so that the folder outlives the game that uses it.
            const TemporaryFolder folder;
            std::ofstream(folder.Path() / "preferences.json") << save;
            EngineOptions options = TestGame::DefaultOptions();
            options.dataFolder = folder.Path();
            TestGame game(options);
            Novice novice(game);
            // Makes sure that the save was really taken up before the battle is tried.
            EXPECT_EQ(StepsDone(), done);
            ASSERT_NO_FATAL_FAILURE(novice.GoToBattle());
        }
    }
}

} // namespace
} // namespace qv
