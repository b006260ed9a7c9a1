#include "platform/LocalAdverts.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv {
namespace {

using Result = AdvertNetwork::Result;

constexpr std::string_view kInterstitial = "ui/platform/interstitial";
constexpr std::string_view kVideo = "ui/platform/video";
constexpr std::string_view kBanner = "ui/platform/banner";

class AdvertPanel final : public Component {
public:
    static void Describe(Schema<AdvertPanel>& schema)
    {
        schema.Required("seconds", &AdvertPanel::seconds)
            .Required("progress", &AdvertPanel::progress)
            .Operation("OnClickCloseAdvert", &AdvertPanel::OnClickCloseAdvert);
    }

    /// Only one advert shows at a time.
    static void Show(std::string_view path, bool ready, AdvertNetwork::Listener listener)
    {
        // The listener is called before Show returns in this case, so callers must be ready for an
        // answer at once.
        if (!ready || showing || LocalPlatform::IsFailing(StandIn::AdvertDisplay)) {
            listener(Result::Failed);
            return;
        }
        showing = Instantiate<AdvertPanel>(path);
        showing->Object().KeepAcrossScenes();
        showing->listener = std::move(listener);
    }

    void OnClickCloseAdvert() { End(Result::ClosedEarly); }

    void OnUpdate() override
    {
        // Result windows pause the game, so the panel counts steps.
        const float shown = static_cast<float>(++steps) / Time::kStepsPerSecond;
        progress->fillAmount = shown / seconds;
        if (shown >= seconds)
            End(Result::Completed);
    }

private:
    void End(Result result)
    {
        // The listener is a member and would go with the panel, so it is moved out first. After
        // Destroy, only this local copy is used.
        const AdvertNetwork::Listener ended = std::move(listener);
        Object().Destroy();
        ended(result);
    }

    static inline Ref<AdvertPanel> showing;

    // Set through the schema. OnUpdate divides by it, so it must be above zero.
    float seconds = 0;
    Ref<Image> progress;
    int steps = 0;
    AdvertNetwork::Listener listener;
};

} // namespace

REGISTER_COMPONENT(AdvertPanel);

void LocalAdvertNetwork::ShowInterstitial()
{
    // Read before the flag is cleared, or the advert would never be ready. The fetch is used up
    // even when showing fails.
    const bool ready = IsInterstitialReady();
    fetched = false;
    AdvertPanel::Show(kInterstitial, ready, [this](Result result) { interstitialEnded(result); });
}

void LocalAdvertNetwork::ShowVideo(Component& owner, Listener listener)
{
    AdvertPanel::Show(kVideo, IsVideoAvailable(),
                      [owner = Ref<Component>(&owner), listener = std::move(listener)](Result result) {
                          // The owner may have gone while the panel was up; the result is then
                          // dropped.
                          if (owner)
                              listener(result);
                      });
}

void LocalMediation::ValidateIntegration()
{
    for (const std::string_view panel : {kInterstitial, kVideo, kBanner})
        TemplateRef::Load(panel);
}

void LocalMediation::LoadBanner(BannerPlace place)
{
    if (LocalPlatform::IsFailing(StandIn::Mediation))
        return;
    if (!banner) {
        banner = Instantiate(TemplateRef::Load(kBanner));
        banner->KeepAcrossScenes();
    }
    // Also brings back a banner that SetBannerVisible has hidden.
    banner->SetActive(true);
    banner->Find("Top")->SetActive(place == BannerPlace::Top);
    banner->Find("Bottom")->SetActive(place == BannerPlace::Bottom);
}

void LocalMediation::SetBannerVisible(bool visible)
{
    // Before the first LoadBanner there is nothing to switch, and the request is not remembered.
    if (banner)
        banner->SetActive(visible);
}

void LocalMediation::ShowOfferWall()
{
    AdvertPanel::Show(kVideo, IsOfferWallAvailable(), [this](Result result) {
        // The total counts the new credit: the first full view signals 1 and 1, the second 1 and
        // 2.
        if (result == Result::Completed)
            offerWallCredited(1, ++credits);
    });
}

} // namespace qv
