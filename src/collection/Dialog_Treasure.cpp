#include "collection/Chests.h"
#include "collection/DialogParts.h"
#include "collection/Upgrades.h"
#include "core/CoroutineUtils.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/rewards/Dialog_View.h"
#include "state/DataManager.h"

#include <cmath>

#include <fmt/format.h>

namespace qv {
namespace {

std::string PriceTag(const Chest& chest)
{
    return fmt::format("(diamond){}", chest.price);
}

/// The wait for a chest's next free opening, with the countdown and the button that show it. The time of the last free
/// opening is in the preference store, so the wait goes on while the game is closed.
class ChestTimer {
public:
    static void Describe(Schema<ChestTimer>& schema)
    {
        schema.Required("txtTime", &ChestTimer::txtTime)
            .Required("txtButton", &ChestTimer::txtButton)
            .Required("button", &ChestTimer::button);
    }

    ChestTimer(const Chest& waitedFor, const char* storedAs) : chest(&waitedFor), key(storedAs) {}

    const Chest& GetChest() const { return *chest; }
    const SceneObject& Button() const { return *button; }
    bool IsFree() const { return _isFree; }

    /// Asks its price, without a countdown.
    void ResetTime()
    {
        _isFree = false;
        _isReady = false;
        txtButton->SetText(PriceTag(*chest));
    }

    /// A stored time that is missing or unreadable makes it free; one in the future stops the countdown.
    void Measure()
    {
        const DateTime lastOpened = DateTime::Parse(Preferences::GetString(key)).value_or(DateTime());
        Start(WallClock::Since(lastOpened).count());
    }

    /// After a free opening the whole wait is to come. The stored time leaves out the fraction of its second, which a
    /// later measurement counts as waited.
    void Restart()
    {
        Preferences::SetString(key, WallClock::Now().ToText());
        Start(0);
    }

    /// The first step after a start shows the whole wait: that step had begun before the start.
    void CountDown(double seconds)
    {
        if (!_isReady || std::exchange(justStarted, false))
            return;
        maxTime -= seconds;
        SetTimeToText();
    }

    void MakeFree()
    {
        _isFree = true;
        _isReady = false;
        txtTime->Object().SetActive(false);
        txtButton->SetKey("chestFree");
    }

private:
    void Start(double waited)
    {
        ResetTime();
        txtTime->Object().SetActive(true);
        _isReady = waited >= 0;
        _diffTime = waited;
        maxTime = chest->freeEvery;
        justStarted = true;
        if (_isReady)
            SetTimeToText();
    }

    /// The wait is taken to whole seconds before the time waited, with its fraction, is taken off: the last second
    /// shows as "00:00" until the wait falls below it.
    void SetTimeToText()
    {
        const double left = std::trunc(maxTime) - _diffTime;
        if (left <= 0) {
            MakeFree();
            return;
        }
        const std::chrono::hh_mm_ss parts(TimeSpan(static_cast<int64_t>(left)));
        std::string text = fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
        if (TimeSpan(chest->freeEvery) >= std::chrono::hours(1))
            text = fmt::format("{:02}:{}", parts.hours().count(), text);
        txtTime->SetText(text);
    }

    const Chest* chest;
    const char* key;
    Ref<Text> txtTime;
    Ref<Text> txtButton;
    Ref<SceneObject> button;

    /// The seconds waited for at the start, as measured.
    double _diffTime = 0;
    /// The full wait, less the steps since the start. A float would lose whole seconds a minute from a wait of many
    /// hours.
    double maxTime = 0;
    bool justStarted = false;
    /// The countdown runs.
    bool _isReady = false;
    bool _isFree = false;
};

/// Turns diamonds, or waiting, into reward cards.
class Dialog_Treasure final : public SlidingDialog, public ITreasureTutorial {
public:
    static void Describe(Schema<Dialog_Treasure>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("silver", &Dialog_Treasure::silver)
            .Required("gold", &Dialog_Treasure::gold)
            .Required("txtBigPrice", &Dialog_Treasure::txtBigPrice)
            .Required("tfCloseButton", &Dialog_Treasure::tfCloseButton)
            .Operation("OnClickTreasure1", &Dialog_Treasure::OnClickTreasure1)
            .Operation("OnClickTreasure2", &Dialog_Treasure::OnClickTreasure2)
            .Operation("OnClickTreasure3", &Dialog_Treasure::OnClickTreasure3);
    }

    Dialog_Treasure() : SlidingDialog({.dimming = true, .slideOut = true}) {}

    void OnCreate() override
    {
        silver.ResetTime();
        gold.ResetTime();
        txtBigPrice->SetText(PriceTag(Chests::Get().big));
    }

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        if (IsDue(kSilverLesson)) {
            Teach(kSilverLesson, silver, GetTreasureGaren);
        } else if (IsDue(kGoldLesson)) {
            Teach(kGoldLesson, gold, GetGoldTreasure);
        } else {
            silver.Measure();
            gold.Measure();
        }
    }

    void OnClickClose() override
    {
        SlidingDialog::OnClickClose();
        DataManager::SaveGame();
    }

    void Tutorial15() override { PointAtClose(kSilverLesson); }
    void Tutorial26() override { PointAtClose(kGoldLesson); }

private:
    /// The steps with which the tutorial hands out a chest.
    struct Lesson {
        int afterStep;
        int giftStep;
        int closeStep;
        Vec2 highlight;
    };

    static constexpr Lesson kSilverLesson{11, 13, 15, {210, 100}};
    static constexpr Lesson kGoldLesson{22, 24, 26, {200, 90}};
    static constexpr float kLessonDelay = 0.67f;

    void OnUpdate() override
    {
        silver.CountDown(Time::Delta());
        gold.CountDown(Time::Delta());
    }

    void OnClosed() override
    {
        SceneWidget::Instance()->ShowTutorial16();
        SceneWidget::Instance()->ShowTutorial27();
    }

    void OnClickTreasure1()
    {
        Open(silver);
        DataManager::SaveGame();
    }

    /// A free opening's card is saved at once with the wait that it restarted, as the tutorial's gifts are.
    void OnClickTreasure2()
    {
        if (Open(gold))
            DataManager::SaveGame();
    }

    void OnClickTreasure3()
    {
        PlayClick();
        const Chest& big = Chests::Get().big;
        if (PayFor(big))
            Dialog_List_View::Show(big.Open());
    }

    /// True for a free opening.
    static bool Open(ChestTimer& timer)
    {
        PlayClick();
        const bool free = timer.IsFree();
        if (free)
            timer.Restart();
        else if (!PayFor(timer.GetChest()))
            return false;
        Dialog_View::Show(timer.GetChest().Open());
        return free;
    }

    static bool PayFor(const Chest& chest)
    {
        const bool paid = Upgrades::SpendDiamonds(chest.price);
        if (!paid)
            Utils::ShowToast(Localization::Get("tooFewDiamonds"));
        return paid;
    }

    static void GetTreasureGaren() { GiveGift(Chests::Get().silverGift); }
    static void GetGoldTreasure() { GiveGift(Chests::Get().goldGift); }

    /// The step that hands out a gift is stored as soon as it is taken, and so the gift is too: a game that ends
    /// before the next save would otherwise keep the step without what it gave.
    static void GiveGift(const Reward& gift)
    {
        Dialog_View::Show(std::array{gift.Grant()});
        DataManager::SaveGame();
    }

    static bool IsDue(const Lesson& lesson)
    {
        Tutorials& tutorials = SceneWidget::Instance()->tutorials;
        return tutorials.GetTutorial(lesson.afterStep).IsComplete() &&
               !tutorials.GetTutorial(lesson.giftStep).IsComplete();
    }

    void Teach(const Lesson& lesson, ChestTimer& timer, void (*giveGift)())
    {
        StartRoutine(CoroutineUtils::WaitSeconds(kLessonDelay, [this, &lesson, &timer, giveGift] {
            if (IsClosing())
                return;
            timer.MakeFree();
            OfferStep(lesson.giftStep, timer.Button(), lesson.highlight, giveGift);
        }));
    }

    /// After a restart the reward view that has just closed may be another dialog's.
    void PointAtClose(const Lesson& lesson)
    {
        if (IsLive() && !IsClosing())
            OfferStep(lesson.closeStep, *tfCloseButton, kCloseHighlight, [this] { OnClickClose(); });
    }

    ChestTimer silver{Chests::Get().silver, "_lastDateTime1"};
    ChestTimer gold{Chests::Get().gold, "_lastDateTime2"};
    Ref<Text> txtBigPrice;
    Ref<SceneObject> tfCloseButton;
};

/// A card that plays its opening when it is clicked.
class UICard final : public Component {
public:
    static void Describe(Schema<UICard>& schema)
    {
        schema.Required("animator", &UICard::animator).Operation("OnClickOpen", &UICard::OnClickOpen);
    }

private:
    void OnClickOpen()
    {
        Log::Debug("onclick");
        animator->SetTrigger("open");
    }

    Ref<Animator> animator;
};

} // namespace

REGISTER_COMPONENT(Dialog_Treasure);
REGISTER_COMPONENT(UICard);

} // namespace qv
