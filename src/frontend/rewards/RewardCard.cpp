/*
 * Drives one reward card: Deal fills it and shows its face, TurnDown hides the prize, and Take
 * pays the reward out. Take needs a card that was dealt, and grants again on each call, so the
 * caller decides how often it runs.
 */
#include "frontend/rewards/RewardCard.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

void RewardCard::Describe(Schema<RewardCard>& schema)
{
    schema.Required("prize", &RewardCard::prize)
        .Required("iconPlace", &RewardCard::iconPlace)
        .Required("txtReward", &RewardCard::txtReward)
        .Required("cardBack", &RewardCard::cardBack)
        .Required("watchVideoAds", &RewardCard::watchVideoAds)
        .Required("watchVideoCard", &RewardCard::watchVideoCard);
}

void RewardCard::OnLoad()
{
    // Kept before an offer can replace the sprite, so that withdrawing the offer can put it back.
    plainBack = cardBack->sprite;
}

void RewardCard::Deal(const Reward& dealt)
{
    reward = dealt;
    // A card can be dealt again, and the old icon would otherwise stay under the new one.
    if (icon)
        icon->Destroy();
    icon = Instantiate(reward.Card().sceneObject, iconPlace);
    txtReward->SetText("x" + std::to_string(reward.amount));
    ShowPrize();
}

void RewardCard::TurnDown()
{
    prize->SetActive(false);
    GetComponent<Animator>()->SetTrigger("close");
}

GameStruct::CardRerward RewardCard::Take()
{
    GetComponent<Animator>()->SetTrigger("open");
    return reward.Grant();
}

void RewardCard::SetClickable(bool clickable)
{
    GetComponent<Button>()->interactable = clickable;
}

void RewardCard::SetVideoOffer(bool offered)
{
    watchVideoAds->SetActive(offered);
    cardBack->sprite = offered ? watchVideoCard : plainBack;
}

REGISTER_COMPONENT(RewardCard);

} // namespace qv
