#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Button;

/// The advert manager: it starts the publisher's services, and shows the mediation service's adverts. An advert that is
/// not ready gets one more try a little later; failures are only logged.
class IronManager final : public Component {
public:
    static constexpr std::string_view sdkVer = "v1.12.4";
    static constexpr int Banner_TOP = 0;
    static constexpr int Banner_BOTTOM = 1;

    /// Made on first use; it survives scene loads.
    static Ref<IronManager> Instance();

    /// Only the first call counts.
    void Init();
    static void onApplicationPause(bool isPaused);

    /// An interstitial, unless adverts are switched off.
    void showChaping();
    /// A rewarded video, also when adverts are off. The action, which may be empty, replaces the one before; it runs
    /// when the reward is granted, and must check that what it captures is still there.
    void showVideo(Action callback);
    static void showBanner(int position);
    static void bannerVisible(bool visible);
    /// The action hears the credits; it is kept like that of showVideo.
    void showOffer(std::function<void(int)> callback);

    static void SetNoAd();
    static bool GetNoAd();

    void OpenReview();
    void AppraiseClick() { OpenReview(); }
    bool appraise_URL(bool isOpen);
    /// Whether there is a page of more games; with `isOpen` it is opened.
    static bool moreGame_URL(bool isOpen);
    static void MoreGameClick() { moreGame_URL(true); }
    /// Binds and shows the two buttons; either may be empty.
    void SetTowButton(Ref<Button> btnMoreGame, Ref<Button> btnAppraise);

private:
    void StartSocialNetwork();
    void StartMediation();
    static bool TryInterstitial();
    bool TryVideo();
    void GrantVideoReward();
    void OnOfferWallCredited(int credits, int total);

    static inline Ref<IronManager> instance;

    bool isInit = false;
    Action rewardAction;
    std::function<void(int)> creditAction;
};

} // namespace qv
