/*
 * Plays arena visits against a server process that the fixture starts for each test, with two data
 * folders so that two players can meet on the one server. One test follows a rank changing hands
 * through both players' eyes. The other freezes and then kills the server under an open request
 * and plays on. Session and game state are static, so one visitor's scope ends before the next
 * begins.
 */
#include "arena/ArenaVisitor.h"
#include "arena/protocol/GameServer.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "support/ServerProcess.h"

#include <csignal>

namespace qv {
namespace {

class LongRealServerTest : public testing::Test {
protected:
    EngineOptions OptionsFor(const TemporaryFolder& folder) const
    {
        EngineOptions options = TestGame::DefaultOptions();
        options.dataFolder = folder.Path();
        options.settings = Json::Object{{"serverAddress", server.Address()}};
        return options;
    }

    /// From an opponent's team through the battle, and back to the map.
    static void Fight(ArenaVisitor& visitor, std::string_view result)
    {
        visitor.Press("StartBattlePVP");
        visitor.driver.UntilText(result, 120);
        visitor.driver.Wait(4);
        visitor.Press("OnClickBackMap");
        visitor.driver.UntilScene("map");
    }

    // The folder stands before the process that works in it, so on teardown the process goes
    // first.
    TemporaryFolder serverFolder;
    ServerProcess server{serverFolder.Path()};
    TemporaryFolder first;
    TemporaryFolder second;
};

TEST_F(LongRealServerTest, TwoFoldersFightEachOther)
{
    int contested = 0;
    {
        ArenaVisitor weak("weak-id", 5, OptionsFor(first));
        weak.Register("Weakling");
        contested = ArenaSession::_playerInfoPVP.value().Rank();
    }
    {
        ArenaVisitor strong("strong-id", 40, OptionsFor(second));
        strong.Register("Strongarm");
        strong.Press("ClickChoiceOpponent", "Opponent3");
        EXPECT_TRUE(strong.Shows("Weakling") && strong.Shows("Level: 5"));
        Fight(strong, "Victory!");
        strong.Press("OnClickPVP");
        // The winner takes over the loser's exact rank, and the loser drops by one: if the weak
        // player held 12, the ranks end as 12 and 13.
        EXPECT_EQ(ArenaSession::_playerInfoPVP.value().Rank(), contested);
    }

    // The same id and folder as on the first visit bring the registered player back without a
    // second Register.
    ArenaVisitor weak("weak-id", 5, OptionsFor(first));
    weak.Press("OnClickPVP");
    weak.Press("ClickChoiceOpponent", "Opponent3");
    Fight(weak, "Defeat");
    weak.Press("OnClickPVP");
    EXPECT_EQ(ArenaSession::_playerInfoPVP.value().Rank(), contested + 1);
    EXPECT_EQ(GameStatic::PVPEnergy, kFullEnergy - 1);
    weak.Press("ShowHistoryDialog");
    // One entry comes from the attack suffered while away and one from the fight just lost.
    EXPECT_EQ(weak.Shows("Strongarm"), 2);
    EXPECT_EQ(weak.Shows("Lost"), 2);
}

TEST_F(LongRealServerTest, ASilentAndThenDeadServerLeavesTheGameUsable)
{
    ArenaVisitor visitor("visitor", 40, OptionsFor(first));
    visitor.Register("Stranded");
    const UserSaveData progress = UserSaveData::Capture();

    // A frozen server leaves the request open, so the wait must still block the dialog after five
    // seconds; the kill then makes the request fail.
    server.Freeze();
    visitor.driver.Press({"ShowTopRank"});
    visitor.game.Seconds(5);
    EXPECT_TRUE(visitor.IsWaiting());
    EXPECT_FALSE(visitor.driver.TryPress({"CloseDialog"}));

    server.Stop(SIGKILL);
    visitor.Settle();
    visitor.Press("CloseDialog");
    EXPECT_TRUE(UserSaveData::Capture() == progress);
    visitor.Press("ClickChoiceOpponent", "Opponent3");
    Fight(visitor, "Victory!");
    visitor.Press("OnClickPVP");
    EXPECT_TRUE(visitor.Shows(Localization::Get(GameServer::kNetworkFailureKey)));
    EXPECT_EQ(GameStatic::HeroPrefs, progress.HeroPrefs);
    EXPECT_EQ(GameStatic::Diamond(), progress.Diamond);
}

} // namespace
} // namespace qv
