#pragma once

#include "engine/render/SpriteRef.h"
#include "frontend/rewards/Reward.h"

namespace qv {

class Image;
class Text;

/// One of the cards after a victory. Its object also carries its button, and the animator that turns it over.
class RewardCard final : public Component {
public:
    static void Describe(Schema<RewardCard>& schema);

    /// Shows the reward face up.
    void Deal(const Reward& dealt);
    void TurnDown();
    /// Grants the reward and turns the card up; its picture stays hidden until ShowPrize.
    GameStruct::CardRerward Take();
    void ShowPrize() { prize->SetActive(true); }

    void SetClickable(bool clickable);
    /// Whether its back asks the player to watch a video.
    void SetVideoOffer(bool offered);

    void OnLoad() override;

private:
    Ref<SceneObject> prize;
    Ref<SceneObject> iconPlace;
    Ref<Text> txtReward;
    Ref<Image> cardBack;
    Ref<SceneObject> watchVideoAds;
    SpriteRef watchVideoCard;

    SpriteRef plainBack;
    Reward reward;
    Ref<SceneObject> icon;
};

} // namespace qv
