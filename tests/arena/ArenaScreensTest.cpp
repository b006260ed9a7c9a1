/*
 * Drives the arena's lobby and dialogs by pressing named operations, against a server whose
 * answers a test can replace. Each request passes through the fixture's handler, which counts it
 * by action and answers from the test's replies or else from the handler that was there before.
 * The tests then compare visible texts, request counts and the state shared through GameStatic and
 * ArenaSession. A changed record of the player takes effect when the lobby is left and entered
 * again, so tests that need one register first and then re-enter.
 */
#include "arena/ArenaSession.h"
#include "arena/ArenaVisitor.h"
#include "arena/lobby/Dialog_PVPInfo.h"
#include "arena/protocol/GameServer.h"
#include "arena/team/ArenaUnits.h"
#include "arena/team/TeamPower.h"
#include "engine/base/Random.h"
#include "engine/io/Record.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Call.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "support/ArenaClient.h"
#include "support/CapturedLog.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

/// A visitor whose server can be made to give other answers.
class ArenaScreensTest : public testing::Test, public ArenaVisitor {
protected:
    ArenaScreensTest()
    {
        // Setting a handler returns the one it replaces. The lambda looks standIn up at each
        // request, so it finds the former handler although that is stored only after the lambda is
        // made.
        standIn = Web::SetLocalHandler([this](const HttpRequest& request) {
            const Form fields = DecodeForm(request.method == "POST" ? request.body : request.query);
            // The name of the first form field is the action, such as GetRewardUser. A request
            // without fields, such as one for a picture, goes by its path.
            const std::string action = fields.empty() ? request.path : fields.front().first;
            ++asked[action];
            return replies.contains(action) ? replies[action] : standIn(request);
        });
    }

    /// Goes out of the lobby and in again, with the player's record changed on its way.
    void ReenterAs(const std::function<void(PlayerInfomation&)>& change)
    {
        // Needs a registered player: value() throws while the session holds no record.
        PlayerInfomation record = ArenaSession::_playerInfoPVP.value();
        change(record);
        // Stays in force after the return, so every later GetUserPVP gets this same record until
        // the test erases the reply.
        replies["GetUserPVP"] = {.body = Record::ToText(record)};
        Press("CloseDialog");
        Press("OnClickPVP");
    }

    /// Presses whatever the arena offers short of a battle, and returns to the map.
    void Tour()
    {
        // Most steps are tries, since a bad reply may keep a dialog or a button away.
        TryPress("OnClickPVP");
        if (Shows("Enter the Arena")) {
            driver.Type("Tourist");
            TryPress("SubmitName");
        }
        // The second is pressed only when the first is not there, so at most one dialog is open to
        // be closed.
        if (TryPress("ShowPlayerInfo") || TryPress("ClickChoiceOpponent"))
            Press("CloseDialog");
        if (TryPress("ShowTopRank")) {
            Press("OpenRewardRankDialog");
            Press("Reward");
            Press("CloseDialog");
            Press("ShowHistoryDialog");
            Press("CloseDialog");
            Press("ResetEnergyUser");
        }
        // Leaves the lobby, if it opened at all.
        TryPress("CloseDialog");
    }

    std::map<std::string, HttpReply> replies;
    // Indexing an action that was never requested gives 0, which lets tests compare with 0
    // directly.
    std::map<std::string, int> asked;
    HttpHandler standIn;
};

TEST_F(ArenaScreensTest, OnlyAValidNameIsRegistered)
{
    Press("OnClickPVP");
    const Ref<TextField> field = TextField::Focused();
    const auto submit = [&](const std::string& name) {
        field->SetText(name);
        Press("SubmitName");
    };
    // Length is not a matter of bytes: "ơư" takes four in UTF-8 but is two characters, as short as
    // "ab". The letters outside the basic plane take two UTF-16 units each, so 13 of them measure
    // 26, like the alphabet before them. The rest hold a character that is refused.
    for (const char* name : {"ab", "ơư", "abcdefghijklmnopqrstuvwxyz", "𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸", "a.bc", "a_bc", "a\\bc"}) {
        submit(name);
        EXPECT_EQ(asked["/json/"], 0) << name;
    }

    // 25 characters, one fewer than the refused alphabet, and with accents and spaces.
    field->SetText("Vương quốc Rồng Lửa số 25");
    // Pressed through the driver, without waiting for the replies, so that the field changes while
    // the registration is still under way. The name must be the one at the moment of submission.
    driver.Press({"SubmitName"});
    field->SetText("<changed>");
    Settle();
    EXPECT_EQ(ArenaSession::_playerInfoPVP.value().name, "Vương quốc Rồng Lửa số 25");
    // A new player starts with one hero and one soldier, which give this power.
    EXPECT_EQ(ArenaSession::_playerInfoPVP->Power(), OwnTeamPower({{{90001}}, {{61001}}}));
}

TEST_F(ArenaScreensTest, PickersKeepTheTeamLegalAndTheServerGetsIt)
{
    // Locked before the pickers open, so that the press on this hero below has something to
    // refuse.
    GameStatic::getHeroPref(90005)->m_unlock = 0;
    Register("Picker");
    Press("ShowPlayerInfo");
    Press("OpenHeroSelection");
    // The last hero, a locked one and a fourth are refused.
    for (const char* id : {"90001", "90005", "90007", "90002", "90003", "90001"})
        Press("SelectHero", std::string("Hero") + id);
    // The team starts as 90001. Pressing it is refused, as is 90005; 90007 and 90002 join and make
    // three; 90003 is refused; and 90001 may now leave, which keeps 90007 and 90002.
    EXPECT_TRUE(Shows("A team takes at most 3 heroes"));
    Press("CloseDialog");

    Press("OpenSoldierSelection");
    for (const char* id : {"63005", "61004", "62003", "61002", "62001", "61001"})
        Press("SelectSoldier", std::string("Soldier") + id);
    // The team starts as 61001. 62003 and 62001 are refused on the way and the last press takes
    // out 61001, so 63005, 61004 and 61002 remain and cost 2800.
    EXPECT_TRUE(Shows("(2800 / 3000)"));
    // Costs the remaining 200, which shows that a team may reach the limit exactly.
    Press("SelectSoldier", "Soldier63001");
    EXPECT_TRUE(Shows("(3000 / 3000)"));
    // The first closes the picker and the second the editor, which uploads the team.
    Press("CloseDialog");
    Press("CloseDialog");

    // Units stand in the order in which they were picked, not in that of their ids.
    const TeamFormation expected{{{90007}, {90002}}, {{63005}, {61004}, {61002}, {63001}}};
    EXPECT_EQ(ArenaSession::_playerInfoPVP.value().teamFormation, Record::ToText(expected));
    EXPECT_EQ(ArenaSession::_playerInfoPVP->Power(), OwnTeamPower(expected));
}

TEST_F(ArenaScreensTest, APickerFirstMarksTheStoredTeamInItsOwnOrderAndLaterKeepsThePlayersChoice)
{
    GameStatic::getHeroPref(90005)->m_unlock = 0;
    Register("Preselected");
    ReenterAs([](PlayerInfomation& record) {
        record.teamFormation = Record::ToText(TeamFormation{{{90005}, {90003}, {90001}}, {{62001}, {61001}}});
    });
    // Lists marks in the order of the ids passed in, so it tells nothing of the team's own order.
    // That is what edited below shows.
    const auto marked = [](std::string_view prefix, const std::vector<int>& ids) {
        std::vector<int> shown;
        for (const int id : ids) {
            const Ref<SceneObject> tile = World::Current().FindNamed(std::string(prefix) + std::to_string(id));
            if (tile->Find("Selected")->IsActive())
                shown.push_back(id);
        }
        return shown;
    };
    const std::vector<int> heroes{90001, 90002, 90003, 90004, 90005, 90006, 90007};
    Press("ShowPlayerInfo");

    // The locked hero is left out, and the order is the tiles' own.
    Press("OpenHeroSelection");
    EXPECT_EQ(marked("Hero", heroes), (std::vector{90001, 90003}));
    Press("CloseDialog");
    const auto edited = [] {
        std::vector<int> ids;
        std::ranges::transform(ArenaSession::editedTeam->heroFormation, std::back_inserter(ids), &HeroFormation::m_ID);
        return ids;
    };
    // The stored team had 90003 before 90001, and the first showing has put them in the tiles'
    // order.
    EXPECT_EQ(edited(), (std::vector{90001, 90003}));

    // A later showing starts from what the player left, not from the stored team.
    Press("OpenHeroSelection");
    // Takes out a marked hero and then adds an unmarked one, which leaves 90003 and 90007.
    Press("SelectHero", "Hero90001");
    Press("SelectHero", "Hero90007");
    Press("CloseDialog");
    Press("OpenHeroSelection");
    EXPECT_EQ(marked("Hero", heroes), (std::vector{90003, 90007}));
    // Clearing a mark leaves the selection as it is.
    const Call deselect = Call::On(*World::Current().FindNamed("Hero90003"), "Deselect", nullptr);
    ASSERT_TRUE(deselect);
    deselect();
    EXPECT_EQ(marked("Hero", heroes), (std::vector{90007}));
    Press("CloseDialog");
    // Still holds 90003, though its mark was cleared: the team is kept apart from the marks.
    EXPECT_EQ(edited(), (std::vector{90003, 90007}));

    Press("OpenSoldierSelection");
    // The stored team named 62001 first; the soldiers are put in tile order as well.
    EXPECT_EQ(marked("Soldier", {61001, 61002, 62001, 62002}), (std::vector{61001, 62001}));
    const int cost = ArenaUnit::FindSoldier(61001)->cost + ArenaUnit::FindSoldier(62001)->cost;
    EXPECT_TRUE(Shows(fmt::format("({} / 3000)", cost)));
    Press("CloseDialog");
    replies.erase("GetUserPVP");
    Press("CloseDialog");

    const TeamFormation expected{{{90003}, {90007}}, {{61001}, {62001}}};
    EXPECT_EQ(ArenaSession::_playerInfoPVP.value().teamFormation, Record::ToText(expected));
}

TEST_F(ArenaScreensTest, TheEditorHoldsAndUploadsOnlyOwnedUnits)
{
    GameStatic::getHeroPref(90005)->m_unlock = 0;
    // One hero and one soldier of the stored team are locked, so both lists have something to
    // drop.
    GameStatic::getSoldierPref(62001)->m_unlock = 0;
    Register("Owner");
    ReenterAs([](PlayerInfomation& record) {
        record.teamFormation = Record::ToText(TeamFormation{{{90005}, {90001}}, {{62001}, {61001}}});
    });
    Press("ShowPlayerInfo");
    const TeamFormation owned{{{90001}}, {{61001}}};
    // Shows counts the matching texts. The power is worked out without the two locked units.
    EXPECT_EQ(Shows(std::to_string(OwnTeamPower(owned))), 1);
    Press("CloseDialog");
    replies.erase("GetUserPVP");
    // Opened again, the editor uploads the team that it holds.
    Press("ShowPlayerInfo");
    // No picker was opened, so the upload holds the filtered team without any choice by the
    // player.
    Press("CloseDialog");
    EXPECT_EQ(ArenaSession::_playerInfoPVP.value().teamFormation, Record::ToText(owned));
}

TEST_F(ArenaScreensTest, ChancesAreNeededToChallengeAndCostFiftyDiamonds)
{
    Register("Tired");
    GameStatic::SetDiamond(2500);
    // With every chance left, a refill is refused and takes nothing.
    Press("ResetEnergyUser");
    EXPECT_EQ(GameStatic::Diamond(), 2500);
    // The lobby refuses by itself and does not ask the server.
    EXPECT_EQ(asked["ResetEnergy"], 0);
    EXPECT_EQ(Shows("Your attack chances are already full"), 1);
    Settle();
    // The server refuses it as well, for a lobby whose record is older.
    EXPECT_TRUE(Ask(game, GameServer::ResetEnergy(GameStatic::_myFile)).IsNothing());
    EXPECT_EQ(GameStatic::Diamond(), 2500);

    // Spends every chance directly at the server, drawing a competitor before each battle. The
    // open lobby does not learn of it, so it is left and entered again below.
    for (int attack = 0; attack < kFullEnergy; ++attack) {
        Ask(game, GameServer::GetCompetitor(GameStatic::_myFile));
        Ask(game, GameServer::MakeBattle(GameStatic::_myFile));
    }
    Press("CloseDialog");
    Press("OnClickPVP");
    Press("ClickChoiceOpponent", "Opponent1");
    // Choosing an opponent offers no fight once the chances are gone.
    EXPECT_FALSE(Shows("Fight!"));

    // One diamond short: the request is not even sent. With exactly 50 the refill goes through and
    // leaves 0.
    GameStatic::SetDiamond(49);
    // Forgets earlier requests, so the count below belongs to this press alone.
    asked.clear();
    Press("ResetEnergyUser");
    EXPECT_EQ(asked["ResetEnergy"], 0);
    GameStatic::SetDiamond(50);
    Press("ResetEnergyUser");
    EXPECT_EQ(GameStatic::Diamond(), 0);
    Press("ClickChoiceOpponent", "Opponent1");
    // The refill counts at once, without entering the lobby again.
    EXPECT_TRUE(Shows("Fight!"));
}

TEST_F(ArenaScreensTest, TheRankRewardPaysItsBandOnce)
{
    Register("Winner");
    // A record that does not say whether a reward waits offers none.
    ReenterAs([](PlayerInfomation& record) {
        record.isReward = "";
        record.rankReward = "1";
    });
    for (const char* operation : {"ShowTopRank", "OpenRewardRankDialog", "Reward"})
        Press(operation);
    EXPECT_TRUE(Shows("Please come back at 9:00pm"));
    // Pressing the button without a reward on offer sends no request.
    EXPECT_EQ(asked["GetRewardUser"], 0);
    Press("CloseDialog");

    ReenterAs([](PlayerInfomation& record) { record.isReward = record.rankReward = "1"; });
    struct Case {
        int rank;
        int diamonds;
        int coins;
    };
    // The ranks lie at the edges of the bands: 10 pays 200 diamonds and 11 pays 100, while 10000
    // still pays 20 with 5 coins and 10001 pays 10 with none. A negative rank pays nothing.
    for (const Case& band :
         {Case{1, 600, 100}, {3, 300, 50}, {10, 200, 35}, {11, 100, 25}, {10000, 20, 5}, {10001, 10, 0}, {-3, 0, 0}}) {
        // Emptied for each rank, so that the balances below are the payment itself.
        GameStatic::diamond = GameStatic::PVPCoin = 0;
        replies["GetRewardUser"] = {.body = std::to_string(band.rank)};
        // The second Reward comes after the first was paid and its message closed, and must add
        // nothing.
        for (const char* operation :
             {"ShowTopRank", "OpenRewardRankDialog", "Reward", "OnClickExit", "Reward", "CloseDialog"})
            Press(operation);
        EXPECT_EQ(GameStatic::Diamond(), band.diamonds) << band.rank;
        EXPECT_EQ(GameStatic::PVPCoin, band.coins) << band.rank;
    }
}

TEST_F(ArenaScreensTest, TheRankRewardShowsTheRecordOnlyOnceThePictureHasComeOrFailed)
{
    Register("Winner");
    replies["GetRewardUser"] = {.body = "3"};
    const int diamonds = GameStatic::Diamond();
    // The claim button wears the gold sprite only while a reward can be taken.
    const auto offers = [] {
        const Ref<SceneObject> claim = World::Current().FindNamed("ArenaReward")->Find("Root/Stage/Claim");
        return claim->GetComponent<Image>()->sprite == SpriteRef::Load("ui/skin#button-gold");
    };
    // The picture arrives for the first name and fails with status 500 for the second; both must
    // end in the same display.
    for (const char* name : {"Fetched", "Faceless"}) {
        SCOPED_TRACE(name);
        ReenterAs([name](PlayerInfomation& record) {
            record.name = name;
            record.isReward = record.rankReward = "1";
        });
        // Compared as a string, since comparing two character pointers would compare addresses.
        if (name == std::string("Faceless"))
            replies["/Qelvarn/icon.png"] = {.status = 500};
        Press("ShowTopRank");
        // Does not wait for the replies, so the checks that follow see the dialog while the
        // picture is still on its way.
        driver.Press({"OpenRewardRankDialog"});
        EXPECT_TRUE(IsWaiting());
        EXPECT_EQ(Shows(name), 0);
        EXPECT_FALSE(offers());

        Settle();
        EXPECT_EQ(Shows(name), 1);
        EXPECT_TRUE(offers());
        Press("Reward");
        Press("OnClickExit");
        // Once paid, the button no longer offers the reward.
        EXPECT_FALSE(offers());
        Press("CloseDialog");
    }
    // Rank 3 pays 300 diamonds, once in each of the two rounds.
    EXPECT_EQ(GameStatic::Diamond(), diamonds + 600);
}

TEST_F(ArenaScreensTest, ShopOffersSellOnceAndStayUntilAPaidRefresh)
{
    Register("Shopper");
    const auto reopen = [this] {
        Press("CloseDialog");
        Press("ShowShopPVP");
    };
    Press("ShowShopPVP");
    // A copy, to compare with after the refresh.
    const std::vector<int> prices = GameStatic::arrPriceItemShop;
    // Offer10 is entry 9 of the shop's lists, counted from 0. Item 27 gives 200 potions and
    // otherwise 500 are expected.
    const int potions = GameStatic::arrItemShop.at(9) == 27 ? 200 : 500;
    // One coin short buys nothing; the exact price buys and leaves 0.
    for (const int coins : {prices[9] - 1, prices[9]}) {
        GameStatic::PVPCoin = coins;
        Press("BuyItem", "Offer10");
    }
    EXPECT_EQ(GameStatic::PVPCoin, 0);
    // Enough coins to pay again, so only the offer being sold out can stop the second purchase. An
    // unchanged potion count proves that it did.
    GameStatic::PVPCoin = 1000;
    reopen();
    Press("BuyItem", "Offer10");
    EXPECT_EQ(GameStatic::Potion, potions);

    // 19 diamonds are one short and leave the offers alone, while 20 pay for new ones and leave
    // nothing.
    GameStatic::SetDiamond(19);
    Press("RefreshItem");
    EXPECT_EQ(GameStatic::arrPriceItemShop, prices);
    GameStatic::SetDiamond(20);
    Press("RefreshItem");
    EXPECT_EQ(GameStatic::Diamond(), 0);
    EXPECT_NE(GameStatic::arrPriceItemShop, prices);
    EXPECT_FALSE(Shows("Sold out"));

    // An item that does not belong in the first place is replaced when the shop opens, by one
    // below 7.
    GameStatic::arrItemShop[0] = 29;
    reopen();
    EXPECT_LT(GameStatic::arrItemShop[0], 7);
    // A list of sold offers that lacks an entry is brought back to its ten.
    GameStatic::arrOutOf.pop_back();
    reopen();
    EXPECT_EQ(GameStatic::arrOutOf.size(), 10);
}

TEST_F(ArenaScreensTest, OddRecordsAreShownAsTheyStand)
{
    // Looks like text markup, but must appear letter for letter.
    const std::string name = "<color=red>(gold)";
    const PlayerInfomation odd{.rank = "0",
                               .name = name,
                               .power = "1",
                               .infoPlayer = "{}",
                               .teamFormation = Record::ToText(TeamFormation{{{5}, {90001}}, {{62006}}})};
    // Holds a hero id that is no number and a soldier id of 45, which must not keep the row from
    // showing.
    const PVPHistory defended{.nameComperit = name, .victory = 1, .isAttack = -1, .myTeam = {{"x", "90003"}, {45}}};
    const PVPHistory attacked{.nameComperit = "Latest", .victory = -1, .isAttack = 1};
    replies["GetCompetitor"] = {.body = Record::ToText(std::vector(5, odd))};
    replies["GetTop"] = {.body = Record::ToText(TopRank{{odd}})};
    replies["HistoryUser"] = {.body = Record::ToText(PlayerHistory{{defended, attacked}})};
    Register("Reader");
    // The server sends five opponents, and the lobby shows three of them.
    EXPECT_EQ(Shows(name), 3);
    Press("ClickChoiceOpponent", "Opponent3");
    EXPECT_EQ(Shows(name), 1);
    Press("CloseDialog");
    Press("ShowTopRank");
    EXPECT_EQ(Shows(name), 1);
    Press("CloseDialog");

    Press("ShowHistoryDialog");
    // Keeps only the texts that tell who fought and how it ended, and drops the labels around
    // them.
    const std::set<std::string> telling{name, "Reader", "Latest", "Won", "Lost"};
    std::vector<std::string> rows;
    for (const Ref<Text> text : Driver::VisibleTexts()) {
        if (telling.contains(text->PlainText()))
            rows.push_back(text->PlainText());
    }
    // The later battle comes first, although the server lists it last. In each row the attacker
    // stands before the defender: Reader attacked Latest and lost, and then held out against the
    // other player and won. The result is told from the player's side.
    EXPECT_THAT(rows, testing::ElementsAre("Lost", "Reader", "Latest", "Won", name, "Reader"));
}

TEST_F(ArenaScreensTest, AnOpponentShowsTheLevelsAndPowerThatItFightsWith)
{
    const TeamFormation team{{{90001}}, {{61001}}};
    UserSavePVPData claimed = UserSavePVPData::Capture();
    // The claimed levels lie far above kMaxLevel, for a hero, a soldier and a seed, and the power
    // claimed below is the largest int.
    claimed.HeroPrefs[0].m_level = 999999;
    claimed.SoldierPrefs[0].m_level = 999999;
    claimed.SeedPrefs = {{2, 1, 999999, 0, 0}};
    const PlayerInfomation boaster{.rank = "1",
                                   .name = "Boaster",
                                   .power = std::to_string(std::numeric_limits<int>::max()),
                                   .infoPlayer = Record::ToText(claimed),
                                   .teamFormation = Record::ToText(team)};
    replies["GetCompetitor"] = {.body = Record::ToText(std::vector{boaster})};
    Register("Viewer");
    Press("ClickChoiceOpponent", "Opponent1");
    ASSERT_EQ(Shows("Boaster"), 1);

    UserSavePVPData fought = claimed;
    // What the opponent really fights with: the same units with their levels cut to kMaxLevel,
    // shown as 60.
    fought.HeroPrefs[0].m_level = fought.SoldierPrefs[0].m_level = fought.SeedPrefs[0].level = kMaxLevel;
    RandomGenerator random;
    EXPECT_EQ(Shows("Level: 60"), 1);
    // The shown power is worked out from the cut levels, and matches although the runes are drawn
    // here with another generator.
    EXPECT_EQ(Shows(std::to_string(TeamPowerWithDrawnRunes(team, fought, random))), 1);
    for (const char* claim : {"999999", "2147483647"})
        EXPECT_EQ(Shows(claim), 0) << claim;
}

TEST_F(ArenaScreensTest, AnOpponentShowsOnePowerOnEveryScreen)
{
    UserSavePVPData units = UserSavePVPData::Capture();
    units.SeedPrefs = {{0, 1, 60, 0, 0}, {1, 1, 30, 0, 0}, {2, 1, 45, 0, 0}};
    const TeamFormation team{{{90001}, {90002}, {90003}}, {{61001}, {61002}, {62001}, {63001}}};
    const PlayerInfomation realm{.id = "77",
                                 .rank = "1",
                                 .name = "Late Realm",
                                 .power = "91383",
                                 .infoPlayer = Record::ToText(units),
                                 .teamFormation = Record::ToText(team)};
    replies["GetCompetitor"] = {.body = Record::ToText(std::vector{realm})};
    Register("Viewer");
    // Drops the words before the first digit, so "Level: 60" would give "60". A label without a
    // digit makes substr throw and fails the test.
    const auto number = [](const Ref<SceneObject>& label) {
        const std::string text = label->GetComponent<Text>()->PlainText();
        return text.substr(text.find_first_of("0123456789"));
    };
    // The power on the lobby's card, read before any dialog opens, is the one that the others must
    // repeat.
    const std::string card = number(World::Current().FindNamed("Opponent1")->Find("PowerLine"));

    std::set<std::string> shown;
    // Two openings in one stay in the lobby and two after entering it again, which reads the
    // opponents anew.
    for (int opening = 0; opening < 4; ++opening) {
        if (opening == 2) {
            Press("CloseDialog");
            Press("OnClickPVP");
        }
        Press("ClickChoiceOpponent", "Opponent1");
        ASSERT_EQ(Shows("Late Realm"), 1);
        shown.insert(number(World::Current().FindAll<Dialog_PVPInfo>().at(0)->Object().Find("Power/Label")));
        // The power kept for the battle must agree as well, not just the label.
        shown.insert(ArenaSession::_enemyInfoPVP.power);
        Press("CloseDialog");
    }
    // A set holds equal values once, so all eight readings must equal the card's.
    EXPECT_THAT(shown, testing::ElementsAre(card));
}

TEST_F(ArenaScreensTest, WithoutTheOwnRecordNothingIsSpentOrStarted)
{
    // The server does not create the record, so the player has a name but no entry in the arena.
    replies["CreateUserPVPData"] = {.body = "0"};
    const PlayerInfomation opponent{.rank = "1", .power = "1", .infoPlayer = "{}", .teamFormation = "{}"};
    replies["GetCompetitor"] = {.body = Record::ToText(std::vector{opponent})};
    // Just enough diamonds for a refill and one chance to attack, so neither shortage can be what
    // stops the player.
    GameStatic::SetDiamond(50);
    GameStatic::PVPEnergy = 1;
    Register("Nobody");
    EXPECT_FALSE(TryPress("ShowPlayerInfo"));
    Press("ResetEnergyUser");
    EXPECT_EQ(asked["ResetEnergy"], 0);
    Press("ClickChoiceOpponent");
    Press("StartBattlePVP");
    // No battle scene was loaded.
    EXPECT_EQ(World::Current().SceneName(), "map");
}

using LongArenaScreensTest = ArenaScreensTest;

TEST_F(LongArenaScreensTest, NoReplyToAnyRequestBlocksTheGameOrTouchesTheProgress)
{
    const CapturedLog log;
    // In turn: an error status over a usable body, an empty body, a bare 0, a page that is not
    // JSON and holds a byte invalid in UTF-8, an object without fields, and lists around a null.
    const HttpReply bad[] = {{500, "1"}, {200, ""}, {200, "0"}, {200, "<html>\xff"}, {200, "{}"}, {200, "[[null]]"}};
    GameStatic::SetDiamond(50);
    // Taken after the diamonds are set; every tour must leave the progress equal to it.
    const UserSaveData progress = UserSaveData::Capture();
    const auto tourWithBad = [&](const std::string& action, const std::map<std::string, HttpReply>& others) {
        for (const HttpReply& reply : bad) {
            SCOPED_TRACE(action + " answered " + reply.body);
            // The order matters: the defaults fill in only what others leaves out, and the bad
            // reply then replaces whatever stands for its action. The two defaults of 0 keep a
            // refill or a reward from going through and changing the progress.
            replies = others;
            replies.try_emplace("ResetEnergy", HttpReply{.body = "0"});
            replies.try_emplace("GetRewardUser", HttpReply{.body = "0"});
            replies[action] = reply;
            asked.clear();
            Tour();
            // A tour that never sent the request would prove nothing about its reply.
            EXPECT_GT(asked[action], 0);
            // The map's button can be reached again, so no dialog or waiting screen is left over
            // it.
            EXPECT_TRUE(Driver::ReachablePoint(*Driver::FindButtons({"OnClickPVP"}).at(0)));
            EXPECT_TRUE(UserSaveData::Capture() == progress);
        }
    };

    // Answering 0 for the player's record brings up the registration, during which these two
    // requests are sent.
    for (const char* action : {"CreateUserPVPData", "/json/"})
        tourWithBad(action, {{"GetUserPVP", {.body = "0"}}});
    replies.clear();
    Press("OnClickPVP");
    PlayerInfomation rewarded = ArenaSession::_playerInfoPVP.value();
    rewarded.isReward = rewarded.rankReward = "1";
    // With an attack spent, so that the lobby asks for a refill.
    rewarded.energy = "4";
    for (const char* operation : {"ShowPlayerInfo", "CloseDialog", "CloseDialog"})
        Press(operation);
    // These tours run with a valid record on which a reward waits, so that the lobby's dialogs
    // have something to ask for.
    for (const char* action : {"GetVersion", "GetUserPVP", "GetCompetitor", "HistoryUser", "GetTop", "SetFormationPVP",
                               "ResetEnergy", "GetRewardUser", "/Qelvarn/icon.png", "/Ostrivane/Flags/usa.png"})
        tourWithBad(action, {{"GetUserPVP", {.body = Record::ToText(rewarded)}}});
    // Bad replies are ordinary events here and must not be logged as faults.
    EXPECT_EQ(log.faults, 0) << log.text;
}

} // namespace
} // namespace qv
