/*
 * Sells battle items for diamonds and raises the VIP level against a separate counter,
 * GameStatic::diamondIAPCount; a second, smaller dialog shows how long the VIP card lasts. The
 * click handlers change the shared state in GameStatic first and then fill the texts from it
 * again. Item texts are filled whenever the shop is enabled, while the VIP page is filled when its
 * tab is chosen and after a press of its upgrade button.
 */
#include "collection/DialogParts.h"
#include "collection/Upgrades.h"
#include "core/Utils.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/rewards/Reward.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Sells the battle items for diamonds and, on its second tab, raises the VIP level. It does not save, and its texts
/// follow the system's language.
class Dialog_Shop final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Shop>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("tabs", &Dialog_Shop::tabs)
            .Required("txt_items", &Dialog_Shop::txt_items)
            .Required("txt_itemdes", &Dialog_Shop::txt_itemdes)
            .Required("txt_vip_level", &Dialog_Shop::txt_vip_level)
            .Required("txt_vip_progress", &Dialog_Shop::txt_vip_progress)
            .Required("txt_vip_condition", &Dialog_Shop::txt_vip_condition)
            .Required("txt_vip_detail", &Dialog_Shop::txt_vip_detail)
            .Required("vipRewards", &Dialog_Shop::vipRewards)
            .Required("img_vip_filled", &Dialog_Shop::img_vip_filled)
            .Required("btn_upgrade_vip", &Dialog_Shop::btn_upgrade_vip)
            .Required("_itemCost", &Dialog_Shop::_itemCost)
            .Required("_vipCost", &Dialog_Shop::_vipCost)
            .Operation("OnClickSelectTab", &Dialog_Shop::OnClickSelectTab)
            .Operation("OnClickBuyItem", &Dialog_Shop::OnClickBuyItem)
            .Operation("OnClickUpgradeVIP", &Dialog_Shop::OnClickUpgradeVIP)
            .Operation("OnClickExit", &Dialog_Shop::OnClickClose);
    }

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        // The shop starts on the items, so the VIP page can wait until OnClickSelectTab fills it.
        tabs.Show(0);
        SettxtItem();
        // Quantities are read anew each time, as the bag may have changed since the shop was last
        // shown.
        UpdateItemNum();
    }

private:
    // One index from 0 to 5 stands for the same item in the prices, the bag, both text arrays and
    // the "shopItemDes" keys.
    static constexpr size_t kItemCount = 6;
    static constexpr int kVipTab = 1;

    void OnClickSelectTab(int idx)
    {
        PlayChoiceClick();
        tabs.Show(idx);
        // The page is filled on each visit, so it shows the counter and the level as they are now.
        if (idx == kVipTab)
            SetVipDetail();
    }

    void OnClickBuyItem(int idx)
    {
        // The price is looked up before anything is paid, so an index out of range throws without
        // taking diamonds. Only a successful payment grants the item, one piece at a time.
        if (Upgrades::SpendDiamonds(_itemCost.at(idx)))
            Reward{RewardKind::MapItem, 1, idx}.Grant();
        else
            Utils::ShowToast(SystemText("tooFewDiamonds"), Upgrades::kShortToast);
        UpdateItemNum();
    }

    void OnClickUpgradeVIP()
    {
        // The present level picks the price, so it must be read before the level rises: going from
        // 2 to 3 costs entry 2. There is no entry for kMaxVip, where at() would throw;
        // SetVipDetail hides the button at that level.
        if (Upgrades::Spend(GameStatic::diamondIAPCount, _vipCost.at(GameStatic::Vip))) {
            ++GameStatic::Vip;
            SceneWidget::VIPReward(false);
            DataManager::SaveDayVIP(WallClock::Now());
        }
        // Needed after a success because the next level has its own price, reward text and button
        // state.
        SetVipDetail();
    }

    void SettxtItem()
    {
        for (size_t idx = 0; idx < kItemCount; ++idx)
            txt_itemdes[idx]->SetText(SystemText(fmt::format("shopItemDes{}", idx)));
    }

    void UpdateItemNum()
    {
        for (size_t idx = 0; idx < kItemCount; ++idx)
            txt_items[idx]->SetText(GameText("shopQuantity", GameStatic::ItemBagPrefs.at(idx).m_quantity));
    }

    // At level 1 with a cost of 200 and a counter of 50, the text reads "50 / 200", the bar is a
    // quarter full, and the condition gets level 2 and the missing 150.
    void SetVipDetail()
    {
        const int level = GameStatic::Vip;
        const bool canRise = level < kMaxVip;
        txt_vip_level->SetNumber(level);
        txt_vip_progress->Object().SetActive(canRise);
        btn_upgrade_vip->SetActive(canRise);
        if (canRise) {
            const int count = GameStatic::diamondIAPCount;
            const int cost = _vipCost.at(level);
            txt_vip_progress->SetText(fmt::format("{} / {}", count, cost));
            // The casts keep the division from being cut to a whole number, which would leave the
            // bar empty until the cost is reached. The clamp holds it at full when the counter
            // exceeds the cost.
            img_vip_filled->fillAmount = Clamp(static_cast<float>(count) / static_cast<float>(cost), 0.0f, 1.0f);
            txt_vip_condition->SetText(SystemText(count >= cost ? "vipReady" : "vipShort", level + 1, cost - count));
            // The counter grows only with purchases, which this game has none of: short of the cost it never acts.
            btn_upgrade_vip->GetComponent<Button>()->interactable = count >= cost;
        } else {
            // With no next level there is no price to measure against, so the bar is simply full.
            img_vip_filled->fillAmount = 1;
            txt_vip_condition->SetText(SystemText("vipHighest"));
        }
        // Level 0 has no reward, so its panel is hidden and its text emptied. Level 3 joins the
        // daily line with the text under "vipRewards3".
        vipRewards->SetActive(level > 0);
        txt_vip_detail->SetText(level > 0 ? SystemText("vipDailyReward", level) + "\n" +
                                                SystemText(fmt::format("vipRewards{}", level))
                                          : "");
    }

    Tabs tabs;
    std::array<Ref<Text>, kItemCount> txt_items;
    std::array<Ref<Text>, kItemCount> txt_itemdes;
    Ref<Text> txt_vip_level;
    Ref<Text> txt_vip_progress;
    Ref<Text> txt_vip_condition;
    Ref<Text> txt_vip_detail;
    /// Holds txt_vip_detail.
    Ref<SceneObject> vipRewards;
    Ref<Image> img_vip_filled;
    Ref<SceneObject> btn_upgrade_vip;
    // Prices in diamonds, one for each item index.
    std::array<int, kItemCount> _itemCost{};
    /// What leaving each VIP level takes from the counter.
    std::array<int, kMaxVip> _vipCost{};
};

/// Shows how long the VIP card still runs.
class Dialog_VipCard final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_VipCard>& schema)
    {
        schema.Base<SlidingDialog>().Required("vipExpire", &Dialog_VipCard::vipExpire);
    }

    Dialog_VipCard() : SlidingDialog({.dimming = true, .slideOut = true}) {}

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        // The text is set once each time the dialog is enabled, so it does not count down while
        // the dialog stays open.
        vipExpire->SetText(GameText("vipExpiresIn", GameStatic::vipExpire));
    }

private:
    Ref<Text> vipExpire;
};

} // namespace

REGISTER_COMPONENT(Dialog_Shop);
REGISTER_COMPONENT(Dialog_VipCard);

} // namespace qv
