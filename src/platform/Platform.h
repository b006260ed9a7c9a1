#pragma once

#include "engine/scene/Signal.h"

#include <optional>
#include <string>

// What the game asks of the services around it. A callback that is given with an owner is dropped with that owner.

namespace qv {

/// The base of the interfaces below.
class PlatformService {
public:
    PlatformService() = default;
    PlatformService(const PlatformService&) = delete;
    PlatformService& operator=(const PlatformService&) = delete;
    virtual ~PlatformService() = default;
};

/// The player's account, and the leaderboards that come with it.
class GameService : public PlatformService {
public:
    struct Player {
        /// A credential: never log or show it.
        std::string id;
        /// May be empty.
        std::string avatarUrl;
    };
    using SignInAnswer = std::function<void(const std::optional<Player>&)>;

    /// The answer is empty when the sign-in failed.
    virtual void Authenticate(Component& owner, SignInAnswer answer) = 0;
    virtual void ShowLeaderboard(std::string_view id) = 0;
};

class AdvertNetwork : public PlatformService {
public:
    enum class Result { Completed, ClosedEarly, Failed };
    using Listener = std::function<void(Result)>;

    virtual void FetchInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Uses up the fetched one; fails without.
    virtual void ShowInterstitial() = 0;

    virtual void FetchVideo() = 0;
    virtual bool IsVideoAvailable() const = 0;
    /// The listener hears once how it ended. Only Completed earns the reward.
    virtual void ShowVideo(Component& owner, Listener listener) = 0;

    /// An interstitial has been shown, or has failed to show.
    Signal<Result> interstitialEnded;
};

/// The main source of adverts, which has more formats than a plain network.
class AdvertMediation : public PlatformService {
public:
    enum class BannerPlace { Top, Bottom };
    struct VideoReward {
        int amount = 0;
        std::string name;
    };

    virtual void Start(std::string_view appKey) = 0;
    virtual std::string AdvertiserId() const = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual AdvertNetwork& Network() = 0;
    virtual VideoReward RewardOfVideo() const = 0;

    /// It shows once it has loaded.
    virtual void LoadBanner(BannerPlace place) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    virtual bool IsOfferWallAvailable() const = 0;
    virtual void ShowOfferWall() = 0;

    /// The new credits, and the total.
    Signal<int, int> offerWallCredited;
};

class Analytics : public PlatformService {
public:
    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
    virtual void RegisterAnonymousProfile() = 0;
    virtual void RecordEvent(std::string_view id, std::string_view key, std::string_view value) = 0;
    virtual void RecordAdvertView(std::string_view id) = 0;
};

class SocialNetwork : public PlatformService {
public:
    /// `done` hears whether it is initialised.
    virtual void Start(Component& owner, std::function<void(bool)> done) = 0;
    virtual void ActivateApp() = 0;

    /// The service has covered the game with a screen of its own, or uncovered it.
    Signal<bool> covered;
};

/// The store that the game came from.
class AppStore : public PlatformService {
public:
    /// Hears what went wrong, or an empty text.
    using Completion = std::function<void(std::string_view error)>;

    virtual std::string ChannelName() const = 0;
    virtual void CheckDependencies(Component& owner, Completion done) = 0;
    virtual void RateIfNetworkAvailable() = 0;
    virtual void RequestReview(Component& owner, Completion done) = 0;
    virtual void LaunchReview(Component& owner, Completion done) = 0;

    Signal<> userAttemptedToRate;
};

class Shell : public PlatformService {
public:
    /// A message above everything else, which stays until its one button dismisses it.
    virtual void ShowPopup(std::string_view title, std::string_view message, std::string_view button) = 0;
    /// An empty address opens nothing.
    virtual void OpenLink(std::string_view address) = 0;
};

/// The services of the running game: `Platform::Current().shell.ShowPopup(...)`.
struct Platform {
    /// Throws while none is installed.
    static const Platform& Current();
    static void Install(const Platform* platform);

    GameService& gameService;
    AdvertMediation& mediation;
    AdvertNetwork& secondNetwork;
    Analytics& analytics;
    SocialNetwork& social;
    AppStore& store;
    Shell& shell;
};

} // namespace qv
