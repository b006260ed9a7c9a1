/*
 * Shows the stars of a won battle and holds the player until the animation is over. Each time the
 * window is enabled it calls for an ad and saves the game; the back button is locked at the start,
 * and only AnimationEnded unlocks it.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "frontend/results/Dialog_GameEnded.h"
#include "services/AdsController.h"
#include "state/DataManager.h"

namespace qv {
namespace {

/// The window of a won arena battle. Its clip calls SetStar, and then AnimationEnded.
class DialogWinPVP final : public Dialog_GameEnded {
public:
    // The operation SetStar is bound to ThreeStar, so a clip that calls it shows three stars;
    // renaming an operation here would break the clips that call it.
    static void Describe(Schema<DialogWinPVP>& schema)
    {
        schema.Base<Dialog_GameEnded>()
            .Required("stars", &DialogWinPVP::stars)
            .Required("btnBack", &DialogWinPVP::btnBack)
            .Operation("SetStar", &DialogWinPVP::ThreeStar)
            .Operation("TwoStar", &DialogWinPVP::TwoStar)
            .Operation("OneStar", &DialogWinPVP::OneStar)
            .Operation("AnimationEnded", &DialogWinPVP::AnimationEnded);
    }

    void OnEnable() override
    {
        AdsController::ShowAdFull();
        DataManager::SaveGame();
    }

    void OnStart() override { btnBack->interactable = false; }

private:
    void ThreeStar() { ShowStars(stars, 3); }
    void TwoStar() { ShowStars(stars, 2); }
    void OneStar() { ShowStars(stars, 1); }
    void AnimationEnded() { btnBack->interactable = true; }

    std::array<Ref<SceneObject>, 3> stars;
    Ref<Button> btnBack;
};

} // namespace

REGISTER_COMPONENT(DialogWinPVP);

} // namespace qv
