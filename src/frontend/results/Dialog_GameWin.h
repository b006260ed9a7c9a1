#pragma once

#include "frontend/results/Dialog_GameEnded.h"

#include <array>

namespace qv {

class Button;

/// The window of a won battle. Its clip calls SetStar, which records the win, and then AnimationEnded.
class Dialog_GameWin final : public Dialog_GameEnded {
public:
    static void Describe(Schema<Dialog_GameWin>& schema);

    /// Opens the next stage, and grants the star of the mode played unless it was won before.
    void SetStar();
    void AnimationEnded();
    /// Deals the reward cards, on the stages that have them.
    void ShowDialogReward();

    void OnEnable() override { CheckAds(false); }
    void OnStart() override;

private:
    Ref<SceneObject> dialogReward;
    std::array<Ref<SceneObject>, 3> stars;
    /// The places of the second and third star, which the early stages do not have.
    Ref<SceneObject> laterSockets;
    Ref<Button> btnBack;
};

} // namespace qv
