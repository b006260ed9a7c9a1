/*
 * Starts the store check, social network, analytics and advert mediation once, then shows adverts
 * on request. Interstitials and videos are shown if ready and otherwise tried once more after a
 * delay. Callbacks for videos and the offer wall are kept in members, because their results arrive
 * later as events. A stored flag switches off interstitials and banners, but rewarded videos and
 * the offer wall do not look at it.
 */
#include "services/IronManager.h"

#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "services/ConstApp.h"

namespace qv {
namespace {

constexpr std::string_view SaveNoAd = "IronNoAd";
constexpr float kRetrySeconds = 6;

// The publisher's names for the kinds of advert, and for what happens to one.
constexpr std::string_view kVideo = "视频";
constexpr std::string_view kInterstitial = "插屏";
constexpr std::string_view kBanner = "横幅";
constexpr std::string_view kOfferWall = "优惠墙";
constexpr std::string_view kMoreGames = "更多游戏";
constexpr std::string_view kRequested = "请求";
constexpr std::string_view kShown = "展示";
constexpr std::string_view kRewarded = "激励成功";

void Track(std::string_view kind, std::string_view moment)
{
    Platform::Current().analytics.RecordEvent(kind, moment, "1");
}

AdvertMediation& Mediation()
{
    return Platform::Current().mediation;
}

} // namespace

REGISTER_COMPONENT(IronManager);

Ref<IronManager> IronManager::Instance()
{
    World& world = World::Current();
    // Looks in three places in turn: the kept reference, a component already in the world, and an
    // object of the right name, which is created if absent. Only a component added here has its
    // object kept across scenes by this method.
    if (!instance)
        instance = world.FindFirst<IronManager>();
    if (!instance) {
        Ref<SceneObject> object = world.FindNamed("IronManager");
        if (!object)
            object = world.CreateObject("IronManager");
        instance = object->AddComponent<IronManager>();
        object->KeepAcrossScenes();
    }
    return instance;
}

void IronManager::Init()
{
    // The exchange sets the flag and reads its old value at once, so a second call stops here and
    // no listener is added twice.
    if (std::exchange(isInit, true))
        return;

    const Platform& platform = Platform::Current();
    platform.store.CheckDependencies(*this, [](std::string_view error) {
        // A failed check is only logged; the services below start without waiting for its answer.
        if (!error.empty())
            Log::Error("the app services cannot start: {}", error);
    });
    StartSocialNetwork();
    platform.analytics.Start(ConstApp::Td_appId(), platform.store.ChannelName());
    platform.analytics.RegisterAnonymousProfile();
    StartMediation();
}

void IronManager::StartSocialNetwork()
{
    SocialNetwork& social = Platform::Current().social;
    // Time stands still while the social network covers the game, and runs at normal speed
    // afterwards.
    social.covered.Add(*this, [](bool covered) { Time::SetScale(covered ? 0 : 1); });
    social.Start(*this, [&social](bool initialised) {
        if (!initialised) {
            Log::Warning("the social network failed to initialise");
            return;
        }
        social.ActivateApp();
        Log::Debug("Signal an app activation App Event");
    });
}

void IronManager::StartMediation()
{
    AdvertMediation& mediation = Mediation();
    Log::Debug("advertiser id: {}", mediation.AdvertiserId());
    mediation.ValidateIntegration();
    mediation.Start(ConstApp::Iron_Android_appKey());

    mediation.offerWallCredited.Add(*this, [this](int credits, int total) { OnOfferWallCredited(credits, total); });
    // Each end, failed or not, fetches the next interstitial. The listener is added before the
    // first fetch below, so that one is covered too.
    mediation.Network().interstitialEnded.Add(*this, [](AdvertNetwork::Result result) {
        if (result == AdvertNetwork::Result::Failed)
            Log::Warning("the interstitial failed to show");
        Mediation().Network().FetchInterstitial();
    });
    mediation.Network().FetchInterstitial();
}

void IronManager::onApplicationPause(bool isPaused)
{
    Log::Debug("application paused: {}", isPaused);
    Mediation().SetPaused(isPaused);
}

void IronManager::showChaping()
{
    // With adverts off, or one shown at once, there is nothing left to do. Otherwise a fetch gets
    // kRetrySeconds to arrive, and the second try is the last.
    if (GetNoAd() || TryInterstitial())
        return;
    Mediation().Network().FetchInterstitial();
    Invoke(kRetrySeconds, [] {
        if (!TryInterstitial())
            Log::Debug("no interstitial has arrived");
    });
}

bool IronManager::TryInterstitial()
{
    AdvertNetwork& network = Mediation().Network();
    if (!network.IsInterstitialReady())
        return false;
    Track(kInterstitial, kShown);
    Platform::Current().analytics.RecordAdvertView(kInterstitial);
    // True means that the network was asked to show it. A failure comes later, through
    // interstitialEnded.
    network.ShowInterstitial();
    return true;
}

void IronManager::showVideo(Action callback)
{
    // Kept before the first try, since the video's result arrives after this method has returned.
    // A later call replaces it, and a delayed try then rewards the newer callback.
    rewardAction = std::move(callback);
    if (TryVideo()) {
        Track(kVideo, kShown);
        return;
    }
    Log::Debug("no rewarded video is available yet");
    Invoke(kRetrySeconds, [this] {
        if (!TryVideo())
            Log::Debug("no rewarded video has arrived");
    });
}

bool IronManager::TryVideo()
{
    AdvertNetwork& network = Mediation().Network();
    if (!network.IsVideoAvailable())
        return false;
    network.ShowVideo(*this, [this](AdvertNetwork::Result result) {
        // Only a video watched to its end pays; one that failed or was closed is just logged.
        if (result == AdvertNetwork::Result::Completed)
            GrantVideoReward();
        else
            Log::Debug("the rewarded video {}",
                       result == AdvertNetwork::Result::Failed ? "failed to show" : "was closed");
    });
    return true;
}

void IronManager::GrantVideoReward()
{
    Track(kVideo, kRewarded);
    Platform::Current().analytics.RecordAdvertView(kVideo);
    // The mediation's amount and name are only logged. What the player gets is up to the stored
    // action.
    const AdvertMediation::VideoReward reward = Mediation().RewardOfVideo();
    Log::Debug("video reward: {} {}", reward.amount, reward.name);
    // A copy, because the action may ask for another video.
    if (const Action action = rewardAction)
        action();
}

void IronManager::showBanner(int position)
{
    if (GetNoAd())
        return;
    Track(kBanner, kRequested);
    if (position == Banner_TOP)
        Mediation().LoadBanner(AdvertMediation::BannerPlace::Top);
    else if (position == Banner_BOTTOM)
        Mediation().LoadBanner(AdvertMediation::BannerPlace::Bottom);
}

void IronManager::bannerVisible(bool visible)
{
    // With the flag set, even a call with true hides the banner, so callers need not check it.
    Mediation().SetBannerVisible(visible && !GetNoAd());
}

void IronManager::showOffer(std::function<void(int)> callback)
{
    // Stored even when the wall is unavailable, and kept after a payment, so each later credit
    // reaches the newest callback.
    creditAction = std::move(callback);
    Track(kOfferWall, kRequested);
    if (!Mediation().IsOfferWallAvailable()) {
        Log::Debug("the offer wall is not available");
        return;
    }
    Mediation().ShowOfferWall();
    Track(kOfferWall, kShown);
}

void IronManager::OnOfferWallCredited(int credits, int total)
{
    Track(kOfferWall, kRewarded);
    Log::Debug("offer wall credits: {}, in all {}", credits, total);
    // The action gets the new credits and not the sum: with credits 50 and total 200 it is called
    // with 50.
    if (const auto action = creditAction)
        action(credits);
}

void IronManager::SetNoAd()
{
    Preferences::SetInt(SaveNoAd, 1);
    bannerVisible(false);
}

bool IronManager::GetNoAd()
{
    return Preferences::GetInt(SaveNoAd) == 1;
}

void IronManager::OpenReview()
{
    // The review can be launched only once the request has succeeded, so the second call sits
    // inside the first one's callback.
    Platform::Current().store.RequestReview(*this, [this](std::string_view requestError) {
        if (!requestError.empty()) {
            Log::Warning("requestFlowOperation:{0}", requestError);
            return;
        }
        Platform::Current().store.LaunchReview(*this, [](std::string_view error) {
            if (error.empty())
                Log::Debug("open review over !");
            else
                Log::Warning("the review failed: {}", error);
        });
    });
}

// The answer is true either way; isOpen decides only whether the review is also opened.
bool IronManager::appraise_URL(bool isOpen)
{
    if (isOpen)
        OpenReview();
    return true;
}

// With isOpen false this only asks whether there is an address to open, and leaves the browser and
// the analytics alone.
bool IronManager::moreGame_URL(bool isOpen)
{
    const std::string& address = ConstApp::Google_MoreGameUrl();
    if (address.empty()) {
        Log::Debug("请在ConstApp中新增配置Google_MoreGameUrl(更多游戏地址)");
        return false;
    }
    if (isOpen) {
        Track(kMoreGames, kRequested);
        Platform::Current().shell.OpenLink(address);
    }
    return true;
}

void IronManager::SetTowButton(Ref<Button> btnMoreGame, Ref<Button> btnAppraise)
{
    if (btnMoreGame) {
        btnMoreGame->clicked.Add(*this, MoreGameClick);
        // Asks without opening, so the button is hidden while no address is configured.
        btnMoreGame->Object().SetActive(moreGame_URL(false));
    }
    if (btnAppraise) {
        btnAppraise->clicked.Add(*this, [this] { AppraiseClick(); });
        btnAppraise->Object().SetActive(true);
    }
}

} // namespace qv
