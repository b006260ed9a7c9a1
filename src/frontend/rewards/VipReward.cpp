/*
 * Pays the VIP gifts straight into the progress and shows them all in one popup. Diamonds for the
 * card and gifts for the level are independent: level 0 with a paying card gets the diamonds
 * alone.
 */
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/rewards/Dialog_View.h"
#include "frontend/rewards/Reward.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

struct VipGifts {
    static void Describe(Schema<VipGifts>& schema)
    {
        schema.Required("cardDiamonds", &VipGifts::cardDiamonds).Required("levels", &VipGifts::levels);
    }

    int cardDiamonds = 0;
    /// From VIP level 1.
    std::vector<std::vector<Reward>> levels;
};

} // namespace

void SceneWidget::VIPReward(bool isCard)
{
    const int level = GameStatic::Vip;
    const bool cardPays = isCard && GameStatic::vipExpire > 0;
    if (level < 1 && !cardPays)
        return;

    const Asset<VipGifts> gifts = Asset<VipGifts>::Load("data/vip-gifts");
    std::vector<GameStruct::CardRerward> cards;
    if (cardPays)
        cards.emplace_back(Reward{RewardKind::Diamond, gifts->cardDiamonds}.Grant()).name =
            Localization::Get("rewardVipCard");
    // Level 3 reads `levels[2]`; a level beyond the list adds no gifts.
    if (level >= 1 && level <= std::ssize(gifts->levels)) {
        // Only kind and amount come from the data; the record is drawn anew for each gift.
        for (const Reward& gift : gifts->levels[level - 1])
            cards.push_back(Reward::ForAnyRecord(gift.kind, gift.amount).Grant());
    }
    Dialog_View::Show(cards);
}

} // namespace qv
