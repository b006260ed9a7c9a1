/*
 * Builds a row for each achievement when the dialog opens and destroys the rows when it closes.
 * Fill brings the saved flags up to date, sorts the entries and creates the rows from a template;
 * a row keeps a pointer to its entry and reads progress and flags through it. A claim starts at
 * the row's button, which pays the prize, shows it and announces the change by event.
 * OnNofiticationAchievement needs no open dialog, as it works on the tables alone.
 */
#include "collection/achievements/Dialog_Achievement.h"

#include "collection/achievements/Achievements.h"
#include "core/EventManager.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/rewards/Dialog_View.h"

#include <fmt/format.h>

namespace qv {

/// One row of either list.
class AchievementItem final : public Component {
public:
    static void Describe(Schema<AchievementItem>& schema)
    {
        schema.Required("img_icon_achievement", &AchievementItem::img_icon_achievement)
            .Required("txt_name_achievement", &AchievementItem::txt_name_achievement)
            .Required("txt_desc_achievement", &AchievementItem::txt_desc_achievement)
            .Required("img_icon_reward", &AchievementItem::img_icon_reward)
            .Required("txt_num_reward", &AchievementItem::txt_num_reward)
            .Required("img_progress_reward", &AchievementItem::img_progress_reward)
            .Required("txt_progress_reward", &AchievementItem::txt_progress_reward)
            .Required("img_button", &AchievementItem::img_button)
            .Required("txt_button", &AchievementItem::txt_button)
            .Required("btnDisableSprite", &AchievementItem::btnDisableSprite)
            .Required("btnEnableSprite", &AchievementItem::btnEnableSprite)
            .Operation("OnClickEarnAchievement", &AchievementItem::OnClickEarnAchievement);
    }

    void SetAchievementInfo(const BaseAchievement& entry)
    {
        // Has to be set before ShowProgress, which reads through it. The entry is not copied, so
        // it must outlive the row, as the static tables do.
        _achievement = &entry;
        const Reward prize = entry.Prize();

        img_icon_achievement->sprite = entry.Icon();
        txt_name_achievement->SetKey(entry.TitleKey());
        txt_desc_achievement->SetText(Localization::Format(entry.DescriptionKey(), std::to_string(entry.Threshold())));
        ShowOnly(*img_icon_reward, prize.Card().sceneObject);
        txt_num_reward->SetText(fmt::format("x{}", prize.amount));
        ShowProgress();
    }

    void ShowProgress()
    {
        txt_progress_reward->SetText(_achievement->ProgressText());
        // Progress passes 1 once the counter exceeds the threshold, so the bar is held at full.
        img_progress_reward->fillAmount = Clamp(_achievement->Progress(), 0.0f, 1.0f);
        SetButton();
    }

private:
    void SetButton()
    {
        img_button->sprite = _achievement->IsClaimable() ? btnEnableSprite : btnDisableSprite;
        // A goal not yet reached has the same caption as a claimable one; on the button only the
        // sprite tells them apart.
        txt_button->SetKey(_achievement->Locked() && _achievement->Earned() ? "achievementReceived"
                                                                            : "achievementReceive");
    }

    void OnClickEarnAchievement()
    {
        if (_achievement->IsDaily())
            PlayClick();
        // Reward pays without checking, so this test is what stops a second click from paying
        // again.
        if (!_achievement->IsClaimable())
            return;
        _achievement->Reward();
        // The last daily achievement is for claiming all the others.
        if (_achievement->IsDaily())
            DailyAchievements::GetDailyAchievements().back().Update();
        GuiUnlockAchievement();
        // The flags have changed by now. OnUpdate does not refresh main rows, so the button must
        // be redrawn here.
        SetButton();
        EventManager::TriggerEvent(EventID::Notification::Achievement);
    }

    void GuiUnlockAchievement() const
    {
        GameStruct::CardRerward card = _achievement->Prize().Card();
        card.name.clear();
        Dialog_View::Show(card);
    }

    Ref<Image> img_icon_achievement;
    Ref<Text> txt_name_achievement;
    Ref<Text> txt_desc_achievement;
    Ref<SceneObject> img_icon_reward;
    Ref<Text> txt_num_reward;
    Ref<Image> img_progress_reward;
    Ref<Text> txt_progress_reward;
    Ref<Image> img_button;
    Ref<Text> txt_button;
    SpriteRef btnDisableSprite;
    SpriteRef btnEnableSprite;

    const BaseAchievement* _achievement = nullptr;
};

REGISTER_COMPONENT(AchievementItem);
REGISTER_COMPONENT(Dialog_Achievement);

void Dialog_Achievement::Describe(Schema<Dialog_Achievement>& schema)
{
    schema.Base<SlidingDialog>()
        .Required("tabs", &Dialog_Achievement::tabs)
        .Required("scroll", &Dialog_Achievement::scroll)
        .Required("scrollDaily", &Dialog_Achievement::scrollDaily)
        .Required("achievementPrefab", &Dialog_Achievement::achievementPrefab)
        .Operation("ClickMissionMain", &Dialog_Achievement::ClickMissionMain)
        .Operation("ClickMissionDaily", &Dialog_Achievement::ClickMissionDaily);
}

bool Dialog_Achievement::OnNofiticationAchievement()
{
    const auto isWaiting = [](const BaseAchievement& entry) {
        entry.Update();
        return entry.IsClaimable();
    };
    // The search stops at the first claimable entry, so entries after it are not updated by this
    // call, and the daily table is looked at only when no main goal is waiting.
    return std::ranges::any_of(Achievements::GetAchievements(), isWaiting) ||
           std::ranges::any_of(DailyAchievements::GetDailyAchievements(), isWaiting);
}

void Dialog_Achievement::OnEnable()
{
    SlidingDialog::OnEnable();
    listItems = Fill(*scroll, Achievements::GetAchievements());
    listDailyItems = Fill(*scrollDaily, DailyAchievements::GetDailyAchievements());
}

void Dialog_Achievement::OnDisable()
{
    for (Rows* rows : {&listItems, &listDailyItems}) {
        // The list is emptied before its rows are destroyed, so it does not keep references to
        // them. A reference that is already empty is skipped.
        for (const Ref<AchievementItem>& row : std::exchange(*rows, {})) {
            if (row)
                row->Object().Destroy();
        }
    }
}

/// Only the daily rows follow their counters while the dialog is open.
void Dialog_Achievement::OnUpdate()
{
    // Updated before the rows are redrawn, because their buttons depend on the reached flag that
    // Update sets.
    for (const BaseAchievement& entry : DailyAchievements::GetDailyAchievements())
        entry.Update();
    for (const Ref<AchievementItem>& row : listDailyItems)
        row->ShowProgress();
}

void Dialog_Achievement::ClickMissionMain()
{
    PlayClick();
    tabs.Show(0);
}

void Dialog_Achievement::ClickMissionDaily()
{
    PlayClick();
    tabs.Show(1);
}

Dialog_Achievement::Rows Dialog_Achievement::Fill(ScrollView& list, std::span<const BaseAchievement> table) const
{
    // Sorting pointers leaves the table itself in the order of its ids, which taking the last
    // daily goal with back() relies on.
    std::vector<const BaseAchievement*> order;
    for (const BaseAchievement& entry : table) {
        entry.Update();
        order.push_back(&entry);
    }
    // The negated progress puts the largest first, and at equal progress the unclaimed come before
    // the claimed, as false sorts before true. Progress is not capped here: 300 of 100 gives -3
    // and precedes 150 of 100 with -1.5, even if the former is claimed. Full ties keep the table's
    // order.
    std::ranges::stable_sort(
        order, {}, [](const BaseAchievement* entry) { return std::pair(-entry->Progress(), entry->Earned()); });

    Rows rows;
    for (const BaseAchievement* entry : order) {
        rows.push_back(Instantiate(achievementPrefab, list.ContentObject())->GetComponent<AchievementItem>());
        rows.back()->SetAchievementInfo(*entry);
    }
    list.SetProgress(0);
    return rows;
}

} // namespace qv
