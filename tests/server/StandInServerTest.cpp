/*
 * Tests the arena and save server, first inside the test process and then as a program of its own
 * reached over HTTP. In the first fixture a local handler passes the client's requests straight to
 * a StandInServer; in the second, Start launches a ServerProcess and points the client's address
 * settings at it. The arena tests build on a fixed order of calls: GetCompetitor makes an offer,
 * MakeBattle spends an attack on it, ChangeRank claims a rank after a win, and then the reports of
 * both sides follow. Several tests write to server.sqlite in the data folder themselves and then
 * let a server work with what they stored. Uploads are taken from the statics of GameStatic, so
 * tests set those before they send.
 */
#include "server/StandInServer.h"
#include "server/Claims.h"
#include "server/Founders.h"

#include "arena/protocol/Addresses.h"
#include "arena/team/TeamPower.h"
#include "engine/io/Record.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteRef.h"
#include "state/GameStatic.h"
#include "support/ArenaClient.h"
#include "support/CapturedLog.h"
#include "support/ServerProcess.h"

#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace GameServer;

/// An arena founded by the players "1" to "5", in that order.
class StandInServerTest : public testing::Test {
protected:
    StandInServerTest()
    {
        TestGame::Make(R"({ "EventManager": {} })");
        // Requests are answered by a direct call, with no socket in between. This handler stays
        // tied to standIn, so a test that starts another server on the same folder has to set a
        // handler of its own.
        Web::SetLocalHandler([this](const HttpRequest& request) { return standIn.Handle(request); });
    }

    // Asks the server anew at each call, so the record is that of the moment. The id must be
    // registered: for an unknown one the answer holds nothing to dereference.
    PlayerInfomation Player(const std::string& id) { return *Ask(game, GetUserPVP(id)); }

    static std::string Names(const std::vector<PlayerInfomation>& players)
    {
        std::string names;
        for (const PlayerInfomation& player : players) {
            // Lists that show players to others must not give away their ids, so every record that
            // passes through here is checked for an empty one.
            EXPECT_EQ(player.idUser, "");
            // Keeps what follows the first space, so "King 4" becomes "4" and a ranking reads as
            // "12345". A name without a space comes through whole, since npos + 1 wraps to 0.
            names += player.name.substr(player.name.find(' ') + 1);
        }
        return names;
    }

    std::string Order() { return Names(Ask(game, GetTop(20))->topRank); }

    /// As the lobby lists the opponents and the opponent detail starts a battle.
    bool StartBattle(const std::string& id)
    {
        // The refill keeps a series of battles from running out of attacks; its answer is ignored,
        // as it is empty when none was spent. GetCompetitor has to come before MakeBattle, which
        // answers "0" to a player without an offer.
        Ask(game, ResetEnergy(id));
        Ask(game, GetCompetitor(id));
        return *Ask(game, MakeBattle(id)) == "1";
    }

    /// A battle fought and reported as the arena battle does.
    void Fight(const std::string& id, const std::string& opponent, const PVPFormationHistory& team, bool won)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StartBattle(id));
        // Both records are fetched before any rank changes, so the report carries the ranks at
        // which the battle was fought.
        Complete(game, ReportBattle({Player(id), Player(opponent), team, team, won}));
    }

    std::string Power(const std::string& id) { return Player(id).power; }

    // Has to be declared before standIn, which takes its data folder from it during construction.
    TestGame game;
    server::StandInServer standIn{
        game.DataFolder(), [] {
            return std::vector{Entrant("1"), Entrant("2"), Entrant("3"), Entrant("4"), Entrant("5")};
        }};
};

TEST_F(StandInServerTest, NewcomersRankLastAndFaceTheThreeAbove)
{
    EXPECT_TRUE(Ask(game, GetUserPVP("6")).IsNothing());
    // Only "6" gets in: "2" is registered already and an empty id is refused, so the ranking grows
    // by one.
    for (const char* id : {"6", "2", ""})
        Ask(game, CreateUserPVPData(Entrant(id)));
    EXPECT_EQ(Order(), "123456");
    // The offer is the three ranks above, or as many as there are: "6" gets three and "2" gets
    // one. For "1", with nobody above, the body is a bare "2" instead of a list, which is why it
    // is read from the raw response.
    EXPECT_EQ(Names(*Ask(game, GetCompetitor("6"))), "345");
    EXPECT_EQ(Names(*Ask(game, GetCompetitor("2"))), "1");
    EXPECT_EQ(standIn.Handle({"GET", "/Qelvarn/PVPController.php", "GetCompetitor&userID=1&refresh=0"}).body, "2");
}

TEST_F(StandInServerTest, ARankChangesOnceABattleAgainstAnOpponentOnOfferAndFromTheRankHeld)
{
    // Neither without a battle, nor with one started on no offer, nor on the offer alone.
    EXPECT_FALSE(Ask(game, ChangeRank("5", 5, 1)));
    EXPECT_EQ(*Ask(game, MakeBattle("5")), "0");
    // A refused battle costs no attack.
    EXPECT_EQ(Player("5").energy, "5");
    Ask(game, GetCompetitor("5"));
    EXPECT_FALSE(Ask(game, ChangeRank("5", 5, 2)));

    ASSERT_EQ(*Ask(game, MakeBattle("5")), "1");
    EXPECT_EQ(Player("5").energy, "4");
    // Ranks 2 to 4 are on offer, and rank 1 is not.
    for (const auto& [held, wanted] : {std::pair(4, 2), {5, 5}, {5, 6}, {5, 0}, {5, -1}, {5, 1}})
        EXPECT_FALSE(Ask(game, ChangeRank("5", held, wanted))) << held << " " << wanted;
    // No player has this id, quote and all, so there is no battle that the change could belong to.
    EXPECT_FALSE(Ask(game, ChangeRank("' OR 1=1 --", 5, 2)));
    // "4" has started no battle, and the open one of "5" does not serve anyone else.
    EXPECT_FALSE(Ask(game, ChangeRank("4", 4, 2)));
    EXPECT_EQ(Order(), "12345");
    // The two sides swap places and the players between them stay: "5" goes from 5 to 2 and "2"
    // from 2 to 5, so 12345 becomes 15342.
    EXPECT_TRUE(Ask(game, ChangeRank("5", 5, 2)));
    EXPECT_EQ(Order(), "15342");

    // One change a battle, however good the next would be.
    ASSERT_TRUE(StartBattle("4"));
    EXPECT_TRUE(Ask(game, ChangeRank("4", 4, 3)));
    // Correct in the rank now held, 3, and rank 1 was among the three above when the battle began.
    // It is refused because the first change used the battle up.
    EXPECT_FALSE(Ask(game, ChangeRank("4", 3, 1)));
    EXPECT_EQ(Order(), "15432");
}

TEST_F(StandInServerTest, AReportBelongsToABattleOfItsSenderThatItSettles)
{
    const PVPFormationHistory team{{"90001"}, {4}};
    BattleReport forged{Player("5"), Player("1"), team, team, false};
    forged.player.name = "Forged";
    // No battle has been started yet, so the report is refused for either side.
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(forged)), "0");
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(forged)), "0");

    ASSERT_TRUE(StartBattle("5"));
    // A win that took no rank; an opponent who was not offered; the defence before the attack.
    BattleReport won = forged;
    won.won = true;
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(won)), "0");
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(forged)), "0");
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(forged)), "0");
    for (const char* id : {"1", "5"})
        EXPECT_TRUE(Ask(game, HistoryUser(id))->PVPHistory.empty()) << id;

    // The loss to rank 2 that the battle was, once.
    BattleReport lost{Player("5"), Player("2"), team, team, false};
    // The report of the side that attacked settles the battle as a loss. After it, neither the
    // same report nor a claim to the rank is accepted.
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(lost)), "1");
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(lost)), "0");
    EXPECT_FALSE(Ask(game, ChangeRank("5", 5, 2)));
    // The report for the other side has to match the battle just settled: one that names another
    // opponent and a win is refused without using up the one chance of the true report.
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(won)), "0");
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(lost)), "1");
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(lost)), "0");
    EXPECT_EQ(Ask(game, HistoryUser("5"))->PVPHistory.size(), 1);
    EXPECT_EQ(Ask(game, HistoryUser("2"))->PVPHistory.size(), 1);
    EXPECT_EQ(Order(), "12345");
}

TEST_F(StandInServerTest, TheSideAttackedIsToldOfTheBattleByTheServerAlone)
{
    const PVPFormationHistory attackers{{"90001"}, {4}};
    const PVPFormationHistory defenders{{"90002"}, {9}};
    // A bystander's reports for the side attacked, with no battle and with the one below.
    const auto forge = [&](int rank, bool won) {
        // Names a real pair of players, but with the teams exchanged and the name, rank, power and
        // picture made up. Only the opponent's rank and the outcome vary from call to call.
        BattleReport forged{Player("5"), Player("4"), defenders, attackers, won};
        forged.player.name = "Forged by a bystander";
        forged.player.rank = "1";
        forged.player.power = std::to_string(std::numeric_limits<int>::max());
        forged.player.avatar = "https://tracker.example/pixel.png";
        forged.opponent.rank = std::to_string(rank);
        return *Ask(game, UpdateHistoryOpponent(forged));
    };
    const auto forgeAll = [&] {
        // Includes 4, the rank that "4" really holds at both rounds of forging, so that naming the
        // right rank is shown not to be enough.
        for (const int rank : {1, 4, 5, 6}) {
            EXPECT_EQ(forge(rank, false), "0") << rank;
            EXPECT_EQ(forge(rank, true), "0") << rank;
        }
    };
    forgeAll();

    // "5" loses to "4"; "6" then beats "4" before the report for the side attacked comes.
    Ask(game, CreateUserPVPData(Entrant("6")));
    ASSERT_TRUE(StartBattle("5"));
    const BattleReport lost{Player("5"), Player("4"), attackers, defenders, false};
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(lost)), "1");
    // Now there is a settled battle that still awaits the report for "4". The forged ones must
    // neither be taken for it nor use it up, since the true report is accepted further down.
    forgeAll();
    ASSERT_TRUE(StartBattle("6"));
    const BattleReport won{Player("6"), Player("4"), attackers, defenders, true};
    EXPECT_TRUE(Ask(game, ChangeRank("6", 6, 4)));
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(won)), "1");
    // Still accepted, although "4" has dropped to rank 6 since and a later battle against it has
    // been reported meanwhile.
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(lost)), "1");
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(lost)), "0");
    EXPECT_EQ(*Ask(game, UpdateHistoryOpponent(won)), "1");

    const std::vector<PVPHistory> defended = Ask(game, HistoryUser("4"))->PVPHistory;
    ASSERT_EQ(defended.size(), 2);
    for (const PVPHistory& entry : defended) {
        // The outcome is told from the side of "4": 1 is the battle that "5" lost to it, -1 the
        // one that "6" won. That decides which player the entry has to describe.
        const PlayerInfomation attacker = Player(entry.victory == 1 ? "5" : "6");
        // Compared with the server's own records, so nothing of the made-up name, picture or power
        // can have got into the history.
        EXPECT_EQ(std::tuple(entry.nameComperit, entry.avatarComperit, entry.powerComperit, entry.countryComperit),
                  std::tuple(attacker.name, attacker.avatar, attacker.power, attacker.country));
        EXPECT_EQ(entry.myTeam.idSoldier, defenders.idSoldier);
        EXPECT_EQ(entry.yourTeam.idSoldier, attackers.idSoldier);
    }
    EXPECT_EQ(std::tuple(defended[0].rankUser, defended[0].rankComperit, defended[0].victory, defended[0].isAttack),
              std::tuple(4, 5, 1, -1));
    // Ranks are those of the battle, not of the moment of the report: the places were already
    // swapped when this was reported, yet the entry says 4 against 6. The final -1 marks a
    // defence.
    EXPECT_EQ(std::tuple(defended[1].rankUser, defended[1].rankComperit, defended[1].victory, defended[1].isAttack),
              std::tuple(4, 6, -1, -1));
    for (const char* bystander : {"1", "2", "3"})
        EXPECT_TRUE(Ask(game, HistoryUser(bystander))->PVPHistory.empty()) << bystander;

    // "4", now at 6, is offered "3", "6" and "5"; "7" takes the rank of "5" while "4" fights it.
    Ask(game, CreateUserPVPData(Entrant("7")));
    ASSERT_TRUE(StartBattle("4"));
    const BattleReport lostToFive{Player("4"), Player("5"), attackers, defenders, false};
    ASSERT_TRUE(StartBattle("7"));
    ASSERT_TRUE(Ask(game, ChangeRank("7", 7, 5)));
    // No report for the other side is sent this time, and still "5" gets its entry below. The
    // report of the side that attacked is enough for both histories, and "7", which merely took
    // over the rank of "5", gets none.
    EXPECT_EQ(*Ask(game, UpdateHistoryUser(lostToFive)), "1");
    const std::vector<PVPHistory> five = Ask(game, HistoryUser("5"))->PVPHistory;
    ASSERT_EQ(five.size(), 2);
    EXPECT_EQ(std::tuple(five[1].nameComperit, five[1].isAttack, five[1].victory), std::tuple("King 4", -1, 1));
    EXPECT_TRUE(Ask(game, HistoryUser("7"))->PVPHistory.empty());
}

TEST_F(StandInServerTest, ARankChangeReachesOnlyAnOpponentStillAmongTheThreeAbove)
{
    // "5" is offered ranks 2 to 4; then "6" takes rank 5 from it.
    Ask(game, CreateUserPVPData(Entrant("6")));
    ASSERT_TRUE(StartBattle("5"));
    ASSERT_TRUE(StartBattle("6"));
    ASSERT_TRUE(Ask(game, ChangeRank("6", 6, 5)));
    // At rank 6 the three above are now 3 to 5. Rank 2 was on the offer but is four above, so it
    // is refused without ending the battle. Rank 3 is both on the offer and within reach, and the
    // swap turns 123465 into 125463.
    EXPECT_FALSE(Ask(game, ChangeRank("5", 6, 2)));
    EXPECT_EQ(Order(), "123465");
    EXPECT_TRUE(Ask(game, ChangeRank("5", 6, 3)));
    EXPECT_EQ(Order(), "125463");
}

TEST_F(StandInServerTest, ARefillIsTakenOnlyWhenAnAttackIsSpent)
{
    // With all five attacks left there is nothing to refill, and the empty answer tells the client
    // so; "1" comes back only when an attack was restored.
    EXPECT_TRUE(Ask(game, ResetEnergy("1")).IsNothing());
    ASSERT_TRUE(StartBattle("5"));
    EXPECT_EQ(Player("5").energy, "4");
    EXPECT_EQ(*Ask(game, ResetEnergy("5")), "1");
    EXPECT_EQ(Player("5").energy, "5");
    EXPECT_TRUE(Ask(game, ResetEnergy("5")).IsNothing());
}

TEST_F(StandInServerTest, ADataFileOfTheFirstServerKeepsItsPlayersRanksSavesAndHistory)
{
    GameStatic::SetStar(8);
    const std::string progress = UserSaveData::Capture().ToText();
    {
        // The old file has to be complete before the first request reaches standIn. The block
        // closes this connection again before any is made.
        server::Database old(game.DataFolder() / "server.sqlite");
        old.Query("CREATE TABLE saves (idUser TEXT PRIMARY KEY, progress TEXT NOT NULL, version TEXT)");
        old.Query(R"(CREATE TABLE players (
            id INTEGER PRIMARY KEY, rank INTEGER NOT NULL UNIQUE, formerRank INTEGER, idUser TEXT NOT NULL UNIQUE,
            name TEXT, avatar TEXT, country TEXT, power INTEGER, infoPlayer TEXT, teamFormation TEXT,
            rankReward INTEGER NOT NULL DEFAULT 0, timeZone TEXT, energy INTEGER, isBoss INTEGER, version TEXT))");
        old.Query(R"(CREATE VIEW records AS
            SELECT id, rank, idUser, name, avatar, country, power, infoPlayer, teamFormation, '' AS pvpHistory,
                rankReward, rankReward > 0 AS isReward, timeZone, '' AS competitor, energy, isBoss, 0 AS isBlock,
                version
            FROM players)");
        old.Query("CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, "
                  "battle TEXT NOT NULL)");
        old.Query("CREATE INDEX historyByPlayer ON history (player)");
        old.Query("CREATE TABLE settledDays (day TEXT PRIMARY KEY)");
        // Today is settled.
        old.Change("INSERT INTO settledDays VALUES ('9999-12-31')");
        for (const auto& [rank, id] : {std::pair(1, "b"), {2, "a"}, {3, "c"}}) {
            const ArenaRegistration entrant = Entrant(id);
            old.Change("INSERT INTO players (rank, idUser, name, avatar, country, power, infoPlayer, teamFormation, "
                       "energy, isBoss) VALUES (?, ?, ?, ?, ?, 120, ?, ?, 3, 0)",
                       {rank, id, entrant.name, entrant.avatar, entrant.country, Record::ToText(entrant.infoPlayer),
                        Record::ToText(entrant.teamFormation)});
        }
        old.Change("INSERT INTO saves VALUES ('a', ?, '1')", {progress});
        // Player 2 is the row id of "a", which was inserted second; that it is also its rank is a
        // coincidence of this data.
        old.Change("INSERT INTO history (player, battle) VALUES (2, ?)",
                   {Record::ToText(PVPHistory{.rankUser = 2, .nameComperit = "King c", .rankComperit = 3})});
    }

    EXPECT_EQ(Order(), "bac");
    // Still the stored 3: as the days up to now count as settled, no evening refill has raised it
    // to 5.
    EXPECT_EQ(Player("a").energy, "3");
    EXPECT_EQ(Ask(game, GetUserData("a"))->ToText(), progress);
    ASSERT_EQ(Ask(game, HistoryUser("a"))->PVPHistory.size(), 1);
    EXPECT_EQ(Ask(game, HistoryUser("a"))->PVPHistory[0].nameComperit, "King c");
    // The old data must take new battles too: "c" swaps with "a", and the new entry joins the one
    // that was kept.
    ASSERT_TRUE(StartBattle("c"));
    Complete(game, ReportBattle({Player("c"), Player("a"), {}, {}, true}));
    EXPECT_EQ(Order(), "bca");
    EXPECT_EQ(Ask(game, HistoryUser("a"))->PVPHistory.size(), 2);
}

TEST_F(StandInServerTest, TeamsLevelsAndPowersAreOnlyWhatTheGameCanMake)
{
    const TeamFormation starter = Entrant("1").teamFormation;
    // The highest power that the starter team can have with the levels the game holds now, which
    // are also those that a new entrant sends.
    const int most = StrongestTeamPower(starter, UserSavePVPData::Capture());
    const TeamFormation crowded{std::vector<HeroFormation>(7, {90007}), std::vector<SoldierFormation>(20, {61005})};
    const TeamFormation full{{{90001}, {90002}, {90003}}, {{61005}, {61004}, {61002}, {61001}}};
    // The first team is too large and repeats its units. Further on come a power below zero, one
    // beyond reach, a team without a hero, one of four heroes, and a hero or a soldier listed
    // twice.
    const std::pair<TeamFormation, int> refused[] = {{crowded, 100},
                                                     {starter, -7},
                                                     {starter, std::numeric_limits<int>::max()},
                                                     {{{}, {{61001}}}, 100},
                                                     {{{{90001}, {90002}, {90003}, {90004}}, {}}, 100},
                                                     {{{{90001}, {90001}}, {}}, 100},
                                                     {{{{90001}}, {{61001}, {61001}}}, 100},
                                                     {{{{90001}}, {{62006}}}, 100},
                                                     {{{{90001}}, {{61005}, {61004}, {61003}}}, 100}};
    for (const auto& [team, power] : refused) {
        // Each team is tried on both ways in: as a change by a registered player and as part of a
        // new registration.
        EXPECT_EQ(*Ask(game, SetFormationPVP("1", power, Record::ToText(team), "1")), "0") << Record::ToText(team);
        ArenaRegistration entrant = Entrant("team " + Record::ToText(team));
        entrant.teamFormation = team;
        entrant.power = power;
        EXPECT_EQ(*Ask(game, CreateUserPVPData(entrant)), "0");
    }
    EXPECT_EQ(Power("1"), "120");
    EXPECT_EQ(Player("1").teamFormation, Record::ToText(starter));

    // At registration the units come along, and the power can be no more than their levels give.
    ArenaRegistration strong = Entrant("strong");
    strong.power = most + 1;
    EXPECT_EQ(*Ask(game, CreateUserPVPData(strong)), "0");
    strong.power = most;
    EXPECT_EQ(*Ask(game, CreateUserPVPData(strong)), "1");

    // A team may have grown since its levels were sent; at the top of all it is as strong as it can be.
    UserSavePVPData top = UserSavePVPData::Capture();
    // Takes the field as a pointer to member, because heroes, soldiers and seeds keep their levels
    // in different types and under different names.
    const auto raise = [](auto& records, auto level) {
        std::ranges::for_each(records, [&](auto& record) { record.*level = kMaxLevel; });
    };
    raise(top.HeroPrefs, &HeroPrefs::m_level);
    raise(top.SoldierPrefs, &SoldierPrefs::m_level);
    raise(top.SeedPrefs, &SeedPrefs::level);
    const int strongest = StrongestTeamPower(full, top);
    // This request brings no levels along, so the limit is what the team would give with
    // everything at kMaxLevel: one point more is refused, and exactly that much is accepted.
    EXPECT_EQ(*Ask(game, SetFormationPVP("1", strongest + 1, Record::ToText(full), "1")), "0");
    EXPECT_EQ(*Ask(game, SetFormationPVP("1", strongest, Record::ToText(full), "1")), "1");
    // Until those levels come, everyone is shown the team that the levels held make: of a level-1 player who owns
    // only the first hero, that hero at level 1.
    const TeamFormation firstHero{{{90001}}, {}};
    const int heldPower = StrongestTeamPower(firstHero, Player("1").Units());
    // Asks as "2", which has only "1" above it, so the first entry is "1" as another player sees
    // it.
    const auto seen = [this] { return Ask(game, GetCompetitor("2"))->at(0); };
    EXPECT_EQ(seen().power, std::to_string(heldPower));
    EXPECT_EQ(seen().teamFormation, Record::ToText(firstHero));
    EXPECT_EQ(Ask(game, GetTop(1))->topRank.at(0).power, std::to_string(heldPower));
    // The owner's record shows the lowered power as well but keeps the full team that was sent. So
    // the claim need not be sent again once the levels arrive.
    EXPECT_EQ(Power("1"), std::to_string(heldPower));
    EXPECT_EQ(Player("1").teamFormation, Record::ToText(full));

    for (const int level : {999999, 0, -1, 61}) {
        // SetUserDataPVP uploads what GameStatic holds, so the bad level is planted there, and the
        // registration below captures the same state.
        GameStatic::HeroPrefs[1].m_level = level;
        EXPECT_EQ(*Ask(game, SetUserDataPVP("1")), "0") << level;
        ArenaRegistration entrant = Entrant("level " + std::to_string(level));
        entrant.infoPlayer = UserSavePVPData::Capture();
        EXPECT_EQ(*Ask(game, CreateUserPVPData(entrant)), "0") << level;
    }
    // The hero goes back to a valid level, so that the seed alone is the reason for the next
    // refusal.
    GameStatic::HeroPrefs[1].m_level = 1;
    GameStatic::SeedPrefs[0].level = 61;
    EXPECT_EQ(*Ask(game, SetUserDataPVP("1")), "0");
    // Refused uploads have left the stored level untouched.
    EXPECT_EQ(Player("1").Units().HeroPrefs.at(1).m_level, 1);
    GameStatic::SeedPrefs[0].level = kMaxLevel;
    GameStatic::HeroPrefs[1].m_level = kMaxLevel;
    EXPECT_EQ(*Ask(game, SetUserDataPVP("1")), "1");
    EXPECT_EQ(Player("1").Units().HeroPrefs.at(1).m_level, kMaxLevel);
    // Level is not ownership: the second hero is at the top level now, yet the team shown is still
    // the first hero alone. The unlocks follow below.
    EXPECT_EQ(seen().teamFormation, Record::ToText(firstHero));

    // The upload of the levels that the team was made with lets the whole claim count.
    for (const int hero : {0, 1, 2})
        GameStatic::HeroPrefs[hero] = top.HeroPrefs[hero];
    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs)
        soldier = {soldier.m_id, soldier.m_name, soldier.m_type, 1, kMaxLevel, 0};
    for (HeroPrefs& hero : GameStatic::HeroPrefs)
        hero.m_unlock = 1;
    GameStatic::SeedPrefs = top.SeedPrefs;
    EXPECT_EQ(*Ask(game, SetUserDataPVP("1")), "1");
    // Nothing but levels and unlocks was uploaded since the claim, and the stored team and power
    // now show in full.
    EXPECT_EQ(seen().power, std::to_string(strongest));
    EXPECT_EQ(seen().teamFormation, Record::ToText(full));
    EXPECT_EQ(Order(), "12345strong");

    // As a server that took such claims has stored them.
    {
        server::Database stored(game.DataFolder() / "server.sqlite");
        stored.Change("UPDATE players SET power = ? WHERE idUser = '2'", {std::numeric_limits<int>::max()});
        stored.Change("UPDATE players SET power = -7 WHERE idUser = '3'");
    }
    // Opens the same folder a second time, as after a restart, to see what becomes of powers that
    // are already stored.
    server::StandInServer restarted(game.DataFolder());
    Web::SetLocalHandler([&restarted](const HttpRequest& request) { return restarted.Handle(request); });
    EXPECT_EQ(Power("2"), std::to_string(StrongestTeamPower(firstHero, Player("2").Units())));
    // Two limits apply to one claim. The stored column is lowered to what the team could reach
    // when grown, while the answer to a client also goes by the levels held.
    EXPECT_EQ(
        server::Database(game.DataFolder() / "server.sqlite").QueryOne("SELECT power FROM players WHERE idUser = '2'"),
        std::to_string(server::Claims::GrownPower(starter)));
    // A power below zero becomes 0, while the believable ones of "1" and "4" stay as they were.
    EXPECT_EQ(Power("3"), "0");
    EXPECT_EQ(Power("1"), std::to_string(strongest));
    EXPECT_EQ(Power("4"), "120");
}

TEST_F(StandInServerTest, WhatTheGameMakesIsTakenAsItIs)
{
    // Bots of every bracket and the hand-made teams, as a client would register them.
    for (const ArenaRegistration& founder : server::MakeFounders()) {
        EXPECT_EQ(*Ask(game, CreateUserPVPData(founder)), "1") << founder.name;
        // And shown to others as it came.
        Ask(game, CreateUserPVPData(Entrant("below " + founder.idUser)));
        // A newcomer registered right after the founder stands directly below it, so the founder
        // is the last of the three on offer.
        const PlayerInfomation shown = Ask(game, GetCompetitor("below " + founder.idUser))->back();
        EXPECT_EQ(std::tuple(shown.name, shown.Power(), shown.teamFormation),
                  std::tuple(founder.name, founder.power, Record::ToText(founder.teamFormation)));
    }
}

TEST_F(StandInServerTest, BothSidesRememberTheLastTwentyBattles)
{
    ASSERT_TRUE(StartBattle("5"));
    Complete(game, ReportBattle({Player("5"), Player("3"), {{"90001"}, {4}}, {{"90002"}, {9}}, true}));
    EXPECT_EQ(Order(), "12543");
    const PVPHistory defence = Ask(game, HistoryUser("3"))->PVPHistory.at(0);
    // The ranks are those before the swap, 3 against 5, although "3" stands at 5 by now.
    EXPECT_EQ(std::tuple(defence.rankUser, defence.rankComperit, defence.victory, defence.isAttack),
              std::tuple(3, 5, -1, -1));
    EXPECT_EQ(defence.myTeam.levelSoldier.at(0), 9);

    // With the win before, "5" has fought 22 battles. The level serves as a serial number: when 20
    // are kept, the win and level 1 have dropped out, so the list runs from 2 to 21, oldest first.
    for (int level = 1; level <= 21; ++level)
        Fight("5", "1", {{"90001"}, {level}}, false);
    const std::vector<PVPHistory> battles = Ask(game, HistoryUser("5"))->PVPHistory;
    ASSERT_EQ(battles.size(), 20);
    EXPECT_EQ(battles.front().myTeam.levelSoldier.at(0), 2);
    EXPECT_EQ(battles.back().myTeam.levelSoldier.at(0), 21);
    EXPECT_EQ(Ask(game, HistoryUser("3"))->PVPHistory.size(), 1);
}

TEST_F(StandInServerTest, NoPictureThatItHandsOutTellsOfAnId)
{
    // The address below holds the id without its "bot_" prefix, and that part alone is already
    // enough to tell of it.
    const std::string botId = "bot_0123456789abcdef";
    const std::string telling = "faces.example/0123456789abcdef/picture?type=normal";
    const auto tells = [](const std::string& avatar) { return Addresses::CarriesId(avatar, "0123456789abcdef"); };
    ArenaRegistration bot = Entrant(botId);
    bot.avatar = telling;
    Ask(game, CreateUserPVPData(bot));
    // The registration is accepted, but with another picture in place of the one sent.
    const std::string given = Player(botId).avatar;
    EXPECT_FALSE(tells(given)) << given;
    ASSERT_TRUE(StartBattle(botId));
    Complete(game, ReportBattle({Player(botId), Player("5"), {}, {}, false}));

    // As a server that let such pictures in has stored them.
    {
        server::Database stored(game.DataFolder() / "server.sqlite");
        stored.Change("UPDATE players SET avatar = ? WHERE idUser = ?", {telling, botId});
        // The battle's picture tells of the id as the player's own did not.
        stored.Change("UPDATE history SET battle = replace(battle, ?, ?)",
                      {given, "https://elsewhere.example/0123456789ABCDEF.png"});
    }
    server::StandInServer restarted(game.DataFolder());
    Web::SetLocalHandler([&restarted](const HttpRequest& request) { return restarted.Handle(request); });
    const std::string hidden = Player(botId).avatar;
    EXPECT_FALSE(tells(hidden)) << hidden;
    const auto top = Ask(game, GetTop(20));
    for (const PlayerInfomation& player : top->topRank)
        EXPECT_FALSE(tells(player.avatar)) << player.avatar;
    const PVPHistory battle = Ask(game, HistoryUser("5"))->PVPHistory.at(0);
    // The address planted in the battle spells the id in capitals and is recognised all the same.
    // The entry then carries the same picture as the player's own record.
    EXPECT_EQ(battle.avatarComperit, hidden);
    // A picture that tells of no id is left alone.
    EXPECT_EQ(Player("5").avatar, Entrant("5").avatar);

    // Nor does a battle report that comes later, from a client that kept an old record or made one up.
    BattleReport report{Player(botId), Player("5"), {}, {}, false};
    report.player.avatar = telling;
    report.opponent.avatar = "https://faces.example/5/picture";
    ASSERT_TRUE(StartBattle(botId));
    Complete(game, ReportBattle(report));
    // Entry 1 is the second battle. Both sides get the pictures that the server holds, whatever
    // the report said.
    EXPECT_EQ(Ask(game, HistoryUser("5"))->PVPHistory.at(1).avatarComperit, hidden);
    EXPECT_EQ(Ask(game, HistoryUser(botId))->PVPHistory.at(1).avatarComperit, Entrant("5").avatar);
}

TEST_F(StandInServerTest, EachEveningRefillsTheAttacksAndPaysOnce)
{
    // Six tries at five attacks: the last finds none left, and the energy stops at 0.
    for (int attack = 0; attack < 6; ++attack) {
        Ask(game, GetCompetitor("3"));
        Ask(game, MakeBattle("3"));
    }
    // One minute before the evening's settlement, so there is neither a refill nor a reward yet.
    WallClock::Simulate(DateTime(2030, 3, 14, 20, 59));
    EXPECT_EQ(Player("3").energy, "0");
    EXPECT_TRUE(Ask(game, GetRewardUser("3")).IsNothing());

    WallClock::Simulate(DateTime(2030, 3, 14, 21));
    EXPECT_EQ(Player("3").energy, "5");
    EXPECT_TRUE(Player("3").IsRewardWaiting());
    Ask(game, GetCompetitor("3"));
    Ask(game, MakeBattle("3"));
    // The rank changes after the settlement but before the reward is fetched. What is paid is 3,
    // the rank held at nine o'clock, and not 1.
    EXPECT_TRUE(Ask(game, ChangeRank("3", 3, 1)));
    EXPECT_EQ(*Ask(game, GetRewardUser("3")), 3);

    // A clock set back by two weeks and one an hour short of the next evening: neither may pay a
    // second time.
    for (const DateTime now : {DateTime(2030, 3, 1), DateTime(2030, 3, 15, 20)}) {
        WallClock::Simulate(now);
        EXPECT_TRUE(Ask(game, GetRewardUser("3")).IsNothing());
    }
    WallClock::Simulate(DateTime(2030, 4, 1));
    // Many evenings have passed by now, but a single reward waits, for the rank 1 held since.
    EXPECT_EQ(*Ask(game, GetRewardUser("3")), 1);
}

TEST_F(StandInServerTest, BadRequestsAreRefusedAndChangeNothing)
{
    // Stores a save with a recognisable star count, so that a bad request which altered it after
    // all would show at the end.
    GameStatic::SetStar(8);
    Ask(game, SetUserData("1"));
    const std::string save(Addresses::kSaveScript);
    const std::string arena(Addresses::kArenaScript);
    // The same arena command is refused when it is not the first key of the form and when it comes
    // by GET. Other cases carry a byte that is not UTF-8, a null character inside an id, a number
    // with a letter behind it, a JSON text that breaks off, and paths that lead to the data file.
    const std::pair<HttpRequest, int> cases[] = {
        {{"POST", save, "", "SetUserData=&userID=1&DataJson=%7B%7D&VersionData=1"}, 400},
        // Stages and heroes, but nothing else that a restore needs.
        {{"POST", save, "", "SetUserData=&userID=1&DataJson=" + EscapeUrl(R"({"StagePrefs":[{}],"HeroPrefs":[{}]})")},
         400},
        {{"POST", save, "", "SetUserData=&userID=1&DataJson=" + std::string(300000, '[')}, 413},
        {{"POST", save, "", ""}, 400},
        {{"POST", arena, "", "userID=1&MakeBattle="}, 400},
        {{"GET", arena, "MakeBattle&userID=1"}, 400},
        {{"GET", arena, "GetUserPVP&userID=%FF"}, 400},
        {{"GET", arena, "GetUserPVP&userID=1%00"}, 400},
        {{"POST", arena, "", "ChangeRank=&userID=2&currentRank=2&rankReach=1x"}, 400},
        {{"POST", arena, "", "SetFormationPVP=&userID=1&power=1&DataJson=%5B&VersionData=1"}, 400},
        {{"GET", "/Ostrivane/Flags/../../server.sqlite.png"}, 404},
        {{"GET", "/server.sqlite"}, 404}};
    // The body is cut to 80 characters in the message, because one of the cases is longer than
    // 300000.
    for (const auto& [request, status] : cases)
        EXPECT_EQ(standIn.Handle(request).status, status)
            << request.path << request.query << request.body.substr(0, 80);

    EXPECT_EQ(Ask(game, GetUserData("1"))->Star, 8);
    EXPECT_EQ(Order(), "12345");
    EXPECT_EQ(Player("1").energy, "5");
    EXPECT_EQ(Player("1").power, "120");
}

TEST_F(StandInServerTest, EveryFlagAndFaceCanBeDrawn)
{
    for (const Json& face : Content::Load("data/avatars#faces").AsArray())
        EXPECT_TRUE(SpriteRef::Exists(face.AsString())) << face.AsString();
    EXPECT_EQ(Content::Load("data/countries").AsObject().size(), 240);
    // The answer is decoded as an image, so a body that is no picture fails here even if a
    // response came.
    for (const char* path : {"/Ostrivane/Flags/ukg.png", "/Ostrivane/Flags/cnq.png", "/Qelvarn/icon.png"})
        EXPECT_TRUE(SpriteRef::FromImageBytes(standIn.Handle({"GET", path}).body)) << path;
}

class ServerProcessTest : public testing::Test {
protected:
    ServerProcessTest() { Start(); }

    void Start()
    {
        // Each process gets the same folder, so a restarted server finds the data of the one
        // before. emplace destroys the former ServerProcess before it creates the new one.
        process.emplace(folder.Path());
        // Read from each new process, so that after a restart the client is led to the server that
        // runs now.
        const std::string& address = process->Address();
        Settings::Override(
            Json::Object{{"serverAddress", address}, {"geoAddress", address}, {"dateAddress", address + "/date"}});
    }

    std::string Finished(const WebRequest& request)
    {
        StepUntil(game, [&request] { return request.IsDone(); });
        // A failure yields its error text in place of the body, so a test can compare either with
        // a plain string such as "HTTP status 404".
        return request.Failed() ? request.Error() : request.Text();
    }

    std::string Fetch(const std::string& target) { return Finished(Web::Get(Addresses::OnServer(target))); }

    /// Waits with pauses between the steps, so that a slow answer is waited for by the clock.
    template <class T>
    void AwaitByTheClock(Exchange<T>& exchange)
    {
        // The exchange is received by a routine, and a routine needs a component to run on. The
        // exchange is only referred to, so it must live until the wait is over.
        const Ref<Component> owner = World::Current().CreateObject("Owner")->AddComponent<Component>();
        const RoutineHandle waiting = owner->StartRoutine(Receive(exchange));
        StepUntil(game, [&waiting] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return !waiting.IsRunning();
        });
    }

    TestGame game;
    // Declared before the process, so that it is destroyed after it and the server does not lose
    // its folder while it runs.
    TemporaryFolder folder;
    std::optional<ServerProcess> process;
};

TEST_F(ServerProcessTest, AnswersWithExactBytesOverHttp)
{
    // The id is "a& b", escaped in the address. Unescaped, its ampersand would end the parameter
    // and the server would see another id.
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID=a%26%20b"), "0");
    GameStatic::Potion = 12;
    EXPECT_EQ(*Ask(game, CreateUserData("a& b")), "1");
    // An empty id is refused for writing, and so there is nothing to read under it below.
    EXPECT_EQ(*Ask(game, SetUserData("")), "0");
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID=a%26%20b"), UserSaveData::Capture().ToText());
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID="), "0");

    const ArenaRegistration me{.idUser = "me",
                               .name = "Vương",
                               .country = "VN",
                               .power = 7,
                               .infoPlayer = {.HeroPrefs = {{90001, 1, 1, 0, 0}}},
                               .teamFormation = {{{90001}}, {}}};
    EXPECT_EQ(*Ask(game, CreateUserPVPData(me)), "1");
    // On a fresh data file the newcomer's row id and rank are both one more than the number of
    // founders. Only this first piece goes through the formatter, hence its doubled braces; the
    // rest is full of braces and is appended as it stands.
    EXPECT_EQ(
        Fetch("/Qelvarn/PVPController.php?GetUserPVP&userID=me"),
        fmt::format(R"({{"id":"{0}","rank":"{0}",)", server::MakeFounders().size() + 1) +
            R"("idUser":"me","name":"Vương","avatar":"","country":"VN","power":"7",)"
            R"("infoPlayer":"{\"HeroPrefs\":[{\"m_id\":90001,\"m_unlock\":1,\"m_soul\":0,\"m_level\":1,)"
            R"(\"m_skill\":0}],\"SoldierPrefs\":[],\"SkillPrefs\":[],\"ItemBagPrefs\":[],\"SeedPrefs\":[]}",)"
            R"("teamFormation":"{\"heroFormation\":[{\"m_ID\":90001}],\"soldierFormation\":[]}","pvpHistory":"",)"
            R"("rankReward":"0","isReward":"0","timeZone":"","competitor":"","energy":"5","isBoss":"0","isBlock":"0",)"
            R"("version":")" +
            std::string(Engine::Version()) + "\"}");

    EXPECT_EQ(Ask(game, GetVersion())->AndroidVersion, Engine::Version());
    EXPECT_TRUE(Ask(game, GetDate()));
    EXPECT_EQ(Ask(game, LookUpLocation())->country_code.size(), 2);
    EXPECT_EQ(Ask(game, GetAvatarBot())->size(), 16);
    EXPECT_EQ(Fetch("/" + std::string(8000, 'a')), "HTTP status 404");
    EXPECT_EQ(
        Finished(Web::Post(Addresses::OnServer(Addresses::kSaveScript), {{"SetUserData", std::string(300000, 'x')}})),
        "HTTP status 413");
    EXPECT_TRUE(process->Stop(SIGTERM));
}

TEST_F(ServerProcessTest, ConnectionsThatSayNothingHoldUpNoOtherRequest)
{
    constexpr int kIdleConnections = 200;
    const std::string& address = process->Address();
    // The port is whatever follows the last colon of the address.
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    std::vector<int> idle;
    for (int connection = 0; connection < kIdleConnections; ++connection) {
        idle.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Connected and then left silent: not one byte is sent on any of the 200 sockets.
        ASSERT_EQ(connect(idle.back(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }

    auto version = GetVersion();
    AwaitByTheClock(version);
    EXPECT_EQ(version->AndroidVersion, Engine::Version());
    // Answered while the server still waits for every one of them to speak, or for its read of them to time out.
    int closed = 0;
    for (const int connection : idle) {
        pollfd waiting{connection, POLLIN, 0};
        // A zero timeout only looks, without waiting. A connection that the server had closed
        // would be reported as ready and counted, so a sum of 0 shows that all of them were still
        // open when the answer came.
        closed += poll(&waiting, 1, 0);
        close(connection);
    }
    EXPECT_EQ(closed, 0);
}

// Adds nothing to the fixture; it gives the slow test a suite name of its own by which it can be
// selected or left out.
class LongServerProcessTest : public ServerProcessTest {};

TEST_F(LongServerProcessTest, ARequestThatIsNeverAnsweredEndsAsATransportError)
{
    // A port that is listened on and never served: the system takes the connection and what is sent, and nothing ever
    // answers. A stopped server would do as well, but in a busy run of the tests one was seen to be gone two seconds
    // into the wait.
    const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
    socklen_t size = sizeof local;
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&local), size), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    // Port 0 let the system choose a free port, and this reads back which one it was for the
    // address given to the client.
    getsockname(silent, reinterpret_cast<sockaddr*>(&local), &size);
    Settings::Override(Json::Object{{"serverAddress", fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port))}});

    const CapturedLog log;
    const auto start = std::chrono::steady_clock::now();
    auto version = GetVersion();
    AwaitByTheClock(version);
    // However the transport words it, it ends as a failure of the transport, logged, and only after a long wait.
    EXPECT_TRUE(version.Failed());
    // Failed without being malformed: no answer came at all, as opposed to one that could not be
    // understood.
    EXPECT_FALSE(version.Malformed());
    EXPECT_THAT(log.text, testing::HasSubstr("GetVersion: "));
    EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("HTTP status")));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    close(silent);
}

TEST_F(ServerProcessTest, KillsAmongFiftyClientsLoseNoAcknowledgedWrite)
{
    constexpr int kClients = 50;
    constexpr int kKills = 10;
    std::vector<Posting> registrations;
    for (int client = 0; client < kClients; ++client)
        registrations.push_back(CreateUserPVPData(Entrant(std::to_string(client))));
    for (Posting& registration : registrations)
        EXPECT_EQ(*Ask(game, std::move(registration)), "1");
    const auto everyone = [this] { return Ask(game, GetTop(100))->topRank; };
    std::vector<PlayerInfomation> before = everyone();
    // Newcomers rank last, so the clients hold the last fifty places, which the rounds below rely
    // on.
    ASSERT_EQ(before.size(), server::MakeFounders().size() + kClients);

    int unanswered = 0;
    for (int round = 1; round <= kKills; ++round) {
        // Each client saves, and half of them attack the neighbour above, so that no swap undoes another.
        GameStatic::Potion = round;
        // The potion count differs in each round, so a save left over from the round before cannot
        // pass for this one.
        const UserSaveData progress = UserSaveData::Capture();
        std::map<std::string, WebRequest> saves;
        std::map<int, WebRequest> attacks;
        const auto post = [](std::string_view script, const Form& form) {
            return Web::Post(Addresses::OnServer(script), form);
        };
        const std::string document = progress.ToText();
        const auto isAttacker = [&](const PlayerInfomation& player) {
            // Counted from the bottom, the last place attacks, the next does not, and so on. The
            // uppermost of the fifty, 49 places from the end, does not attack, so 25 separate
            // pairs form and no founder is drawn in.
            return (std::ssize(before) - player.Rank()) % 2 == 0;
        };
        for (const PlayerInfomation& player : std::span(before).last(kClients)) {
            // The ranking carries no ids, so the id is taken from the name, which ends in it.
            const std::string id = player.name.substr(player.name.find(' ') + 1);
            if (isAttacker(player)) {
                // Refill, offer and battle each wait for an answer, so all of them have to be done
                // before the process is frozen.
                Ask(game, ResetEnergy(id));
                Ask(game, GetCompetitor(id));
                ASSERT_EQ(*Ask(game, MakeBattle(id)), "1");
            }
        }
        // Nothing is answered while the process is frozen, so 50 saves and 25 rank changes gather
        // and are then worked on together.
        process->Freeze();
        for (const PlayerInfomation& player : std::span(before).last(kClients)) {
            const std::string id = player.name.substr(player.name.find(' ') + 1);
            saves.emplace(id, post(Addresses::kSaveScript,
                                   {{"SetUserData", ""}, {"userID", id}, {"DataJson", document}, {"VersionData", ""}}));
            if (isAttacker(player)) {
                const std::string above = std::to_string(player.Rank() - 1);
                attacks.emplace(
                    player.Rank(),
                    post(Addresses::kArenaScript,
                         {{"ChangeRank", ""}, {"userID", id}, {"currentRank", player.rank}, {"rankReach", above}}));
            }
        }
        process->Thaw();
        StepUntil(game, [&saves, round] {
            // The kill comes after at least 2 answered saves in the first round and 20 in the
            // tenth, so it strikes at a different point of the work each time.
            return std::ranges::count_if(saves, [](const auto& save) { return save.second.IsDone(); }) >= 2 * round;
        });
        process->Stop(SIGKILL);
        // Waits until each request has either an answer or an error, before Start points the
        // client at a new process.
        for (const auto& save : saves)
            Finished(save.second);
        for (const auto& attack : attacks)
            Finished(attack.second);
        Start();

        for (const auto& [id, save] : saves) {
            unanswered += save.Failed() ? 1 : 0;
            // A save without an answer may or may not have been stored, and both are allowed. One
            // that was answered has to be there after the restart.
            EXPECT_TRUE(save.Failed() || *Ask(game, GetUserData(id)) == progress) << id;
        }
        const std::vector<PlayerInfomation> after = everyone();
        // Ranks must run from 1 without gaps or repeats; a swap carried out by half would break
        // that.
        for (int place = 0; place < std::ssize(after); ++place)
            EXPECT_EQ(after[place].Rank(), place + 1);
        ASSERT_TRUE(std::ranges::is_permutation(before, after, {}, &PlayerInfomation::id, &PlayerInfomation::id));
        // Ranks count from 1 and the lists from 0. Whoever attacked from rank 60 was at before[59]
        // and, if that was answered, must now hold rank 59, at after[58].
        for (const auto& [rank, attack] : attacks)
            EXPECT_TRUE(attack.Failed() || after[rank - 2].id == before[rank - 1].id) << rank;
        // The swaps of this round decide who attacks whom in the next.
        before = after;
    }
    // If every save had been answered in all ten rounds, the checks above would have passed
    // without showing anything about a kill.
    EXPECT_GT(unanswered, 0) << "no kill came in the middle of the work";
    RecordProperty("unansweredSaves", unanswered);
}

} // namespace
} // namespace qv
