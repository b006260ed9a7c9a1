#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Starts the advert manager and signs in when the game starts. It also speaks for the second advert network.
class AdsController final : public Component {
public:
    static void RequestInterstitial();
    /// Shows the fetched interstitial, and fetches the next.
    static void ShowAdFull();
    /// Fetches a rewarded video.
    static void LoadUnityAds();

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<AdsController> singleton;
};

} // namespace qv
