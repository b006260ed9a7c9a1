/*
 * Declares advert services that work without a real advert source. Readiness is worked out at each
 * call from the switches in LocalPlatform, so a test can change the answer between two calls. The
 * mediation owns its own network, and both answer to the same switch.
 */
#pragma once

#include "platform/LocalPlatform.h"
#include "platform/Platform.h"

namespace qv {

/// Each advert is a short, labelled panel that ends by itself. A video is always at hand.
class LocalAdvertNetwork final : public AdvertNetwork {
public:
    explicit LocalAdvertNetwork(StandIn failsWith) : service(failsWith) {}

    // Set even while the service is failing, so the interstitial becomes ready once the switch is
    // turned back.
    void FetchInterstitial() override { fetched = true; }
    bool IsInterstitialReady() const override { return fetched && Works(); }
    void ShowInterstitial() override;

    void FetchVideo() override {}
    bool IsVideoAvailable() const override { return Works(); }
    void ShowVideo(Component& owner, Listener listener) override;

private:
    bool Works() const { return !LocalPlatform::IsFailing(service); }

    // The switch that decides whether this network works, which lets two networks fail
    // independently.
    StandIn service;
    bool fetched = false;
};

class LocalMediation final : public AdvertMediation {
public:
    void Start(std::string_view) override {}
    std::string AdvertiserId() const override { return "none"; }
    void ValidateIntegration() override;
    void SetPaused(bool) override {}

    AdvertNetwork& Network() override { return network; }
    VideoReward RewardOfVideo() const override { return {1, "gift"}; }

    void LoadBanner(BannerPlace place) override;
    void SetBannerVisible(bool visible) override;

    bool IsOfferWallAvailable() const override { return !LocalPlatform::IsFailing(StandIn::Mediation); }
    /// Credits 1 when it is watched to its end.
    void ShowOfferWall() override;

private:
    LocalAdvertNetwork network{StandIn::Mediation};
    Ref<SceneObject> banner;
    // Kept in memory only, so the total starts from 0 with each new mediation.
    int credits = 0;
};

} // namespace qv
