/*
 * Checks the main and the daily achievements from the counter that drives them to the claimed
 * reward. The tests write counters and records straight into GameStatic, then either question the
 * table entries themselves or open the dialog and tap its rows. Counters are set before the map is
 * entered, so that the red dot and the rows are judged with them in place.
 */
#include "collection/achievements/Achievements.h"
#include "collection/CollectionFixture.h"
#include "engine/io/Localization.h"
#include "engine/ui/ScrollView.h"

#include <regex>

namespace qv {
namespace {

using namespace std::chrono_literals;

class Trophies : public CollectionFixture {
protected:
    static const BaseAchievement& Main(size_t id) { return Achievements::GetAchievements()[id]; }
    static const BaseAchievement& Daily(size_t id) { return DailyAchievements::GetDailyAchievements()[id]; }

    /// Of the tab that is shown.
    void TapRow(size_t row)
    {
        // Rows are counted among the claim buttons that the driver finds, and at() throws when
        // there is no such row.
        ASSERT_TRUE(player.TryClick(Driver::FindButtons({"OnClickEarnAchievement", {}, {}}).at(row)));
        player.Wait(1);
    }
};

TEST_F(Trophies, AreReachedAtTheirThresholdForGood)
{
    // The order matters: the last case drops the counter back to 0 and the entry must stay
    // reached. Locked() reads true for an entry that is reached.
    for (const auto& [kills, reached] : {std::pair{9, false}, {10, true}, {0, true}}) {
        GameStatic::TrackingEnemiesDestroyed = kills;
        Main(0).Update();
        EXPECT_EQ(Main(0).Locked(), reached) << kills;
    }
    EXPECT_FALSE(Daily(0).Locked());
    // 78 kills against a goal of 10 show as 10, so the progress is capped at the goal.
    GameStatic::TrackingEnemiesDestroyed = 78;
    EXPECT_EQ(Main(0).ProgressText(), "10 / 10");

    // Level 19 fulfils the goal of 10 but counts as 0 towards the goal of 20, not as 19 / 20.
    GameStatic::HeroPrefs[6].m_level = 19;
    EXPECT_EQ(Main(45).ProgressText(), "10 / 10");
    EXPECT_EQ(Main(46).ProgressText(), "0 / 20");
}

TEST_F(Trophies, PayTheRecordThatTheyName)
{
    // Reward() is called directly, so none of these entries has to be reached or claimed first.
    for (const BaseAchievement* entry : {&Main(30), &Main(31), &Main(38), &Main(41), &Daily(7), &Daily(10)})
        entry->Reward();
    EXPECT_EQ(GameStatic::Diamond(), 10);
    EXPECT_EQ(GameStatic::getSoldierPref(61001)->m_soul, 95);
    EXPECT_EQ(GameStatic::getHeroPref(90003)->m_soul, 8);
    EXPECT_EQ(GameStatic::getSoldierPref(63003)->m_soul, 760);
    EXPECT_EQ(GameStatic::ItemBagPrefs[5].m_quantity, 1);
    EXPECT_EQ(GameStatic::SeedPrefs[1].seed, 20);
}

TEST_F(Trophies, TheFurthestComesFirstAndIsClaimedOnce)
{
    GameStatic::TrackingBossDestroyed = 5;
    Open("OnClickMission");
    EXPECT_TRUE(HasRedDot("Achievements"));
    // Matches a text that starts with a capital X and a digit, such as X10. The amount is expected
    // as " x10" instead.
    const std::regex capitalTimes("^X[0-9]");
    EXPECT_FALSE(std::ranges::any_of(Driver::VisibleTexts(), [&capitalTimes](Ref<Text> text) {
        return std::regex_search(text->PlainText(), capitalTimes);
    }));
    // Row 1 must pay nothing. The 10 diamonds at the end come from row 0 alone, whose second tap
    // adds nothing either.
    TapRow(1);
    TapRow(0);
    EXPECT_TRUE(Shows(" x10"));
    Press("Dialog_View.OnClickExit");
    TapRow(0);
    EXPECT_EQ(GameStatic::Diamond(), 10);
    EXPECT_TRUE(Shows("RECEIVED"));
    EXPECT_FALSE(HasRedDot("Achievements"));
}

TEST_F(Trophies, RowsThatTieKeepTheirTableOrderWithTheClaimedAfterTheOthers)
{
    GameStatic::TrackingEnemiesDestroyed = 10;
    GameStatic::TrackingBossDestroyed = 5;
    GameStatic::TrackingCastleUpgrade = 20;
    // Entry 5 starts out claimed, which puts it behind entry 11 in spite of its lower id.
    GameStatic::AchievementPrefs[5] = AchievementPrefs(1, 1);
    Open("OnClickMission");

    std::vector<std::string> titles;
    const Ref<SceneObject> list = World::Current().FindNamed("AchievementsDialog")->Find("Page1/List");
    for (const SceneObject* row : list->GetComponent<ScrollView>()->ContentObject()->Children())
        titles.push_back(row->Find("Name")->GetComponent<Text>()->GetText());
    // Fatal, because the loop below indexes titles by row and would run past a shorter list.
    ASSERT_EQ(titles.size(), 50);
    // The first of each of the three kinds is reached, and the claimed one goes after the other two. Then the others of
    // those kinds, the furthest first, and then all that are not begun, in the order of their ids.
    std::vector<int> ids{0, 11, 5, 12, 6, 13, 7, 1, 2, 3, 4};
    for (int id = 0; id < 50; ++id) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    // Ids count from 0 and the title keys from 1, so id 0 is looked up as mainQuestTitle1.
    for (size_t row = 0; row < ids.size(); ++row)
        EXPECT_EQ(titles[row], Localization::Get(fmt::format("mainQuestTitle{}", ids[row] + 1))) << "row " << row;
}

TEST_F(Trophies, ClaimingTheLastDailyReachesTheOneForAllOfThem)
{
    // Entries 0 to 13 start claimed, so one more claim makes the 15 that entry 15 asks for.
    std::fill_n(GameStatic::DailyAchievementPrefs.begin(), 14, AchievementPrefs(1, 1));
    GameStatic::TrackingDailyVideoWatched = 10;
    Open("OnClickMission");
    Press("ClickMissionDaily");
    EXPECT_FALSE(Daily(15).Locked());
    TapRow(2);
    EXPECT_TRUE(Daily(15).IsClaimable());
    Press("Dialog_View.OnClickExit");
    EXPECT_TRUE(Shows("15 / 15"));
}

TEST_F(Trophies, DailyCountersAreClearedAWholeDayAfterTheLastClearing)
{
    GameStatic::TrackingDailyWined = 12;
    GameStatic::TrackingEnemiesDailyDestroyed = 7;
    const DateTime start = WallClock::Now();
    // The offsets count from the one start taken above and do not add up. 23 hours keep the wins
    // and 25 hours clear them.
    for (const auto& [later, wins] : {std::pair{0h, 12}, {23h, 12}, {25h, 0}}) {
        WallClock::Simulate(start + later);
        Enter("map");
        EXPECT_EQ(GameStatic::TrackingDailyWined, wins);
    }
    // The clearing leaves this counter alone.
    EXPECT_EQ(GameStatic::TrackingEnemiesDailyDestroyed, 7);
    EXPECT_TRUE(Daily(2).IsClaimable());
}

} // namespace
} // namespace qv
