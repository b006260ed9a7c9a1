#include "server/StandInServer.h"
#include "server/Founders.h"

#include "arena/protocol/Addresses.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteRef.h"
#include "state/GameStatic.h"
#include "support/ArenaClient.h"
#include "support/CapturedLog.h"
#include "support/ServerProcess.h"

#include <csignal>
#include <thread>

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
        Web::SetLocalHandler([this](const HttpRequest& request) { return standIn.Handle(request); });
    }

    PlayerInfomation Player(const std::string& id) { return *Ask(game, GetUserPVP(id)); }

    static std::string Names(const std::vector<PlayerInfomation>& players)
    {
        std::string names;
        for (const PlayerInfomation& player : players) {
            EXPECT_EQ(player.idUser, "");
            names += player.name.substr(player.name.find(' ') + 1);
        }
        return names;
    }

    std::string Order() { return Names(Ask(game, GetTop(20))->topRank); }

    TestGame game;
    server::StandInServer standIn{
        game.DataFolder(), [] {
            return std::vector{Entrant("1"), Entrant("2"), Entrant("3"), Entrant("4"), Entrant("5")};
        }};
};

TEST_F(StandInServerTest, NewcomersRankLastAndFaceTheThreeAbove)
{
    EXPECT_TRUE(Ask(game, GetUserPVP("6")).IsNothing());
    for (const char* id : {"6", "2", ""})
        Ask(game, CreateUserPVPData(Entrant(id)));
    EXPECT_EQ(Order(), "123456");
    EXPECT_EQ(Names(*Ask(game, GetCompetitor("6"))), "345");
    EXPECT_EQ(Names(*Ask(game, GetCompetitor("2"))), "1");
    EXPECT_EQ(standIn.Handle({"GET", "/Qelvarn/PVPController.php", "GetCompetitor&userID=1&refresh=0"}).body, "2");
}

TEST_F(StandInServerTest, RanksSwapOnlyUpwardsFromTheRankHeld)
{
    for (const auto& [held, wanted] : {std::pair(5, 2), {4, 4}, {4, 5}, {4, 0}, {4, -1}})
        EXPECT_FALSE(Ask(game, ChangeRank("4", held, wanted)));
    EXPECT_FALSE(Ask(game, ChangeRank("' OR 1=1 --", 4, 2)));
    EXPECT_EQ(Order(), "12345");
    EXPECT_TRUE(Ask(game, ChangeRank("4", 4, 2)));
    EXPECT_EQ(Order(), "14325");
}

TEST_F(StandInServerTest, BothSidesRememberTheLastTwentyBattles)
{
    Complete(game, ReportBattle({Player("5"), Player("3"), {{"90001"}, {4}}, {{"90002"}, {9}}, true}));
    const PVPHistory defence = Ask(game, HistoryUser("3"))->PVPHistory.at(0);
    EXPECT_EQ(std::tuple(defence.rankUser, defence.rankComperit, defence.victory, defence.isAttack),
              std::tuple(3, 5, -1, -1));
    EXPECT_EQ(defence.myTeam.levelSoldier.at(0), 9);

    for (int level = 1; level <= 21; ++level)
        Complete(game, ReportBattle({Player("5"), Player("1"), {{"90001"}, {level}}, {}, false}));
    const std::vector<PVPHistory> battles = Ask(game, HistoryUser("5"))->PVPHistory;
    ASSERT_EQ(battles.size(), 20);
    EXPECT_EQ(battles.front().myTeam.levelSoldier.at(0), 2);
    EXPECT_EQ(battles.back().myTeam.levelSoldier.at(0), 21);
    EXPECT_EQ(Ask(game, HistoryUser("3"))->PVPHistory.size(), 1);
}

TEST_F(StandInServerTest, NoPictureThatItHandsOutTellsOfAnId)
{
    const std::string botId = "bot_0123456789abcdef";
    const std::string telling = "faces.example/0123456789abcdef/picture?type=normal";
    const auto tells = [](const std::string& avatar) { return Addresses::CarriesId(avatar, "0123456789abcdef"); };
    ArenaRegistration bot = Entrant(botId);
    bot.avatar = telling;
    Ask(game, CreateUserPVPData(bot));
    const std::string given = Player(botId).avatar;
    EXPECT_FALSE(tells(given)) << given;
    Complete(game, ReportBattle({Player("5"), Player(botId), {}, {}, false}));

    // As a server that let such pictures in has stored them.
    {
        server::Database stored(game.DataFolder() / "server.sqlite");
        stored.Change("UPDATE players SET avatar = ? WHERE idUser = ?", {telling, botId});
        stored.Change("UPDATE history SET battle = replace(battle, ?, ?)", {given, telling});
    }
    server::StandInServer restarted(game.DataFolder());
    Web::SetLocalHandler([&restarted](const HttpRequest& request) { return restarted.Handle(request); });
    const std::string hidden = Player(botId).avatar;
    EXPECT_FALSE(tells(hidden)) << hidden;
    const auto top = Ask(game, GetTop(20));
    for (const PlayerInfomation& player : top->topRank)
        EXPECT_FALSE(tells(player.avatar)) << player.avatar;
    const PVPHistory battle = Ask(game, HistoryUser("5"))->PVPHistory.at(0);
    EXPECT_EQ(battle.avatarComperit, hidden);
    EXPECT_EQ(Player("5").avatar, Entrant("5").avatar);
}

TEST_F(StandInServerTest, EachEveningRefillsTheAttacksAndPaysOnce)
{
    for (int attack = 0; attack < 6; ++attack)
        Ask(game, MakeBattle("3"));
    WallClock::Simulate(DateTime(2030, 3, 14, 20, 59));
    EXPECT_EQ(Player("3").energy, "0");
    EXPECT_TRUE(Ask(game, GetRewardUser("3")).IsNothing());

    WallClock::Simulate(DateTime(2030, 3, 14, 21));
    Ask(game, ChangeRank("3", 3, 1));
    EXPECT_EQ(Player("3").energy, "5");
    EXPECT_TRUE(Player("3").IsRewardWaiting());
    EXPECT_EQ(*Ask(game, GetRewardUser("3")), 3);

    for (const DateTime now : {DateTime(2030, 3, 1), DateTime(2030, 3, 15, 20)}) {
        WallClock::Simulate(now);
        EXPECT_TRUE(Ask(game, GetRewardUser("3")).IsNothing());
    }
    WallClock::Simulate(DateTime(2030, 4, 1));
    EXPECT_EQ(*Ask(game, GetRewardUser("3")), 1);
}

TEST_F(StandInServerTest, BadRequestsAreRefusedAndChangeNothing)
{
    GameStatic::SetStar(8);
    Ask(game, SetUserData("1"));
    const std::string save(Addresses::kSaveScript);
    const std::string arena(Addresses::kArenaScript);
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
    for (const char* path : {"/Ostrivane/Flags/ukg.png", "/Ostrivane/Flags/cnq.png", "/Qelvarn/icon.png"})
        EXPECT_TRUE(SpriteRef::FromImageBytes(standIn.Handle({"GET", path}).body)) << path;
}

class ServerProcessTest : public testing::Test {
protected:
    ServerProcessTest() { Start(); }

    void Start()
    {
        process.emplace(folder.Path());
        const std::string& address = process->Address();
        Settings::Override(
            Json::Object{{"serverAddress", address}, {"geoAddress", address}, {"dateAddress", address + "/date"}});
    }

    std::string Finished(const WebRequest& request)
    {
        StepUntil(game, [&request] { return request.IsDone(); });
        return request.Failed() ? request.Error() : request.Text();
    }

    std::string Fetch(const std::string& target) { return Finished(Web::Get(Addresses::OnServer(target))); }

    TestGame game;
    TemporaryFolder folder;
    std::optional<ServerProcess> process;
};

TEST_F(ServerProcessTest, AnswersWithExactBytesOverHttp)
{
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID=a%26%20b"), "0");
    GameStatic::Potion = 12;
    EXPECT_EQ(*Ask(game, CreateUserData("a& b")), "1");
    EXPECT_EQ(*Ask(game, SetUserData("")), "0");
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID=a%26%20b"), UserSaveData::Capture().ToText());
    EXPECT_EQ(Fetch("/Qelvarn/SaveDataUser.php?GetUserData&userID="), "0");

    EXPECT_EQ(*Ask(game, CreateUserPVPData({.idUser = "me", .name = "Vương", .country = "VN", .power = 7})), "1");
    EXPECT_EQ(
        Fetch("/Qelvarn/PVPController.php?GetUserPVP&userID=me"),
        fmt::format(R"({{"id":"{0}","rank":"{0}",)", server::MakeFounders().size() + 1) +
            R"("idUser":"me","name":"Vương","avatar":"","country":"VN","power":"7",)"
            R"("infoPlayer":"{\"HeroPrefs\":[],\"SoldierPrefs\":[],\"SkillPrefs\":[],\"ItemBagPrefs\":[],)"
            R"(\"SeedPrefs\":[]}","teamFormation":"{\"heroFormation\":[],\"soldierFormation\":[]}","pvpHistory":"",)"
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

class LongServerProcessTest : public ServerProcessTest {};

TEST_F(LongServerProcessTest, ARequestThatIsNeverAnsweredEndsAsATransportError)
{
    const CapturedLog log;
    process->Freeze();
    const auto start = std::chrono::steady_clock::now();
    auto version = GetVersion();
    const Ref<Component> owner = World::Current().CreateObject("Owner")->AddComponent<Component>();
    const RoutineHandle waiting = owner->StartRoutine(Receive(version));
    StepUntil(game, [&waiting] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !waiting.IsRunning();
    });
    EXPECT_TRUE(version.Failed());
    EXPECT_THAT(log.text, testing::HasSubstr("GetVersion: Timeout"));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    process->Thaw();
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
    ASSERT_EQ(before.size(), server::MakeFounders().size() + kClients);

    int unanswered = 0;
    for (int round = 1; round <= kKills; ++round) {
        // Each client saves, and half of them attack the neighbour above, so that no swap undoes another.
        GameStatic::Potion = round;
        const UserSaveData progress = UserSaveData::Capture();
        std::map<std::string, WebRequest> saves;
        std::map<int, WebRequest> attacks;
        const auto post = [](std::string_view script, const Form& form) {
            return Web::Post(Addresses::OnServer(script), form);
        };
        const std::string document = progress.ToText();
        process->Freeze();
        for (const PlayerInfomation& player : std::span(before).last(kClients)) {
            const std::string id = player.name.substr(player.name.find(' ') + 1);
            saves.emplace(id, post(Addresses::kSaveScript,
                                   {{"SetUserData", ""}, {"userID", id}, {"DataJson", document}, {"VersionData", ""}}));
            if ((std::ssize(before) - player.Rank()) % 2 == 0) {
                const std::string above = std::to_string(player.Rank() - 1);
                attacks.emplace(
                    player.Rank(),
                    post(Addresses::kArenaScript,
                         {{"ChangeRank", ""}, {"userID", id}, {"currentRank", player.rank}, {"rankReach", above}}));
            }
        }
        process->Thaw();
        StepUntil(game, [&saves, round] {
            return std::ranges::count_if(saves, [](const auto& save) { return save.second.IsDone(); }) >= 2 * round;
        });
        process->Stop(SIGKILL);
        for (const auto& save : saves)
            Finished(save.second);
        for (const auto& attack : attacks)
            Finished(attack.second);
        Start();

        for (const auto& [id, save] : saves) {
            unanswered += save.Failed() ? 1 : 0;
            EXPECT_TRUE(save.Failed() || *Ask(game, GetUserData(id)) == progress) << id;
        }
        const std::vector<PlayerInfomation> after = everyone();
        for (int place = 0; place < std::ssize(after); ++place)
            EXPECT_EQ(after[place].Rank(), place + 1);
        ASSERT_TRUE(std::ranges::is_permutation(before, after, {}, &PlayerInfomation::id, &PlayerInfomation::id));
        for (const auto& [rank, attack] : attacks)
            EXPECT_TRUE(attack.Failed() || after[rank - 2].id == before[rank - 1].id) << rank;
        before = after;
    }
    EXPECT_GT(unanswered, 0) << "no kill came in the middle of the work";
    RecordProperty("unansweredSaves", unanswered);
}

} // namespace
} // namespace qv
