/*
 * Pins down what the client sends to the server, what it makes of the answers, and which picture
 * addresses and sprites it ends up with. In the fixture a local handler notes each request in
 * `sent` and returns whatever `answer` holds at that moment, so a test sets `answer` before it
 * asks. Ask gives back the result of one request, while Complete runs a battle report that may
 * send several in a row. The picture tests check that an address does not give an id away and that
 * a late image does not replace a newer one.
 */
#include "arena/protocol/Addresses.h"
#include "arena/protocol/Pictures.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "state/GameStatic.h"
#include "support/ArenaClient.h"
#include "support/CapturedLog.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace GameServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Against a server that notes each request and gives `answer`.
class ProtocolTest : public testing::Test {
protected:
    ProtocolTest()
    {
        TestGame::Make(R"({ "EventManager": {} })");
        Web::SetLocalHandler([this](const HttpRequest& request) {
            // GET and POST are told apart in the note: the query follows a question mark, the body
            // a space.
            sent.push_back(request.path + (request.method == "GET" ? "?" + request.query : " " + request.body));
            return answer;
        });
    }

    static BattleReport Battle(bool won)
    {
        return {{.rank = "9", .idUser = "me", .name = "A&B", .avatar = "a", .country = "VN", .power = "10"},
                {.rank = "7", .name = "Foe", .avatar = "b", .country = "fr", .power = "20"},
                {{"90001"}, {3}},
                {},
                won};
    }

    TestGame game;
    HttpReply answer{200, "1"};
    std::vector<std::string> sent;
};

TEST_F(ProtocolTest, RequestsHaveTheirFieldsInOrderAndEscaped)
{
    Ask(game, GetVersion());
    // The escaped ampersand keeps the id from starting a field of its own.
    Ask(game, GetCompetitor("a b&c"));
    Ask(game, GetTop(20));
    Ask(game, SetFormationPVP("me", 77, "{}", "1.0"));
    Ask(game,
        CreateUserPVPData(
            {.idUser = "bot_1", .name = "N", .power = 5, .teamFormation = {{{90001}}, {{61001}}}, .isBot = true}));
    Ask(game, SetUserData("me"));

    const std::string units = R"({"HeroPrefs":[],"SoldierPrefs":[],"SkillPrefs":[],"ItemBagPrefs":[],"SeedPrefs":[]})";
    const std::string team = R"({"heroFormation":[{"m_ID":90001}],"soldierFormation":[{"m_ID":61001}]})";
    EXPECT_THAT(
        sent,
        ElementsAre(
            "/Qelvarn/PVPController.php?GetVersion",
            "/Qelvarn/PVPController.php?GetCompetitor&userID=a%20b%26c&refresh=1",
            "/Qelvarn/PVPController.php?GetTop&count=20",
            "/Qelvarn/PVPController.php SetFormationPVP=&userID=me&power=77&DataJson=%7B%7D&VersionData=1.0",
            "/Qelvarn/SaveDataUser.php CreateUserPVPData=&idUser=bot_1&name=N&avatar=&country=&power=5&infoPlayer=" +
                EscapeUrl(units) + "&teamFormation=" + EscapeUrl(team) +
                "&pvpHistory=&rankReward=&timeZone=&competitor=&energy=5&isBoss=1&isBlock=0&version=" +
                std::string(Engine::Version()),
            StartsWith("/Qelvarn/SaveDataUser.php SetUserData=&userID=me&DataJson=" +
                       EscapeUrl(R"({"DaySaved":1,"heroSelected":0,"Vip":0,)"))));
}

TEST_F(ProtocolTest, HistoryFollowsOnlyAnAcceptedWinOrALoss)
{
    const std::string mine = EscapeUrl(R"({"idSoldier":["90001"],"levelSoldier":[3]})");
    const std::string theirs = EscapeUrl(R"({"idSoldier":[],"levelSoldier":[]})");
    Complete(game, ReportBattle(Battle(true)));
    // An accepted win has swapped the ranks, so the foe's history is addressed to rank 9, the
    // player's old one. The foe gets the same fight from its side: teams exchanged, victory and
    // isAttack at -1.
    EXPECT_THAT(sent, ElementsAre("/Qelvarn/PVPController.php ChangeRank=&userID=me&currentRank=9&rankReach=7",
                                  "/Qelvarn/PVPController.php "
                                  "UpdateHistoryUser=&userID=me&rankUser=9&avatarOpponent=b&nameOpponent=Foe&"
                                  "rankOpponent=7&powerOpponent=20&countryOpponent=fr&myTeam=" +
                                      mine + "&yourTeam=" + theirs + "&victory=1&isAttack=1",
                                  "/Qelvarn/PVPController.php "
                                  "UpdateHistoryOpponent=&rankOpponent=9&avatarUser=a&nameUser=A%26B&rankUser=9&"
                                  "powerUser=10&countryUser=VN&myTeam=" +
                                      theirs + "&yourTeam=" + mine + "&victory=-1&isAttack=-1"));

    sent.clear();
    // Only an exact "1" is an acceptance. With the line break the win stops after ChangeRank; the
    // loss needs no acceptance and posts both histories, the foe's to rank 7 as nothing was
    // swapped. That makes three requests.
    answer.body = "1\n";
    Complete(game, ReportBattle(Battle(true)));
    Complete(game, ReportBattle(Battle(false)));
    EXPECT_THAT(sent, ElementsAre(HasSubstr("ChangeRank"), HasSubstr("UpdateHistoryUser"),
                                  HasSubstr("rankOpponent=7&avatarUser")));
}

TEST_F(ProtocolTest, ABadReplyFailsChangesNothingAndNeverLogsTheId)
{
    const CapturedLog log;
    // A failed status with a good body, no JSON at all, JSON without content, a rank that is no
    // number, and a list whose inner JSON breaks off.
    const HttpReply replies[] = {{500, "1"},
                                 {200, "<html>"},
                                 {200, "null"},
                                 {200, R"({"rank":"x"})"},
                                 {200, R"([{"rank":"1","power":"1","teamFormation":"{","infoPlayer":"{}"}])"}};
    for (const HttpReply& reply : replies) {
        SCOPED_TRACE(reply.body);
        answer = reply;
        EXPECT_TRUE(Ask(game, GetUserPVP("secret")).Failed());
        EXPECT_TRUE(Ask(game, GetCompetitor("secret")).Failed());
        EXPECT_TRUE(Ask(game, ResetEnergy("secret")).Failed());
        EXPECT_TRUE(Ask(game, GetRewardUser("secret")).Failed());
        EXPECT_TRUE(Ask(game, GetUserData("secret")).Failed());
    }
    // These two codes are proper answers that there is nothing to give, which is not the same as a
    // failure.
    for (const char* code : {"0", "2"}) {
        answer = {200, code};
        EXPECT_TRUE(Ask(game, GetCompetitor("secret")).IsNothing());
    }
    EXPECT_TRUE(Ask(game, GetAvatarBot()).Failed());
    // The failed lists leave the refresh flag up for the next try, and the five failed refills
    // have cost nothing.
    EXPECT_EQ(GameStatic::refreshPVP, 1);
    EXPECT_EQ(GameStatic::Diamond(), 0);
    EXPECT_THAT(log.text, Not(HasSubstr("secret")));
}

TEST_F(ProtocolTest, AnAcceptedRefillIsPaidForAndAListEndsTheRefresh)
{
    GameStatic::SetDiamond(70);
    EXPECT_TRUE(Ask(game, ResetEnergy("me")));
    // A refill costs 50 and sets the energy to 5; the price is taken only when the server has
    // answered "1".
    EXPECT_EQ(GameStatic::Diamond(), 20);
    EXPECT_EQ(GameStatic::PVPEnergy, 5);

    // An unknown field such as `more` does not spoil the entry.
    answer.body = R"([{"rank":"3","power":"1","teamFormation":"{}","infoPlayer":"{}","more":1}])";
    EXPECT_EQ(Ask(game, GetCompetitor("me"))->at(0).Rank(), 3);
    EXPECT_EQ(GameStatic::refreshPVP, 0);
}

TEST_F(ProtocolTest, PictureAddresses)
{
    using namespace Addresses;
    Settings::Override(Json::Object{{"pictureHost", "faces.example"}, {"serverAddress", "http://game.example/"}});
    const std::string fallback = "http://game.example/Qelvarn/icon.png";
    // Without a picture of its own a player gets the server's icon; with neither id nor picture
    // the address stays empty.
    EXPECT_EQ(AvatarForRegistration("012345678901234567890", ""), fallback);
    EXPECT_EQ(AvatarForRegistration("0123456789abcdef", "mine"), "mine");
    EXPECT_EQ(AvatarForRegistration("", ""), "");
    // The id is a credential: no picture may tell it, or a part of it.
    for (const char* telling : {"", "faces.example/0123456789abcde%2F/picture?type=normal",
                                "https://faces.example/0123456789ABCDE%2f/picture", "http://x.example/?of=89abcde/"})
        EXPECT_EQ(AvatarForRegistration("0123456789abcde/", telling), fallback) << telling;
    EXPECT_TRUE(CarriesId(ProfilePicture("0123456789abcdef"), "bot_0123456789abcdef"));
    EXPECT_FALSE(CarriesId(ProfilePicture("bot_fedcba9876543210"), "bot_0123456789abcdef"));
    // The broken id shares at most seven characters in a row, 6789abc, one short of the eight that
    // count.
    EXPECT_FALSE(CarriesId(ProfilePicture("01234x6789abcxef"), "0123456789abcdef"));
    // Eight characters in a row give a long id away; a shorter one only where it stands whole as a part.
    const std::tuple<const char*, const char*, bool> ids[] = {
        {"1", "http://127.0.0.1/me.png", false},
        {"u2", "https://cdn.example/U2-face.png", false},
        {"1234567", "https://cdn.example/a1234567.png", false},
        {"1", "faces.example/1/picture?type=normal", true},
        {"u2", "https://cdn.example/faces/U2", true},
        {"u2", "https://cdn.example/face.png?of=u2&size=1", true},
        {"u2", "https://cdn.example/faces%2Fu2%2Fpicture", true},
        {"ab", "https://cdn.example/faces/%2561%2562", true},
        {"ab", "https://cdn.example/faces/%252561%252562/", true},
        {"bot_u2", "https://u2/face.png", true},
        {"12345678", "https://cdn.example/a12345678b.png", true},
        {"0123456789abcdef", "https://cdn.example/x89ABCDEFx.png", true},
        {"0123456789abcdef", "https://cdn.example/x%2538%2539%2541BCDEFx.png", true},
        {"0123456789abcdef", "https://cdn.example/x9abcdef-012345.png", false},
    };
    // Escapes are decoded repeatedly: %2561 becomes %61 and then a. Case does not matter, and
    // parts end at slashes and at the signs of a query, not at dots or dashes, so 1 is no part of
    // 127.0.0.1.
    for (const auto& [id, avatar, tells] : ids)
        EXPECT_EQ(CarriesId(avatar, id), tells) << id << " " << avatar;

    EXPECT_EQ(AvatarDownload("faces.example/1/picture"), "https://faces.example/1/picture");
    for (const char* unchanged : {"https://faces.example/1/picture", "http://game.example/Qelvarn/icon.png"})
        EXPECT_EQ(AvatarDownload(unchanged), unchanged);
    // Only http and https are fetched. Other schemes, file paths and an empty address give an
    // empty one.
    for (const char* refused : {"", "file:///etc/passwd", "ftp://host/a.png", "/etc/passwd"})
        EXPECT_EQ(AvatarDownload(refused), "");

    EXPECT_EQ(Flag("UA"), "http://game.example/Ostrivane/Flags/ukg.png");
    // An unknown code falls back to a fixed name, so text such as ../x does not get into the path.
    for (const char* unknown : {"", "ax", "../x"})
        EXPECT_EQ(FlagName(unknown), "usa");
}

TEST(Pictures, ComeFromTheStandInAndTheLastRequestCounts)
{
    TestGame game;
    const auto image = TestGame::Make<Image>(R"({ "active": false, "Image": {} })");
    Pictures::ShowAvatar(image, Addresses::ProfilePicture("0123456789abcdef"));
    // The image is still inactive and has loaded nothing, so this is the sprite that stands in for
    // a picture; it is kept to compare with at the end.
    const SpriteRef placeholder = image->sprite;
    image->Object().SetActive(true);
    game.Steps(2);
    EXPECT_EQ(image->sprite.Size(), Vec2(160, 160));

    Pictures::ShowFlag(image, "vn");
    game.Steps(2);
    EXPECT_EQ(image->sprite.Size(), Vec2(128, 96));

    Pictures::ShowFlag(image, "fr");
    // This request overtakes the flag, and what the date path returns is no picture: the image
    // must end at the placeholder and not at the flag that arrives late.
    Pictures::ShowAvatar(image, Addresses::OnServer(Addresses::kDatePath));
    game.Steps(2);
    EXPECT_EQ(image->sprite, placeholder);
}

} // namespace
} // namespace qv
