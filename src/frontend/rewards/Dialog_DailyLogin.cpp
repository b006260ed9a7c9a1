/*
 * Shows the login calendar and pays one cell per claim. When the dialog is enabled it loads the
 * calendar, decides whether a claim is due, and fills the cells from the configured days and the
 * claim marks in GameStatic. A click pays the next day, records the claim, saves and closes the
 * dialog. The amount shown and the amount paid both come from CalendarDay::Payment, so they follow
 * the same VIP rule.
 */
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/rewards/Dialog_View.h"
#include "frontend/rewards/LoginCalendar.h"
#include "frontend/rewards/Reward.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

struct CalendarDay {
    static void Describe(Schema<CalendarDay>& schema)
    {
        schema.Required("reward", &CalendarDay::reward)
            .Field("vip", &CalendarDay::vip)
            .Field("vipKind", &CalendarDay::vipKind);
    }

    /// At the player's present VIP level.
    Reward Payment() const
    {
        // With a reward of 10 and vip 2, a player at VIP 1 gets 10 and one at VIP 2 gets 20, in
        // vipKind if that is set and otherwise in the reward's own kind.
        if (vip == 0 || GameStatic::Vip < vip)
            return reward;
        return {vipKind.value_or(reward.kind), reward.amount * 2, reward.record};
    }

    Reward reward;
    /// The VIP level from which the day pays double; 0 for none.
    int vip = 0;
    // Replaces the kind of the reward only when the VIP level is reached; left empty, the kind
    // stays the same.
    std::optional<RewardKind> vipKind;
};

/// A cell of the calendar.
class DayItem final : public Component {
public:
    static void Describe(Schema<DayItem>& schema)
    {
        schema.Required("idx", &DayItem::idx)
            .Required("bgItem", &DayItem::bgItem)
            .Required("normalSprite", &DayItem::normalSprite)
            .Required("pressSprite", &DayItem::pressSprite)
            .Required("icoChecked", &DayItem::icoChecked)
            .Required("icoMask", &DayItem::icoMask)
            .Required("iconPlace", &DayItem::iconPlace)
            .Required("txtDay", &DayItem::txtDay)
            .Required("txtAmount", &DayItem::txtAmount)
            .Required("txtVip", &DayItem::txtVip);
    }

    void SetAward(const CalendarDay& day)
    {
        const GameStruct::CardRerward card = day.Payment().Card();
        // The cells are filled again each time the dialog is enabled, so the icon of the last time
        // has to go first or the two would pile up.
        if (objAward)
            objAward->Destroy();
        objAward = Instantiate(card.sceneObject, iconPlace);
        txtDay->SetText(Localization::Format("calendarDay", std::to_string(idx + 1)));
        txtAmount->SetNumber(card.num);
        txtVip->SetText(day.vip > 0 ? Localization::Format("calendarVip", std::to_string(day.vip)) : "");
    }

    void SetInfo(bool claimed)
    {
        icoChecked->SetActive(claimed);
        icoMask->SetActive(claimed);
    }

    // `today` counts from 0 and is compared with the idx set in the scene, so idx must equal the
    // cell's place in dayItems; otherwise the wrong cell is highlighted.
    void SetTotay(int today) { bgItem->sprite = today == idx ? pressSprite : normalSprite; }

private:
    int idx = 0;
    Ref<Image> bgItem;
    SpriteRef normalSprite;
    SpriteRef pressSprite;
    Ref<SceneObject> icoChecked;
    Ref<SceneObject> icoMask;
    Ref<SceneObject> iconPlace;
    Ref<Text> txtDay;
    Ref<Text> txtAmount;
    Ref<Text> txtVip;

    Ref<SceneObject> objAward;
};

/// The calendar of daily rewards: one claim a day, each paying the next of its cells.
class Dialog_DailyLogin final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_DailyLogin>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("days", &Dialog_DailyLogin::days)
            .Required("dayItems", &Dialog_DailyLogin::dayItems)
            .Required("claimLabel", &Dialog_DailyLogin::claimLabel)
            .Field("UseOnlineTime", &Dialog_DailyLogin::UseOnlineTime)
            .Operation("OnClickGetGift", &Dialog_DailyLogin::OnClickGetGift);
    }

    Dialog_DailyLogin() : SlidingDialog({.dimming = true, .slideOut = true}) {}

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        calendar.Load();
        // _canGetGift stays false on this path, so a click on the button only saves the calendar
        // and closes the dialog.
        if (UseOnlineTime)
            return;
        _canGetGift = calendar.CanClaim(WallClock::Now());
        claimLabel->SetKey(_canGetGift ? "calendarClaim" : "calendarTomorrow");
        // With nothing left to claim, the cell before the next one is marked: a NextDay() of 4
        // marks cell 3, and 0 stays at 0.
        const int today = _canGetGift ? calendar.NextDay() : std::max(calendar.NextDay() - 1, 0);
        for (int day = 0; day < LoginCalendar::kDayCount; ++day) {
            DayItem& cell = *dayItems.at(day);
            cell.SetAward(days.at(day));
            cell.SetTotay(today);
            cell.SetInfo(GameStatic::DailyLogin.at(day) != 0);
        }
    }

private:
    void OnClickGetGift()
    {
        PlayClick();
        // The flag is cleared before anything is paid, so a second click while the dialog slides
        // out pays nothing. GetAward comes before Claim because it still needs NextDay() to name
        // the cell being paid.
        if (std::exchange(_canGetGift, false)) {
            GetAward();
            calendar.Claim(WallClock::Now());
            // Together with the date that says it has been paid.
            DataManager::SaveGame();
        }
        calendar.Save();
        CloseDialog();
    }

    void GetAward()
    {
        const int day = calendar.NextDay();
        dayItems.at(day)->SetInfo(true);
        // Grant runs while the array is built, so the reward is paid even if its view has to wait
        // behind another popup.
        Dialog_View::Show(std::array{days.at(day).Payment().Grant()});
    }

    // Parallel to dayItems: entry i is the reward shown and paid by cell i.
    std::array<CalendarDay, LoginCalendar::kDayCount> days;
    std::array<Ref<DayItem>, LoginCalendar::kDayCount> dayItems;
    Ref<Text> claimLabel;
    /// The calendar knows only the device's date; with this set it marks and pays nothing.
    bool UseOnlineTime = false;

    LoginCalendar calendar;
    bool _canGetGift = false;
};

} // namespace

REGISTER_COMPONENT(DayItem);
REGISTER_COMPONENT(Dialog_DailyLogin);

} // namespace qv
