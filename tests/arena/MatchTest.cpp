/*
 * Plays whole arena matches in the real scene and checks how they end, what is posted and how odd
 * teams are handled. ChooseTeams puts both lineups into the shared session, Begin loads the scene
 * that reads them and finds its PVPController, and Finish runs the game until that reports the
 * end. Changes to the session must therefore come before Begin, and orders to units after it. The
 * web handler notes what is posted in `posts`, which the tests compare in order.
 */
#include "arena/ArenaSession.h"
#include "arena/PVPController.h"
#include "battle/GameManager.h"
#include "dev/ArenaSetup.h"
#include "dev/Driver.h"
#include "engine/nav/NavArea.h"
#include "engine/net/Web.h"
#include "engine/ui/Text.h"
#include "hero/PlayerController.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"
#include "units/SoldierController.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kMelee = 61001;
constexpr int kRanged = 63002;
constexpr int kTinker = 90006;

/// The real scene, against a server that notes what is posted and accepts it.
class Match : public testing::Test, protected TestGame {
protected:
    Match()
    {
        Web::SetLocalHandler([this](const HttpRequest& request) {
            if (request.method == "POST")
                posts.push_back(request.body);
            return HttpReply{request.method == "POST" ? 200 : 404, "1"};
        });
    }

    void Begin(const Lineup& own, const Lineup& opponent)
    {
        ChooseTeams(own, opponent);
        Begin();
    }

    void Begin()
    {
        // Some tests begin several matches in a row; each starts with an empty list and gets the
        // referee of its own scene.
        posts.clear();
        LoadScene("PVPMode");
        Steps();
        referee = World::Current().FindFirst<PVPController>();
    }

    [[nodiscard]] bool Finish()
    {
        // A match takes about 95 seconds at most, 5 before the start and 90 on the clock, so 96
        // covers one that runs out of time.
        return Until([this] { return referee->isEnd; }, 96);
    }

    static const GameManager::Side& Team(bool isEnemy)
    {
        // The lists are live: a fallen unit leaves them, and an index can then mean another unit
        // than before.
        return isEnemy ? GameManager::Instance->listPVPEnemy : GameManager::Instance->listPVPPlayer;
    }

    static Ref<AllyFighter> Member(bool isEnemy, size_t index)
    {
        return Team(isEnemy).at(index)->GetComponent<AllyFighter>();
    }

    static void HoldEveryone()
    {
        for (const auto& unit : World::Current().FindAll<AllyFighter>())
            unit->SetEnabled(false);
    }

    bool IsOpen(std::string_view window) const { return referee->Object().Find(window)->IsActive(); }
    std::string Clock() const { return referee->Object().Find("Clock/Time")->GetComponent<Text>()->GetText(); }

    bool StandsAt(bool isEnemy, size_t index, const std::string& place) const
    {
        const Vec3 spot = referee->Object().Find((isEnemy ? "Red/" : "Blue/") + place)->Position();
        const Vec3 off = glm::abs(Member(isEnemy, index)->Position() - spot);
        // The place must match to 0.21 on both axes; the depth is left out.
        return off.x <= 0.21f && off.y <= 0.21f;
    }

    Ref<PVPController> referee;
    std::vector<std::string> posts;
};

TEST_F(Match, AWinIsReportedOnceWithBothTeamsAndLeadsBackToTheMap)
{
    Begin({30, {90001, kMelee}}, {2, {kRanged}});
    ASSERT_TRUE(Finish());
    Seconds(1);
    EXPECT_TRUE(IsOpen("Win") && !IsOpen("Loss"));
    EXPECT_THAT(Driver::FindButtons({"OnClickBackMap"}), IsEmpty());

    const float health = referee->healthCurrentPlayer;
    const float time = referee->timeBatle;
    // After the end neither a death nor a second EndMatch may change the kept numbers, open the
    // other window or post again.
    Member(false, 1)->iHealth->ApplyDamage(1e6f);
    referee->EndMatch(false);
    Seconds(1);
    EXPECT_EQ(referee->healthCurrentPlayer, health);
    EXPECT_EQ(referee->timeBatle, time);
    EXPECT_FALSE(IsOpen("Loss"));
    ASSERT_THAT(posts, ElementsAre(StartsWith("ChangeRank"), StartsWith("UpdateHistoryUser"),
                                   StartsWith("UpdateHistoryOpponent")));
    EXPECT_THAT(posts[1], HasSubstr(EncodeForm({{"myTeam", R"({"idSoldier":["90001","61001"],"levelSoldier":[30,30]})"},
                                                {"yourTeam", R"({"idSoldier":["63002"],"levelSoldier":[2]})"}})));

    Driver driver(GetGame());
    driver.Press({"OnClickBackMap"});
    driver.UntilScene("map");
    EXPECT_FALSE(GameStatic::isPVPMode || PVPController::isStart);
}

TEST_F(Match, ALossChangesNoRankAndIsNoLostStage)
{
    Begin({1, {kRanged}}, {30, {90001, kMelee}});
    ASSERT_TRUE(Finish());
    Seconds(1);
    EXPECT_TRUE(IsOpen("Loss") && !IsOpen("Win"));
    EXPECT_THAT(posts, ElementsAre(StartsWith("UpdateHistoryUser"), StartsWith("UpdateHistoryOpponent")));
    EXPECT_EQ(GameStatic::TrackingLosed, 0);
}

TEST_F(Match, OnTimeOnlyALargerShareOfHealthWins)
{
    // A unit of level 1 against one of level 40 shows that shares are compared and not points:
    // with full health on both sides it is a loss, and one point of damage to the enemy makes it a
    // win.
    for (const float lead : {0.0f, 1.0f}) {
        Begin({1, {kMelee}}, {40, {kMelee}});
        HoldEveryone();
        Seconds(4.9f);
        EXPECT_EQ(Clock(), "01:30");
        EXPECT_FALSE(PVPController::isStart);
        referee->MakeDamageEnemy(lead);
        // After 29.5 seconds 24.5 have run on the clock, which leaves 65.5 and shows 1:05. At 94.8
        // seconds 0.2 are left, and at 95.2 it is over.
        Seconds(24.6f);
        EXPECT_EQ(Clock(), "1:05");
        Seconds(65.3f);
        EXPECT_FALSE(referee->isEnd);
        Seconds(0.4f);
        EXPECT_EQ(Clock(), "0:00");
        EXPECT_TRUE(IsOpen(lead > 0 ? "Win" : "Loss"));
    }
}

TEST_F(Match, RolesFillTheirOwnPlacesAndShareThemWhenTheyRunOut)
{
    Lineup crowd{1, {90001, 90002, 90003, 90004, kMelee, kRanged}};
    crowd.ids.insert(crowd.ids.end(), 8, kMelee);
    Begin(crowd, crowd);
    for (const bool isEnemy : {false, true}) {
        ASSERT_EQ(Team(isEnemy).size(), crowd.ids.size());
        // The list has nine melee units for eight places, so the ninth, at index 13, shares
        // Melee1. Likewise the fourth hero, at index 3, goes back to Hero1. The ranged unit at
        // index 5 does not use up a melee place.
        const std::map<size_t, std::string> places{{2, "Hero3"},  {3, "Hero1"},   {4, "Melee1"}, {5, "Range1"},
                                                   {6, "Melee2"}, {12, "Melee8"}, {13, "Melee1"}};
        for (const auto& [index, place] : places) {
            EXPECT_TRUE(StandsAt(isEnemy, index, place)) << index;
            EXPECT_EQ(Member(isEnemy, index)->isFacing, isEnemy) << index;
        }
    }
}

TEST_F(Match, AnOpponentsOddRecordsBreakNothing)
{
    ChooseTeams({5, {kMelee, 123}}, {7, {90001, 99999, 90002, -4, kMelee}});
    ArenaSession::_enemyTeamFormation.soldierFormation.push_back({90003});
    // Only the first hero keeps a record, now with an absurd level. 90002 still fights, so the
    // enemy team is 90001, 90002 and 61001; the hero id among the soldiers and the unknown ids are
    // dropped.
    ArenaSession::_enemyInfo.HeroPrefs.resize(1);
    ArenaSession::_enemyInfo.HeroPrefs[0].m_level = 2'000'000'000;
    ArenaSession::_enemyInfoPVP.name = "<color=red>(star)";
    Begin();
    EXPECT_EQ(Team(false).size(), 1);
    EXPECT_EQ(Team(true).size(), 3);
    EXPECT_EQ(referee->Object().Find("Opponent/Name")->GetComponent<Text>()->PlainText(), "<color=red>(star)");

    ASSERT_TRUE(Finish());
    Seconds(1);
    // The hero without a record has fought, but is in no history.
    EXPECT_THAT(posts.at(0),
                HasSubstr(EncodeForm({{"yourTeam", R"({"idSoldier":["90001","61001"],"levelSoldier":[60,7]})"}})));
}

TEST_F(Match, WithoutTeamsOrARecordItIsLostAndPostsNothing)
{
    Begin();
    ASSERT_TRUE(Finish());
    Seconds(1);
    EXPECT_TRUE(IsOpen("Loss"));
    EXPECT_THAT(posts, IsEmpty());
}

TEST_F(Match, ASideWithoutUnitsEndsItAsItStarts)
{
    struct Case {
        Lineup own;
        Lineup opponent;
        const char* window;
    };
    // Unknown ids make an empty team. With nobody on either side the player has not won.
    for (const Case& match : {Case{{20, {90001, kMelee}}, {18, {}}, "Win"},
                              {{20, {kMelee}}, {18, {99999, 5}}, "Win"},
                              {{20, {}}, {18, {kRanged}}, "Loss"},
                              {{20, {99999}}, {18, {}}, "Loss"}}) {
        Begin(match.own, match.opponent);
        ASSERT_TRUE(Finish());
        EXPECT_TRUE(IsOpen(match.window)) << match.window;
        // Nearly all of the 90 seconds are left, so the empty side ended the match and not the
        // clock.
        EXPECT_GT(referee->timeBatle, 89);
    }
}

TEST_F(Match, NobodyIsPushedOffTheFloor)
{
    Begin({10, {kFirstHeroId}}, {10, {kFirstHeroId, kMelee}});
    HoldEveryone();
    for (int push = 0; push < 5; ++push) {
        for (const size_t member : {0, 1})
            Member(true, member)->PushAndSlow(true);
        Seconds(2);
    }
    // However often they are pushed, both stop at the edge of the floor, which is what the closest
    // valid point to a far-off x = 100 gives.
    for (const size_t member : {0, 1})
        EXPECT_NEAR(Member(true, member)->Position().x, NavArea::ClosestValidPoint({100, -1}).x, 0.05f);
}

TEST_F(Match, AHeroThatASkillHidesStillCounts)
{
    Begin({10, {kTinker, kMelee}}, {10, {kMelee}});
    // A hidden hero stays in the team's list, so the soldier's death leaves one member and the
    // match goes on.
    Member(false, 0)->Object().SetActive(false);
    Member(false, 1)->iHealth->ApplyDamage(1e6f);
    EXPECT_EQ(Team(false).size(), 1);
    EXPECT_FALSE(referee->isEnd);
}

using LongMatch = Match;

TEST_F(LongMatch, EveryHeroAndSoldierFightsOnBothSides)
{
    const std::vector<int> soldiers{61001, 61002, 61003, 61004, 61005, 62001, 62002, 62003, 62004,
                                    62005, 62006, 62007, 62008, 63001, 63002, 63003, 63004, 63005};
    const auto lineup = [&soldiers](int first) {
        Lineup team{25, {kFirstHeroId + first % kHeroCount, kFirstHeroId + (first + 3) % kHeroCount}};
        // Each team takes six soldiers from index first * 3 on and wraps round at the end: `first`
        // 1 gives 61004 to 62004, three of which are also in the team for 0.
        for (int i = 0; i < 6; ++i)
            team.ids.push_back(soldiers[(first * 3 + i) % soldiers.size()]);
        return team;
    };
    for (int round = 0; round < kHeroCount; ++round) {
        SCOPED_TRACE(round);
        Begin(lineup(round), lineup((round + 3) % kHeroCount));
        ASSERT_TRUE(Finish());
        EXPECT_GT(referee->timeBatle, 0) << "the fight has stalled";
        // What is still in the air or summoned plays out behind the window.
        Seconds(12);
    }
}

} // namespace
} // namespace qv
