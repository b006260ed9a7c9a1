/*
 * Shows rewards in popups, one at a time. ShowInTurn runs a popup's opener at once or puts it in a
 * queue shared by the whole file; OpenDialog marks the popup as shown, and CloseDialog destroys it
 * and starts the next. Sliding dialogs stay covered as long as popups follow one another. The
 * views only display cards and grant nothing themselves, while their OnOpened and OnClosed hooks
 * drive the map's tutorials.
 */
#include "frontend/rewards/Dialog_View.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/map/SceneWidget.h"

#include <deque>

namespace qv {
namespace {

using GameStruct::CardRerward;

constexpr float kMotionTime = SlidingDialog::kMotionTime;
constexpr Vec2 kCloseHighlight{280, 100};

std::string Times(int amount)
{
    return "x" + std::to_string(amount);
}

/// Every reward that a view names ends with a full stop, alone or in a row.
std::string Caption(const CardRerward& card)
{
    return card.name + " " + Times(card.num) + ".";
}

// Set by OpenDialog and not reset anywhere here: ShowInTurn relies on the reference testing false
// once the popup has been destroyed.
Ref<RewardPopup> shownPopup;
std::deque<std::function<void()>> waitingPopups;

} // namespace

void RewardPopup::ShowInTurn(std::function<void()> show)
{
    if (shownPopup)
        waitingPopups.push_back(std::move(show));
    else
        show();
}

void RewardPopup::Describe(Schema<RewardPopup>& schema)
{
    schema.Required("panel", &RewardPopup::panel)
        .Required("root", &RewardPopup::root)
        .Field("color", &RewardPopup::color)
        .Field("txtViewBottom", &RewardPopup::txtViewBottom)
        .Field("parentGroup", &RewardPopup::parentGroup)
        .Operation("OnClickExit", &RewardPopup::OnClickExit);
}

void RewardPopup::OpenDialog()
{
    SlidingDialog::CoverOpenDialogs(true);
    shownPopup = this;
    inTurn = true;
    root->SetActive(true);
    panel->color = color;
    // `motion` holds whichever opening tween is running, first the scale and then the fade, so
    // that CloseDialog can stop it.
    motion = Tweens::Scale(*this, *root, {0, 0}, kMotionTime).From().SetEase(Ease::OutBounce).OnComplete([this] {
        motion = Tweens::Fade(*this, *panel, SlidingDialog::kDimmedAlpha, kMotionTime);
        OnOpened();
    });
}

void RewardPopup::CloseDialog()
{
    // A second close would take another entry from the queue, so only the first one counts.
    if (std::exchange(closing, true))
        return;
    // An opening tween left running would work against the closing ones on the same scale or
    // alpha.
    motion.Kill();
    Tweens::Scale(*this, *root, {0, 0}, kMotionTime).SetEase(Ease::InBack).OnComplete([this] {
        root->SetActive(false);
        // With another popup waiting, the dialogs stay covered, so they do not come back for a
        // moment between the two.
        if (waitingPopups.empty())
            SlidingDialog::CoverOpenDialogs(false);
        Tweens::Fade(*this, *panel, 0, kMotionTime).OnComplete([this] {
            // Cleared before Destroy, because OnDestroy would otherwise take this for a lost scene
            // and empty the queue that is read just below.
            inTurn = false;
            Object().Destroy();
            if (waitingPopups.empty())
                return;
            // Moved out and removed before the call, as pop_front destroys the entry and the
            // opener may itself add to the queue.
            const std::function<void()> next = std::move(waitingPopups.front());
            waitingPopups.pop_front();
            next();
        });
        // Runs when the fade starts, while this popup still holds the turn. A popup requested from
        // OnClosed is therefore queued, and the check at the end of the fade finds it.
        OnClosed();
    });
}

void RewardPopup::OnDestroy()
{
    // Taken away with its scene: what waited for it goes too, having been paid already.
    if (inTurn)
        waitingPopups.clear();
}

// Merges equal cards into one, in order of first appearance, and multiplies its number by how
// often it occurs: four equal cards of 3 become one of 12. Cards without a scene object are
// dropped, such as the blank entries that Claim All leaves for cards already taken.
std::vector<CardRerward> RewardPopup::Grouped(std::span<const CardRerward> cards)
{
    std::vector<CardRerward> groups;
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        if (card->sceneObject && std::find(cards.begin(), card, *card) == card)
            groups.emplace_back(*card).num *= static_cast<int>(std::ranges::count(cards, *card));
    }
    return groups;
}

Ref<SceneObject> RewardPopup::PlaceIcon(TemplateRef icon)
{
    const Ref<SceneObject> copy = Instantiate(icon, parentGroup);
    copy->SetActive(true);
    return copy;
}

void RewardPopup::PlaceText(const std::string& text, Ref<SceneObject> parent)
{
    Instantiate(txtViewBottom, parent)->GetComponent<Text>()->SetText(text);
}

void Dialog_View::Describe(Schema<Dialog_View>& schema)
{
    schema.Base<RewardPopup>()
        .Required("tfCloseButton", &Dialog_View::tfCloseButton)
        .Field("parent", &Dialog_View::parent)
        .Field("countDiamondTxt", &Dialog_View::countDiamondTxt)
        .Field("countPVPTxt", &Dialog_View::countPVPTxt);
}

void Dialog_View::Show(const CardRerward& card)
{
    ShowInTurn([card] { Instantiate<Dialog_View>("ui/Dialog_View")->InitReward(card); });
}

void Dialog_View::Show(std::span<const CardRerward> cards)
{
    // The cards are copied because the opener may run much later, when the caller's array is gone;
    // the daily calendar, for one, passes a temporary.
    ShowInTurn([shown = std::vector(cards.begin(), cards.end())] {
        Instantiate<Dialog_View>("ui/Dialog_View")->InitReward(shown);
    });
}

void Dialog_View::InitReward(const CardRerward& card)
{
    PlaceIcon(card.sceneObject);
    CreateTextView(Caption(card));
}

void Dialog_View::InitReward(std::span<const CardRerward> cards)
{
    std::string line;
    for (const CardRerward& group : Grouped(cards)) {
        PlaceIcon(group.sceneObject);
        line += (line.empty() ? "" : " ") + Caption(group);
    }
    CreateTextView(line);
}

void Dialog_View::SettingPVPView(int countDiamond, int countPVP)
{
    countDiamondTxt->SetText(Times(countDiamond));
    countPVPTxt->SetText(Times(countPVP));
}

void Dialog_View::OnOpened()
{
    // Without a hub the view opens with no tutorial steps.
    const Ref<SceneWidget> hub = SceneWidget::Instance();
    if (!hub)
        return;
    // The overlay lets nothing else close this view.
    for (const int step : {14, 25})
        hub->tutorials.GetTutorial(step).Show([this] { OnClickExit(); }, tfCloseButton->Position(), kCloseHighlight);
}

void Dialog_View::OnClosed()
{
    if (const Ref<SceneWidget> hub = SceneWidget::Instance()) {
        hub->ShowTutorial15();
        hub->ShowTutorial26();
    }
}

void Dialog_List_View::Show(std::span<const CardRerward> cards)
{
    ShowInTurn([shown = std::vector(cards.begin(), cards.end())] {
        Instantiate<Dialog_List_View>("ui/Dialog_List_View")->InitReward(shown);
    });
}

void Dialog_List_View::InitReward(std::span<const CardRerward> cards)
{
    // Each amount is placed under its own icon, whereas Dialog_View joins all captions into one
    // line.
    for (const CardRerward& group : Grouped(cards))
        CreateTextView(Times(group.num), PlaceIcon(group.sceneObject));
}

REGISTER_COMPONENT(Dialog_View);
REGISTER_COMPONENT(Dialog_List_View);

} // namespace qv
