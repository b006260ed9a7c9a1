#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "platform/LocalPlatform.h"
#include "platform/Platform.h"
#include "services/AdsController.h"
#include "services/IronManager.h"
#include "support/CapturedLog.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

class AdvertTest : public testing::Test {
protected:
    AdvertTest() { TestGame::Make(R"({ "AdsController": {} })"); }

    static Ref<SceneObject> Shown(std::string_view panel) { return World::Current().FindNamed(panel); }

    void AskForVideo()
    {
        IronManager::Instance()->showVideo([this] { ++rewards; });
    }

    TestGame game;
    int rewards = 0;
};

TEST_F(AdvertTest, AVideoPaysOnlyWhenWatchedToItsEnd)
{
    AskForVideo();
    game.Seconds(1);
    Shown("video")->GetComponentInChildren<Button>()->OnClick();
    game.Seconds(5);
    LocalPlatform::SetFailing(StandIn::AdvertDisplay);
    AskForVideo();
    game.Seconds(10);
    EXPECT_EQ(rewards, 0);

    LocalPlatform::SetFailing(StandIn::AdvertDisplay, false);
    // With the time scale at 0 the video must still reach its end, so its length cannot be counted
    // in scaled time.
    Time::SetScale(0);
    AskForVideo();
    game.Seconds(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shown("video"));
}

TEST_F(AdvertTest, AnAdvertThatIsNotReadyGetsOneMoreTry)
{
    // The counter carries over, so the long outage, which must pay nothing, has to come first. The
    // second try falls between the two: an outage of 7 seconds outlasts it, one of 5 does not.
    for (const float outage : {7.0f, 5.0f}) {
        LocalPlatform::SetFailing(StandIn::Mediation);
        AskForVideo();
        game.Seconds(outage);
        LocalPlatform::SetFailing(StandIn::Mediation, false);
        game.Seconds(20);
        EXPECT_EQ(rewards, outage < 6 ? 1 : 0);
    }
}

TEST_F(AdvertTest, InterstitialsFollowEachOtherUntilAdvertsAreSwitchedOff)
{
    AdsController::RequestInterstitial();
    const Action mediated = [] { IronManager::Instance()->showChaping(); };
    for (const Action& show :
         {mediated, mediated, Action(AdsController::ShowAdFull), Action(AdsController::ShowAdFull)}) {
        show();
        EXPECT_TRUE(Shown("interstitial"));
        game.Seconds(2);
        EXPECT_FALSE(Shown("interstitial"));
    }
    IronManager::showBanner(2);
    EXPECT_FALSE(Shown("banner"));
    IronManager::showBanner(IronManager::Banner_BOTTOM);
    EXPECT_TRUE(Shown("banner"));

    // Switching adverts off ends interstitials and the banner, even the one on show, but a video
    // still pays.
    IronManager::SetNoAd();
    mediated();
    IronManager::bannerVisible(true);
    EXPECT_FALSE(Shown("interstitial") || Shown("banner"));
    AskForVideo();
    game.Seconds(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, TheSecondNetworkHasAVideoThatNobodyFetched)
{
    AdvertNetwork& network = Platform::Current().secondNetwork;
    ASSERT_TRUE(network.IsVideoAvailable());
    network.ShowVideo(*IronManager::Instance(), [this](AdvertNetwork::Result result) {
        rewards += result == AdvertNetwork::Result::Completed ? 1 : 0;
    });
    EXPECT_TRUE(Shown("video"));
    game.Seconds(10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, ASecondStartUpComponentGoesAndStartsNothing)
{
    // Capturing begins after the constructor has made the first component, so only what follows
    // the second one can be in the log.
    const CapturedLog log;
    TestGame::Make(R"({ "AdsController": {} })");
    game.Steps();
    EXPECT_EQ(World::Current().FindAll<AdsController>().size(), 1);
    EXPECT_THAT(log.text, Not(testing::HasSubstr("analytics")));
}

TEST(SignIn, KeepsOneIdentityAndNeverReplacesADamagedOne)
{
    TestGame game;
    const auto signIn = [&game] {
        // Tells a callback that never ran from one that ran without a player.
        std::string id = "no answer";
        Platform::Current().gameService.Authenticate(
            *IronManager::Instance(), [&id](const auto& player) { id = player ? player->id : "failed"; });
        game.Steps(2);
        return id;
    };
    const std::string first = signIn();
    EXPECT_EQ(first.size(), 32);
    LocalPlatform::SetFailing(StandIn::SignIn);
    EXPECT_EQ(signIn(), "failed");
    // Nothing here switches the failure off by hand; the sign-in after the restart is expected to
    // work again.
    game.Restart();
    EXPECT_EQ(signIn(), first);

    Files::Replace(game.DataFolder() / "identity.json", "{\"id\":\"abc");
    EXPECT_EQ(signIn(), "failed");
    EXPECT_EQ(Files::Read(game.DataFolder() / "identity.json"), "{\"id\":\"abc");
    Settings::Override(Json::Object{{"signInId", "shared"}});
    EXPECT_EQ(signIn(), "shared");
}

} // namespace
} // namespace qv
