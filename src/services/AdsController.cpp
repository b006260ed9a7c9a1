/*
 * Starts IronManager on creation and signs the player in on start, while its static methods pass
 * advert requests to the platform's second network.
 */
#include "services/AdsController.h"

#include "engine/base/Log.h"
#include "engine/scene/Schema.h"
#include "platform/Platform.h"
#include "services/IronManager.h"

namespace qv {

REGISTER_COMPONENT(AdsController);

void AdsController::RequestInterstitial()
{
    Platform::Current().secondNetwork.FetchInterstitial();
}

void AdsController::ShowAdFull()
{
    Platform::Current().secondNetwork.ShowInterstitial();
    RequestInterstitial();
}

void AdsController::LoadUnityAds()
{
    Platform::Current().secondNetwork.FetchVideo();
}

void AdsController::OnCreate()
{
    Log::Debug("在这里初始化广告");
    IronManager::Instance()->Init();
}

void AdsController::OnStart()
{
    // A later copy removes itself before it can sign in again. Its OnCreate does no harm, as Init
    // works only once.
    if (singleton) {
        Object().Destroy();
        return;
    }
    singleton = this;
    Object().KeepAcrossScenes();
    Platform::Current().gameService.Authenticate(*this, [](const std::optional<GameService::Player>&) {});
}

} // namespace qv
