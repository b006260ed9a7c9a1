/*
 * Hides the content of the end-of-battle window while a reward or mission window is open over it,
 * leads back to the map, and spaces out adverts by counting results. The lost-battle window built
 * on it also counts the loss, except in PVP. CheckAds advances a counter shared through GameStatic
 * and saves, so each enabling of a window that calls it counts as one result.
 */
#include "frontend/results/Dialog_GameEnded.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "missions/Dialog_Mission.h"
#include "services/IronManager.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kFirstStageWithAdverts = 5;
constexpr float kStarGrowTime = 0.25f;

/// The window of a lost battle.
class Dialog_GameOver final : public Dialog_GameEnded {
public:
    void OnEnable() override { CheckAds(GameStatic::isPVPMode); }

    void OnStart() override
    {
        if (GameStatic::isPVPMode)
            return;
        // Saved at once, as a win is: a game killed while this window shows still counts the loss.
        ++GameStatic::TrackingLosed;
        DataManager::SaveGame();
    }
};

} // namespace

void Dialog_GameEnded::Describe(Schema<Dialog_GameEnded>& schema)
{
    schema.Required("root", &Dialog_GameEnded::root).Operation("OnClickBackMap", &Dialog_GameEnded::OnClickBackMap);
}

void Dialog_GameEnded::OnLateUpdate()
{
    const auto isOpen = [](const auto& window) { return window->IsLive(); };
    const World& world = World::Current();
    const bool covered = std::ranges::any_of(world.FindAll<SlidingDialog>(), isOpen) ||
                         std::ranges::any_of(world.FindAll<Dialog_Mission>(), isOpen);
    // Equal flags mean that the root is in the wrong state, so SetActive is called only when
    // something has changed.
    if (covered == root->IsActiveSelf())
        root->SetActive(!covered);
}

void Dialog_GameEnded::OnClickBackMap()
{
    Dialog_Loading::ChangeScene("map");
}

void Dialog_GameEnded::CheckAds(bool always)
{
    // Tested before the increment below, so counter values 0, 2 and 4 are due while 1, 3 and 5 are
    // not. Results on early stages and in PVP advance the counter too.
    const bool due =
        GameStatic::curStageNum >= kFirstStageWithAdverts && GameStatic::vipExpire <= 0 && GameStatic::coutAds % 2 == 0;
    if (due || always)
        IronManager::Instance()->showChaping();
    ++GameStatic::coutAds;
    DataManager::SaveGame();
}

void Dialog_GameEnded::ShowStars(std::span<const Ref<SceneObject>> stars, int count)
{
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetActive(i < count);
        Tweens::Scale(*this, *stars[i], {0, 0}, kStarGrowTime).From().SetEase(Ease::Linear);
    }
}

REGISTER_COMPONENT(Dialog_GameEnded);
REGISTER_COMPONENT(Dialog_GameOver);

} // namespace qv
