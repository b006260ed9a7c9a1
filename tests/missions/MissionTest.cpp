/*
 * Tests mission objectives in three settings: alone in a battle where nothing else happens,
 * through the mission dialog of a whole loaded battle, and as rows made straight from their
 * templates. Tests of a lone objective share one path: Begin clears the battle result and installs
 * the objective, Run calls its update once per simulation step, and IsMetByAWin declares a win and
 * gives one more update before asking. The result, the gold and the kill tallies are statics of
 * GameStatic, so whatever one objective leaves behind is still there for the next in the same
 * test.
 */
#include "battle/GameManager.h"
#include "battle/hud/UIManager.h"
#include "core/EventManager.h"
#include "dev/BattleSetup.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/Dialog_Mission.h"
#include "missions/MissionRows.h"
#include "missions/MissionTypes.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Collects by component rather than by name, so a test can look for a sentence without knowing
// which Text holds it.
std::vector<std::string> TextsOf(const Component& dialog)
{
    std::vector<std::string> texts;
    for (const Ref<Text>& text : dialog.Object().GetComponentsInChildren<Text>())
        texts.emplace_back(text->PlainText());
    return texts;
}

/// An objective on its own, in a battle in which nothing else happens.
class Objectives : public testing::Test {
protected:
    void Begin(Objective made)
    {
        // Back to undecided (-1) before Init runs, since an earlier IsMetByAWin in the same test
        // leaves the result at 1.
        GameStatic::SetWinOrLose(-1, false);
        objective = std::move(made);
        objective->Init();
    }

    void Run(float seconds)
    {
        // Time here is a number of updates, not a wait by the clock. The product is rounded
        // because a float such as 9.9f times the step rate need not come out whole.
        for (int step = 0; step < RoundToInt(seconds * Time::kStepsPerSecond); ++step)
            objective->UpdateMission();
    }

    bool IsMetByAWin()
    {
        // The win stays declared after the call, so calling this twice gives the objective two
        // updates under the same win.
        GameStatic::SetWinOrLose(1, false);
        objective->UpdateMission();
        return objective->HasComplete();
    }

    // The status kept for an objective's type is false while its restriction holds, hence the
    // negation.
    bool IsLocked() const { return !GameManager::Instance->GetMissionStatus(objective->type); }

    TestBattle battle;
    Objective objective;
};

TEST_F(Objectives, TimedRestrictionsLiftThemselvesAndOnlyTwoAreMetByAnEarlyWin)
{
    // The flag says whether a win declared before the ten seconds are over already meets the
    // objective.
    const std::pair<Objective (*)(float), bool> kinds[] = {{MissionType1, true},
                                                           {MissionType2, true},
                                                           {MissionType11, false},
                                                           {MissionType12, false},
                                                           {MissionType14, false}};
    for (const auto& [make, metEarly] : kinds) {
        Begin(make(10));
        SCOPED_TRACE(objective->longDescription);
        // 9.9 and then 0.2 seconds put the checks at 9.9 and 10.1, a tenth of a second to either
        // side of the limit.
        Run(9.9f);
        EXPECT_TRUE(IsLocked());
        Run(0.2f);
        EXPECT_FALSE(IsLocked());
        EXPECT_TRUE(objective->HasComplete());

        Begin(make(10));
        EXPECT_EQ(IsMetByAWin(), metEarly);
    }
}

TEST_F(Objectives, ARaceCountsOnlyThisBattleAndOnlyInTime)
{
    // The 500 from before Begin must not count. Two more come in time and two after 10.1 seconds,
    // so four kills in this battle still miss three in ten seconds.
    GameStatic::TrackingEnemiesDestroyed = 500;
    Begin(MissionType4(3, 10));
    GameStatic::TrackingEnemiesDestroyed += 2;
    Run(10.1f);
    GameStatic::TrackingEnemiesDestroyed += 2;
    EXPECT_FALSE(IsMetByAWin());

    Begin(MissionType7(900, 10));
    // Gold has to be reached, not kept: 900 is in hand for one second, then 0 until well past the
    // limit.
    GameStatic::SetCurrentGold(900);
    Run(1);
    GameStatic::SetCurrentGold(0);
    Run(10);
    EXPECT_TRUE(objective->HasComplete()) << "gold that was in hand once";

    Begin(MissionType9(10));
    Run(9);
    EXPECT_TRUE(IsMetByAWin());
    Begin(MissionType9(10));
    Run(11);
    EXPECT_FALSE(IsMetByAWin());
}

TEST_F(Objectives, ATallyIsMetOneUpdateLate)
{
    // Kills and win are both in place before the first update, yet only the second update, with
    // nothing changed in between, finds the objective met.
    Begin(MissionType17(2));
    GameStatic::TrackingEnemiesDestroyedByHero += 2;
    EXPECT_FALSE(IsMetByAWin());
    EXPECT_TRUE(IsMetByAWin());
}

TEST_F(Objectives, TheResultOfACountShowsTheCountReached)
{
    struct Case {
        Objective objective;
        /// Of the gold in hand where it is null.
        int* counter;
        int gain;
        float seconds;
        std::string result;
    };
    // A result reads count/target, and for two of these kinds the seconds left follow after an
    // empty line. Two of three kills after 10.1 seconds leave 0s. 950 of 900 gold is there at the
    // first update, and the time still reads 10s after a second of updates. Counts are not capped
    // at the target, as 3/2 shows.
    Case cases[] = {{MissionType4(3, 10), &GameStatic::TrackingEnemiesDestroyed, 2, 10.1f, "2/3\r\n\r\n0s"},
                    {MissionType6(2, 10), &GameStatic::TrackingTowerDestroyed, 2, 1, "2/2"},
                    {MissionType7(900, 10), nullptr, 950, 1, "950/900\r\n\r\n10s"},
                    {MissionType8(5), &GameStatic::TrackingEnemiesDestroyedBySoldier, 4, 1, "4/5"},
                    {MissionType15(2), &GameStatic::TrackingEnemiesDestroyedByTower, 3, 1, "3/2"},
                    {MissionType17(2), &GameStatic::TrackingEnemiesDestroyedByHero, 2, 1, "2/2"}};
    const Ref<SceneObject> results =
        World::Current().CreateObject("Results", &TestBattle::Director().uiManager->Object());
    for (Case& each : cases) {
        SCOPED_TRACE(each.objective->longDescription);
        Begin(std::move(each.objective));
        // The gain follows Begin, so that it falls within the count of this objective and not
        // before its start.
        if (each.counter)
            *each.counter += each.gain;
        else
            GameStatic::SetCurrentGold(each.gain);
        Run(each.seconds);
        objective->CreateEndUI(results);
        // All cases share one parent that is not emptied between them, so the row of this case is
        // the last.
        const auto rows = results->GetComponentsInChildren<MissionTypeEnd>();
        ASSERT_FALSE(rows.empty());
        EXPECT_THAT(TextsOf(*rows.back()), Contains(each.result));
    }
}

TEST_F(Objectives, ARepairedCastleMeetsItsObjectiveAgainButStaysInDanger)
{
    Begin(MissionType5(80));
    // 79 percent of full health is just below the 80 asked for. Full health brings completion
    // back, but the status lowered by the dip stays lowered.
    GameStatic::SetCurrentHpCampA(GameStatic::HpCampA() * 0.79f);
    Run(0.1f);
    EXPECT_FALSE(objective->HasComplete());
    GameStatic::SetCurrentHpCampA(GameStatic::HpCampA());
    EXPECT_TRUE(IsMetByAWin());
    EXPECT_TRUE(IsLocked());
}

TEST_F(Objectives, AListOfSoldiersNamesThemAsTheirCardsDo)
{
    EXPECT_EQ(MissionType3({61001, 61002, 61003})->longDescription, "Only used Viking and Holy Warrior and Assassin");
    Localization::SetSystemLanguage(Language::Vietnamese);
    EXPECT_EQ(MissionType3({61003})->longDescription, "Chỉ sử dụng được Assassin");
}

TEST(MissionDialog, BriefsBeforeTheStartAndTurnsAWinWithAMissedObjectiveIntoALoss)
{
    TestGame game;
    ReferenceBattle{.stage = 13, .mode = 3}.Load();
    Ref<Dialog_Mission> dialog;
    // Steps the game until a dialog turns up; the assignment inside the condition keeps the one
    // found.
    ASSERT_TRUE(
        game.Until([&dialog] { return static_cast<bool>(dialog = World::Current().FindFirst<Dialog_Mission>()); }));
    EXPECT_THAT(TextsOf(*dialog),
                IsSupersetOf({"Only used Tree Warrior and Holy Warrior", "Kill 35 enemies in 90 seconds", "30%"}));
    EXPECT_EQ(GameStatic::Gold, 2100);

    dialog->OnClickStartGame();
    game.Seconds(5);
    // A win is declared, but the result reads 0, a loss, because an objective was not met.
    GameManager::DeclareResult(true);
    EXPECT_EQ(GameStatic::IsWinOrLose(), 0);
    game.Seconds(2.1f);
    EXPECT_EQ(World::Current().FindAll<MissionTypeEnd>().size(), 4U);
    EXPECT_THAT(TextsOf(*dialog), Contains("25s")) << "what was left of the wait for an upgrade";
    // Stage 13 is at index 12, as the list counts from zero.
    EXPECT_EQ(GameStatic::StagePrefs[12].level, 2);

    // A win that did not count only closes the results: no cards follow.
    dialog->OnClickStartGame();
    game.Seconds(1);
    EXPECT_FALSE(dialog->Object().IsActiveSelf());
    EXPECT_TRUE(World::Current().FindAll<MissionTypeEnd>().empty());
    EXPECT_FALSE(World::Current().FindNamed("RewardCards"));
}

TEST(MissionRows, AProgressRowKeepsItsFirstResult)
{
    TestBattle battle;
    const Ref<SceneObject> place = World::Current().CreateObject("Rows", &TestBattle::Director().uiManager->Object());
    const auto row = Instantiate<MissionTypeBody>("ui/missions/_body#MissionType4", place);
    const Ref<Image> icon = row->Object().Find("Result")->GetComponent<Image>();
    EXPECT_FALSE(icon->Object().IsActiveSelf()) << "hidden until there is a result";
    row->ActiveComplete(false);
    // Remembers the sprite of the failure: the success reported next must neither replace it nor
    // hide the icon.
    const SpriteRef failed = icon->sprite;
    row->ActiveComplete(true);
    EXPECT_TRUE(icon->Object().IsActiveSelf());
    EXPECT_EQ(icon->sprite, failed);

    // A row without a bar takes its progress all the same.
    const auto bare = Instantiate<MissionTypeBody>("ui/missions/_body#MissionType8", place);
    bare->UpdateProgress(0.5f);
    bare->SetStringToText("3/25");
    EXPECT_THAT(TextsOf(*bare), Contains("3/25"));
}

TEST(MissionRows, AFigureOfTwoPartsKeepsItsEmptyLineAndItsSizeInsideEachRow)
{
    TestBattle battle;
    const Ref<SceneObject> place = World::Current().CreateObject("Rows", &TestBattle::Director().uiManager->Object());
    // Count, empty line and time make three lines, the tallest figure that a row has to hold here.
    const std::string figureText = "0/2600\r\n\r\n200s";
    const std::string sentence = "Earn 2600 gold in 200 seconds";
    const auto briefing = Instantiate<MissionTypeBegin>("ui/missions/_begin#MissionType7", place);
    const auto result = Instantiate<MissionTypeEnd>("ui/missions/_end#MissionType7", place);
    const auto standing = Instantiate<MissionTypeBody>("ui/missions/_body#MissionType4", place);
    briefing->SetStringToText(figureText, sentence);
    result->SetStringToText(figureText, sentence);
    standing->SetStringToText(figureText);

    // The font sizes of the templates: the figure is not made smaller to fit.
    for (const auto& [row, fontSize] : {std::pair<Ref<Component>, float>{briefing, 19}, {result, 19}, {standing, 15}}) {
        const Ref<Text> figure = row->Object().Find("Figure")->GetComponent<Text>();
        SCOPED_TRACE(figure->GetText());
        EXPECT_EQ(figure->GetText(), figureText);
        // Text shrunk to fit would not overflow either, so the drawn size is compared as well.
        EXPECT_FALSE(figure->Overflows());
        EXPECT_FLOAT_EQ(figure->DrawnFontSize(), fontSize);
        EXPECT_LE(figure->ContentSize().y, row->Object().Size().y);
    }
}

} // namespace
} // namespace qv
