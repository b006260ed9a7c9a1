/*
 * Drives the world map and the sign-in dialog by pressing their buttons, and checks the texts
 * shown and the progress kept. Most tests set GameStatic directly and then enter a scene, which
 * builds its screens from those values. Replies of the server come from a local handler, set
 * before the press or the scene that asks. Where saving matters, DataManager::LoadGame() reads the
 * stored values back over those in memory before they are checked.
 */
#include "arena/protocol/GameServer.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Call.h"
#include "engine/ui/Canvas.h"
#include "frontend/FrontendFixture.h"
#include "frontend/StageRules.h"
#include "frontend/map/DailyReset.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/title/LoginKind.h"
#include "platform/LocalPlatform.h"
#include "state/DataManager.h"
#include "state/UserSaveData.h"
#include "support/CapturedLog.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using std::chrono::days;

class WorldMap : public FrontendFixture {
protected:
    /// As after starting the game again, with the date service saying `date`.
    void ArriveOn(std::string date)
    {
        AnswerWith({200, std::move(date)});
        // Must come before the map is entered, or a second arrival would go on with the date of
        // the first.
        DailyReset::ForgetDate();
        Enter("map");
    }
};

TEST_F(WorldMap, TutorialStepsShowOnlyInTheirOrderAndAreSavedAtOnce)
{
    // Undoes the fixture, which marks all the tutorials as finished.
    std::ranges::fill(GameStatic::Tutorials, 0);
    Enter("map");
    EXPECT_FALSE(SceneWidget::Instance()->tutorials.GetTutorial(4).IsVisible());

    // A tap anywhere on the overlay counts, far from the control that it shows as well.
    player.Tap({5, 5});
    player.Wait(1.1f);
    EXPECT_TRUE(Shows("Smoke at Dawn"));
    EXPECT_TRUE(SceneWidget::Instance()->tutorials.GetTutorial(1).IsVisible());

    // Loading right after the tap shows that the one finished step was already stored.
    DataManager::LoadGame();
    EXPECT_EQ(std::ranges::count(GameStatic::Tutorials, 1), 1);
}

TEST_F(WorldMap, StagesAreHiddenGatedOrOpen)
{
    // Gives 19 stars and unlocks stages up to the twentieth, so Stage21 is hidden and Stage20 can
    // be pressed but lacks one star.
    WinStages(19);
    Enter("map");
    EXPECT_FALSE(World::Current().FindNamed("Stage21"));
    Press("OnClickBoss", "Stage20");
    EXPECT_TRUE(Shows("Requirement 20 star to unlock this stage"));

    WinStages(60);
    // Has to follow WinStages, which sets the stars to its count, here 60.
    GameStatic::star = 120;
    Enter("map");
    Press("OnClickFlag", "Stage61");
    EXPECT_TRUE(Shows("Coming soon"));
}

TEST_F(WorldMap, ModesOpenOneAfterAnother)
{
    WinStages(13);
    // The level is the highest mode won: 0 opens mode 1, 1 opens mode 2, and both 2 and 3 open
    // mode 3. The dialog starts on the highest open mode.
    for (const int level : {0, 1, 2, 3}) {
        GameStatic::StagePrefs[12].level = level;
        Enter("map");
        Press("OnClickFlag", "Stage13");
        const int highest = std::min(level + 1, 3);
        EXPECT_EQ(GameStatic::curStageMode, highest);
        for (const int mode : {1, 2, 3}) {
            Press("OnClickMode" + std::to_string(mode));
            // A shut mode leaves the choice as it was. Since the modes are pressed in rising
            // order, that is the highest open one: at level 1, pressing 3 leaves 2. Another order
            // would need another expectation.
            EXPECT_EQ(GameStatic::curStageMode, std::min(mode, highest)) << "level " << level;
            EXPECT_EQ(Shows("first to unlock this mode"), mode > highest) << "level " << level << ", mode " << mode;
        }
    }
}

TEST_F(WorldMap, EveryStageTellsItsStoryInBothLanguages)
{
    Enter("map");
    for (int stage = 0; stage < kPlayableStages; ++stage) {
        // Raises the flag's event itself with the stage's index, which counts from 0, so no flag
        // has to be in view to be pressed.
        EventManager::TriggerEvent(EventID::SceneWidget::OnClickFlag, stage);
        const Ref<SceneObject> dialog = World::Current().FindNamed("StageDialog");
        const bool hasModes = stage >= kFirstStageWithModes;
        EXPECT_EQ(dialog->Find("Root/Modes")->IsActiveSelf(), hasModes) << stage;
        EXPECT_EQ(dialog->Find("Root/Rewards")->IsActiveSelf(), hasModes) << stage;
        // The language changes while the dialog is open, so its texts have to follow at once, and
        // each must fit its box and have all its glyphs.
        for (const Language language : {Language::English, Language::Vietnamese}) {
            Localization::SetCurrentLanguage(language);
            for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>())
                EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->PlainText();
        }
        // Closes the dialog before the next stage opens it.
        dialog->SetActive(false);
    }
}

TEST_F(WorldMap, FollowsTheFingerAsFarAsItsEdge)
{
    Enter("map");
    EXPECT_NEAR(Camera::MainView().min.x, 0, 1e-3);
    player.Drag({1100, 590}, {650, 590});
    // Dragging 450 pixels to the left moves the view 4 units to the right, about 112 pixels to a
    // unit.
    EXPECT_NEAR(Camera::MainView().min.x, 4, 0.05);
    // 800 pixels back would be some 7 units, 3 more than there are, so the view stops at the edge.
    player.Drag({400, 590}, {1200, 590});
    EXPECT_NEAR(Camera::MainView().min.x, 0, 1e-3);
}

TEST_F(WorldMap, AResizedWindowLaysTheMapOutAgainAtOnce)
{
    Screen::SetWindowSize({960, 640});
    Enter("map");
    ASSERT_NEAR(Camera::MainView().min.x, 0, 1e-3) << "at the map's left edge";

    // The shape goes from 3:2 to 16:9. A wider view around the same centre would reach past the
    // map's left edge, so the camera has to be placed anew.
    Screen::SetWindowSize({1920, 1080});
    game.Steps();
    EXPECT_FLOAT_EQ(Screen::Aspect(), 16.0f / 9);
    EXPECT_NEAR(Camera::MainView().min.x, 0, 1e-3) << "the view stays on the map";
    for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) {
        // Only canvases that lie on the screen and have no parent take the whole reference size;
        // nested ones and those in the world have sizes of their own.
        if (!canvas->IsInWorld() && !canvas->Object().Parent()) {
            EXPECT_EQ(canvas->Object().Size(), Screen::ReferenceSize()) << canvas->Object().Path();
        }
    }
}

TEST_F(WorldMap, ANewDayResetsTheDailyAchievementsAndBringsAHero)
{
    GameStatic::DailyAchievementPrefs[0] = {1, 1};
    ArriveOn("2030-03-14T10:00:00");
    // The 14th again, a month later: the same day number does not count as a new day, so the
    // achievement stays and the hero stays locked.
    ArriveOn("2030-04-14T10:00:00");
    EXPECT_EQ(GameStatic::DailyAchievementPrefs[0].earned, 1);
    EXPECT_EQ(GameStatic::HeroPrefs[2].m_unlock, 0);

    ArriveOn("2030-04-15T10:00:00");
    DataManager::LoadGame();
    EXPECT_EQ(GameStatic::DailyAchievementPrefs[0].earned, 0);
    EXPECT_EQ(GameStatic::HeroPrefs[2].m_unlock, 1);
}

TEST_F(WorldMap, TheStandInServerDatesTheDailyReset)
{
    GameStatic::DailyAchievementPrefs[0] = {1, 1};
    for (const int day : {14, 15}) {
        WallClock::Simulate(DateTime(2030, 3, day, 9));
        DailyReset::ForgetDate();
        Enter("map");
        player.Wait(1);
        EXPECT_EQ(GameStatic::DayViking, day);
    }
    EXPECT_EQ(GameStatic::DailyAchievementPrefs[0].earned, 0);
}

TEST_F(WorldMap, TheVipCardCountsDownOnlyForDaysThatHavePassed)
{
    const DateTime today(2030, 3, 14);
    const struct {
        DateTime counted;
        int daysLeft;
        // Two days passed take 2 of the 10 days and pay 300 diamonds. The same day, a last count
        // that lies in the future, and an unset date change nothing.
        int diamonds;
    } cases[] = {{today - days(2), 8, 300}, {today, 10, 0}, {today + days(5), 10, 0}, {DateTime(), 10, 0}};

    for (const auto& expected : cases) {
        GameStatic::diamond = 0;
        GameStatic::vipExpire = 10;
        GameStatic::DayVIP = GameStatic::DayVipPurchase = expected.counted;
        ArriveOn("2030-03-14T10:00:00");
        DataManager::LoadGame();
        EXPECT_EQ(GameStatic::vipExpire, expected.daysLeft) << expected.counted.ToText();
        EXPECT_EQ(GameStatic::Diamond(), expected.diamonds) << expected.counted.ToText();
    }
}

TEST_F(WorldMap, TheVipCardStopsAtNoDaysLeft)
{
    GameStatic::vipExpire = 2;
    GameStatic::DayVIP = GameStatic::DayVipPurchase = DateTime(2030, 3, 14);
    ArriveOn("2030-03-28T10:00:00");
    // 14 days have passed with only 2 left, and the count stops at 0 instead of going to -12. The
    // default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(Preferences::GetInt("VIPExpire", -1), 0);
    Press("OnClickVIPCard");
    EXPECT_TRUE(Shows("Your VIP expires in: 0 days."));
}

TEST_F(WorldMap, TheOffersThatTheMapLacksOnlyClick)
{
    Enter("map");
    const Ref<SceneWidget> hub = SceneWidget::Instance();
    for (const char* offer : {"OnClickItems", "OnClickLina", "OnClickThad"}) {
        // The map has no button for these offers, yet their operations can still be found by name
        // on the hub and called, and the hub must survive that.
        EXPECT_TRUE(Driver::FindButtons({.operation = offer, .argument = {}, .under = {}}).empty()) << offer;
        const Call click = Call::On(hub->Object(), Json(offer), nullptr);
        ASSERT_TRUE(click) << offer;
        click();
    }
    EXPECT_TRUE(hub);
}

TEST_F(WorldMap, ThePublishersButtonsSayWhatTheirStandInsDid)
{
    const CapturedLog log;
    Enter("map");
    struct Service {
        const char* operation;
        StandIn standIn;
        const char* done;
        const char* failed;
    };
    const Service services[] = {
        {"OnClickRate", StandIn::Rating, "no store to send a rating to", "no rating was sent"},
        {"OnClickRank", StandIn::Leaderboard, "no online leaderboard", "leaderboard could not be opened"},
        {"OpenFaceBook", StandIn::Links, "opens no pages outside it", "page could not be opened"},
    };
    // Looks for the toast first and then waits it out, so that the text of one press is never
    // taken for that of the next.
    const auto shows = [this](const char* operation, const char* toast) {
        Press(operation);
        const bool shown = Shows(toast);
        // Until the toast has gone.
        player.Wait(3);
        return shown;
    };

    // Checked before the override below, while no link is set.
    EXPECT_TRUE(shows("OpenFaceBook", "No page has been set for this link."));
    Settings::Override(Json::Object{{"socialPageLink", "https://social.example/qelvarn"}});
    for (const Service& service : services) {
        EXPECT_TRUE(shows(service.operation, service.done)) << service.operation;
        // Comes after the successful press, so each service is seen both working and failing.
        LocalPlatform::SetFailing(service.standIn);
        EXPECT_TRUE(shows(service.operation, service.failed)) << service.operation;
    }
    EXPECT_EQ(GameStatic::rate, 1);
    EXPECT_THAT(log.text, testing::HasSubstr("link: open https://social.example/qelvarn"));
    // A service that fails is an expected outcome that the player is told about, not a fault in
    // the log.
    EXPECT_EQ(log.faults, 0);
}

TEST_F(WorldMap, TheArenaGateSaysWhyItIsShut)
{
    const CapturedLog log;
    // Enters the map anew for each try, and also requires that the waiting notice has gone when
    // the reason shows.
    const auto refusal = [this](std::string_view text) {
        Enter("map");
        Press("OnClickPVP");
        return Shows(text) && !Shows("Please wait");
    };
    EXPECT_TRUE(refusal("Please login"));
    StoreLogin(LoginKind::GameService);
    // The gate checks in turn for a login, for stage 20 and for the server's answer, so each part
    // of this test lifts the hindrance before it.
    GameStatic::_myFile = "someone";
    WinStages(19);
    EXPECT_TRUE(refusal("Please complete stage 20"));

    WinStages(20);
    // A closed arena shows the server's own message, and an open one with another version asks for
    // an update. Replies that are no JSON, lack fields or are a bare number all count as a network
    // failure.
    const std::pair<const char*, const char*> replies[] = {
        {R"({"isOpen":0,"Message":"Back at noon"})", "Back at noon"},
        {R"({"isOpen":1,"AndroidVersion":"99"})", "New version is: 99"},
        {"<html>", "check your network"},
        {"{}", "check your network"},
        {R"({"isOpen":1})", "check your network"},
        {"0", "check your network"},
    };
    for (const auto& [reply, toast] : replies) {
        AnswerWith({200, reply});
        EXPECT_TRUE(refusal(toast)) << reply;
    }

    // A long message wraps and is cut to its box.
    std::string message;
    // Stops at the first length of 195000 characters or more, far beyond what the box can hold.
    while (message.size() < 195000)
        message += "The arena is closed for repairs until the next season. ";
    AnswerWith({200, fmt::format(R"({{"isOpen":0,"Message":"{}"}})", message)});
    Enter("map");
    Press("OnClickPVP");
    player.UntilText("The arena is closed for repairs");
    for (const Ref<Text>& text : Driver::VisibleTexts()) {
        if (text->PlainText().starts_with("The arena is closed")) {
            EXPECT_FALSE(text->Overflows());
            EXPECT_LE(text->ContentSize().y, text->Object().Size().y);
            // Shrinking the font to make the text fit has a limit; beyond it the text is cut.
            EXPECT_GE(text->DrawnFontSize(), 11);
        }
    }

    // An open arena lets a newcomer register.
    GameStatic::_myFile = "a b&c";
    std::vector<std::string> asked;
    Web::SetLocalHandler([&asked](const HttpRequest& request) {
        asked.push_back(request.query);
        // The version request gets the engine's own version, so the gate opens. Any other gets
        // "0", which stands for no such player and leads to the registration.
        const bool version = request.query == "GetVersion";
        return HttpReply{200,
                         version ? fmt::format(R"({{"isOpen":1,"AndroidVersion":"{}"}})", Engine::Version()) : "0"};
    });
    Enter("map");
    Press("OnClickPVP");
    EXPECT_TRUE(World::Current().FindNamed("ArenaRegistration"));
    // The space and the ampersand of the account name are escaped; a bare ampersand would begin
    // another parameter.
    EXPECT_THAT(asked, testing::Contains("GetUserPVP&userID=a%20b%26c"));
}

using SignInDialog = FrontendFixture;

TEST_F(SignInDialog, AnUnreadCloudSaveLeavesTheAccountAndTheProgressAlone)
{
    const CapturedLog log;
    GameStatic::_myFile = "earlier";
    GameStatic::_avatar = "earlier.png";
    GameStatic::diamond = 77;
    StoreLogin(LoginKind::Guest);
    Enter("menu");
    Press("OnClickLogin");
    // The last one has stages and heroes, but would reset everything else.
    for (const HttpReply& reply : {HttpReply{500, ""}, HttpReply{200, ""}, HttpReply{200, "<html>"},
                                   HttpReply{200, "{}"}, HttpReply{200, R"({"StagePrefs":[{}],"HeroPrefs":[{}]})"}}) {
        // All the replies meet the same open dialog, so each refusal must also take away the busy
        // sign and leave the button usable for the next.
        AnswerWith(reply);
        Press("LoginWithGoogle");
        EXPECT_EQ(World::Current().SceneName(), "menu") << reply.body;
        EXPECT_EQ(GameStatic::_myFile, "earlier");
        EXPECT_EQ(GameStatic::_avatar, "earlier.png");
        EXPECT_EQ(StoredLogin(), LoginKind::Guest);
        EXPECT_EQ(GameStatic::Diamond(), 77);
        EXPECT_FALSE(World::Current().FindNamed("SignInDialog")->Find("Busy")->IsActiveSelf()) << reply.body;
    }
}

TEST_F(SignInDialog, ACloudSaveThatLacksRecordsIsRefusedAndThePlayerToldSo)
{
    const CapturedLog log;
    WinStages(20);
    UserSaveData cloud = UserSaveData::Capture();
    // The save is complete but for its stages, cut to 3, so taking it would lose progress that the
    // device has.
    cloud.StagePrefs.resize(3);
    AnswerWith({200, cloud.ToText()});
    for (const Language language : {Language::English, Language::Vietnamese}) {
        Localization::SetCurrentLanguage(language);
        Enter("menu");
        Press("OnClickLogin");
        Press("LoginWithGoogle");
        EXPECT_EQ(World::Current().SceneName(), "menu");
        // The 20 stages that WinStages unlocks and the first one, which is open from the start.
        EXPECT_EQ(std::ranges::count(GameStatic::StagePrefs, 1, &StagePrefs::unlock), 21);
        EXPECT_TRUE(Shows(Localization::Get("cloudSaveRefused"))) << Localization::Get("cloudSaveRefused");
    }
    // The texts compared above both come from Get, so this shows that Vietnamese really has an
    // entry of its own.
    EXPECT_TRUE(Localization::Has("cloudSaveRefused", Language::Vietnamese));
}

TEST_F(SignInDialog, ACloudSaveWithBlanksOrTooLargeToTakeIsRefusedAsOneThatCannotBeRead)
{
    const CapturedLog log;
    WinStages(20);
    Json blankDiamonds = Json::Parse(UserSaveData::Capture().ToText(), "progress");
    // The field stays but holds null, which must not be read as some number of diamonds.
    blankDiamonds.Set("Diamond", Json());
    // Set after the capture, so that a change to the progress on the device would show.
    GameStatic::diamond = 77;
    const std::pair<const char*, std::string> replies[] = {
        {"no diamonds", blankDiamonds.Dump()},
        {"past the size limit", std::string(size_t{9} << 20, ' ')},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        AnswerWith({200, reply});
        Enter("menu");
        Press("OnClickLogin");
        Press("LoginWithGoogle");
        EXPECT_EQ(World::Current().SceneName(), "menu");
        EXPECT_EQ(GameStatic::Diamond(), 77);
        EXPECT_TRUE(Shows(Localization::Get("cloudSaveRefused")));
        // The two messages must stay distinct: the save did arrive, and a hint at the network
        // would mislead the player.
        EXPECT_FALSE(Shows(Localization::Get(GameServer::kNetworkFailureKey)));
    }
}

TEST_F(SignInDialog, ANewAccountGetsTheLocalProgressAndAGuestKeepsTheEarlierOne)
{
    const CapturedLog log;
    GameStatic::_myFile = "earlier";
    StoreLogin(LoginKind::GameService);
    Enter("menu");
    Press("OnClickLogin");
    // A sign-in that fails on the platform ends before the account is touched.
    LocalPlatform::SetFailing(StandIn::SignIn);
    Press("LoginWithGoogle");
    EXPECT_TRUE(Shows("Please check your connection and try again!"));
    Press("OnClickOk");
    LocalPlatform::SetFailing(StandIn::SignIn, false);
    EXPECT_EQ(GameStatic::_myFile, "earlier");

    // The server has no save for the account, and then fails to take one.
    std::vector<std::string> sent;
    // Captured by reference, so the changes below alter the replies of the handler already set.
    bool creates = true;
    Web::SetLocalHandler([&](const HttpRequest& request) {
        // Keeps the query and the first field of the body, which is enough to tell the requests
        // apart; without an ampersand the whole body is kept.
        sent.push_back(request.query + request.body.substr(0, request.body.find('&')));
        const bool creating = request.body.starts_with("CreateUserData");
        return creating && !creates ? HttpReply{500, ""} : HttpReply{200, creating ? "1" : "0"};
    });
    creates = false;
    Press("LoginWithGoogle");
    EXPECT_NE(GameStatic::_myFile, "earlier");
    // The account name has already changed, but no login is stored as long as the server has not
    // taken the progress.
    EXPECT_EQ(StoredLogin(), LoginKind::None);
    EXPECT_FALSE(World::Current().FindNamed("SignInDialog")->Find("Busy")->IsActiveSelf());

    creates = true;
    GameStatic::diamond = 321;
    Press("LoginWithGoogle");
    player.UntilScene("map");
    EXPECT_EQ(StoredLogin(), LoginKind::GameService);
    EXPECT_THAT(sent, testing::Contains("CreateUserData="));
    // The new account takes over the progress on the device instead of starting afresh.
    EXPECT_EQ(GameStatic::Diamond(), 321);

    const std::string account = GameStatic::_myFile;
    Enter("menu");
    Press("OnClickLogin");
    Press("LoginWithGuest");
    player.UntilScene("map");
    // Playing as a guest changes only the kind of login; the account name stays.
    EXPECT_EQ(GameStatic::_myFile, account);
    EXPECT_EQ(StoredLogin(), LoginKind::Guest);
}

} // namespace
} // namespace qv
