/*
 * Runs a two-door curtain with a logo and a text, using tweens and delayed calls. Closing brings
 * the doors in, grows the logo and loads the scene after a fixed time. Opening shrinks the logo,
 * waits for pending pictures, slides the doors away, waits again and destroys the object. The
 * doors' resting place is the shut position, so a new curtain covers the screen until something
 * moves them.
 */
#include "frontend/Dialog_Loading.h"

#include "core/CoroutineUtils.h"
#include "core/SoundManager.h"
#include "engine/render/Preload.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "state/Constant.h"

namespace qv {
namespace {

constexpr float BASE_WIDTH = 960;
constexpr float BASE_HEIGHT = 640;
constexpr float kOpenDoorX = 600;
constexpr float kDoorTime = 0.75f;
constexpr float kFlagTilt = 15;
constexpr float kFlagDelay = 1;
constexpr float kShutTime = 2.75f;
constexpr float kLogoScale = 0.7f;
constexpr float kLogoDelay = 0.5f;
constexpr float kLogoGrowTime = 1;
constexpr float kLogoShrinkTime = 0.5f;
/// However busy the machine, the doors open after this much waiting for the pictures.
constexpr auto kLongestWaitForPictures = std::chrono::seconds(20);

} // namespace

void Dialog_Loading::Describe(Schema<Dialog_Loading>& schema)
{
    schema.Required("doorLeft", &Dialog_Loading::doorLeft)
        .Required("doorRight", &Dialog_Loading::doorRight)
        .Required("flagBlue", &Dialog_Loading::flagBlue)
        .Required("flagRed", &Dialog_Loading::flagRed)
        .Required("_logo", &Dialog_Loading::_logo)
        .Required("_txtLoading", &Dialog_Loading::_txtLoading);
}

Ref<Dialog_Loading> Dialog_Loading::Create()
{
    return Instantiate<Dialog_Loading>("ui/loading");
}

void Dialog_Loading::ChangeScene(std::string sceneName)
{
    const Ref<Dialog_Loading> curtain = Create();
    // Overrides the visible logo that OnCreate set up, so that it can grow from nothing.
    curtain->PrepareLoad(1);
    curtain->DoLoadIn(std::move(sceneName));
}

void Dialog_Loading::OnCreate()
{
    FitDoors();
    PrepareLoad(0);
}

void Dialog_Loading::FitDoors()
{
    // The ratio of the screen's shape to 960 by 640: 1920 by 1080 gives about 1.19, and 3:2 gives
    // 1. The right door is mirrored by the negative sign.
    const float stretch = Screen::Width() * BASE_HEIGHT / (Screen::Height() * BASE_WIDTH);
    doorLeft->SetLocalScale({stretch, 1});
    doorRight->SetLocalScale({-stretch, 1});
}

void Dialog_Loading::PrepareLoad(int type)
{
    const float shown = type == 0 ? 1 : 0;
    _logo->SetLocalScale(Vec2(shown * kLogoScale));
    _txtLoading->SetLocalScale(Vec2(shown));
}

void Dialog_Loading::DoLoadIn(std::string sceneName, Action OnComplete)
{
    // With From, the given value is where the tween starts and the present one is where it ends:
    // the left door comes from -600 to its place. The flags start tilted and swing upright between
    // 1 and 1.75 s.
    const auto shut = [this](SceneObject& door, SceneObject& flag, float side) {
        Tweens::Rotate(*this, flag, side * kFlagTilt, kDoorTime)
            .From()
            .Delay(kFlagDelay)
            .SetEase(Ease::OutBounce)
            .Unscaled();
        return Tweens::AnchoredMoveX(*this, door, side * kOpenDoorX, kDoorTime)
            .From()
            .SetEase(Ease::InQuint)
            .Unscaled();
    };
    shut(*doorLeft, *flagBlue, -1);
    // Only one door carries the sound, so it plays once, when they meet at 0.75 s.
    shut(*doorRight, *flagRed, 1).OnComplete([] { SoundManager::Play(Constant::SFX_LOADING); });
    GrowLogo();

    // By 2.75 s the doors, the flags (1.75 s) and, at normal time scale, the logo (1.5 s) have
    // finished. Unscaled, the call also comes during a pause.
    Invoke(kShutTime, [scene = std::move(sceneName), done = std::move(OnComplete)] {
        World::Current().LoadScene(scene);
        if (done)
            done();
    }).Unscaled();
}

void Dialog_Loading::DoLoadOut(Action OnFinish)
{
    for (const Ref<SceneObject>& part : {_logo, _txtLoading})
        Tweens::Scale(*this, *part, {0, 0}, kLogoShrinkTime).Delay(kLogoDelay).SetEase(Ease::Linear);
    // The wait of 0.5 + 0.5 s matches the delay and length of the shrinking above, so the doors do
    // not start before the logo is gone.
    StartRoutine(CoroutineUtils::WaitSeconds(kLogoDelay + kLogoShrinkTime, [this, done = std::move(OnFinish)] {
        StartRoutine(WhenPicturesAreMade([this, done] { OpenDoors(done); }));
    }));
}

Routine Dialog_Loading::WhenPicturesAreMade(Action then)
{
    // What the scene shows is rasterised behind the curtain, also on a busy machine, so that nothing in it is made once
    // the curtain is gone: in a battle, once the fight is on.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForPictures;
    // The condition is tested before the first suspension, so with nothing pending the action runs
    // without waiting a step. After 20 s it runs even if pictures are still pending.
    while (ArePicturesPending() && std::chrono::steady_clock::now() < deadline)
        co_await NextStep();
    then();
}

void Dialog_Loading::LoadOutLogo()
{
    // The logo's growth is not unscaled like the doors, so it needs time to run again.
    Time::SetScale(1);
    // The closing that follows grows them.
    PrepareLoad(1);
}

void Dialog_Loading::GrowLogo()
{
    Tweens::Scale(*this, *_logo, Vec2(kLogoScale), kLogoGrowTime).Delay(kLogoDelay).SetEase(Ease::OutBack);
    Tweens::Scale(*this, *_txtLoading, {1, 1}, kLogoGrowTime).Delay(kLogoDelay).SetEase(Ease::OutBack);
}

void Dialog_Loading::OpenDoors(Action OnFinish)
{
    const auto open = [this](SceneObject& door, float side) {
        return Tweens::AnchoredMoveX(*this, door, side * kOpenDoorX, kDoorTime).SetEase(Ease::Linear).Unscaled();
    };
    open(*doorLeft, -1);
    // Also what the doors have uncovered on their way.
    open(*doorRight, 1).OnComplete([this, done = std::move(OnFinish)] {
        // The curtain object outlives the doors' movement until these pictures are made too, and
        // only then is the caller told.
        StartRoutine(WhenPicturesAreMade([this, done] {
            Object().Destroy();
            if (done)
                done();
        }));
    });
}

REGISTER_COMPONENT(Dialog_Loading);

} // namespace qv
