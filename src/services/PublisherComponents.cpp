#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "services/IronManager.h"

namespace qv {
namespace {

/// Tells the advert manager when the application pauses and resumes.
class ADIronHeper : public Component {
public:
    void OnApplicationPause(bool paused) override { IronManager::onApplicationPause(paused); }
};

/// Lets buttons try out each kind of advert.
class Main final : public ADIronHeper {
public:
    static void Describe(Schema<Main>& schema)
    {
        schema.Operation("showChaping", &Main::showChaping)
            .Operation("OpenReview", &Main::OpenReview)
            .Operation("showVideo", &Main::showVideo)
            .Operation("showBanner", &Main::showBanner)
            .Operation("showOffer", &Main::showOffer);
    }

    void OnCreate() override { IronManager::Instance()->Init(); }

    void showChaping() { IronManager::Instance()->showChaping(); }
    void OpenReview() { IronManager::Instance()->OpenReview(); }
    void showVideo() { IronManager::Instance()->showVideo({}); }
    void showBanner() { IronManager::showBanner(IronManager::Banner_TOP); }
    void showOffer() { IronManager::Instance()->showOffer({}); }
};

/// The place for a picture that promotes another game. There is none, so it hides.
class GifPlayer final : public Component {
public:
    void OnStart() override
    {
        GetComponent<Image>()->SetEnabled(false);
        Object().SetActive(false);
    }
};

} // namespace

REGISTER_COMPONENT(ADIronHeper);
REGISTER_COMPONENT(Main);
REGISTER_COMPONENT(GifPlayer);

} // namespace qv
