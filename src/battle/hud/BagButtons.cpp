/*
 * Folds the list of battle items open and shut and runs the item buttons in it. An item button
 * spends diamonds when its stock in GameStatic::ItemBagPrefs is empty. A press then raises PICK,
 * on which another picked item withdraws, and after it ACTION with a Pick whose callback takes the
 * item off the stock. An ACTION without a Pick takes the offer back. The gold bag skips that
 * exchange and credits its gold on the press.
 */
#include "battle/hud/BagButtons.h"

#include "battle/GameManager.h"
#include "battle/hud/TutorialOffer.h"
#include "battle/hud/UIManager.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr float kFoldTime = 0.25f;
constexpr float kItemsDelay = 0.15f;
constexpr int kGoldPerBag = 500;
/// The camera numbers its drops from the last record backwards.
constexpr int kLastRecord = 5;

constexpr int kStepBeforeBag = 32;
constexpr int kOpenBagStep = 33;
constexpr int kGoldBagStep = 34;
constexpr float kTutorialWindow = 80;

} // namespace

void BtnBag::Describe(Schema<BtnBag>& schema)
{
    schema.Required("tipObject", &BtnBag::tipObject)
        .Required("listObject", &BtnBag::listObject)
        .Required("listItems", &BtnBag::listItems)
        .Operation("OnClickItemBag", &BtnBag::OnClickItemBag);
}

void BtnBag::OnEnable()
{
    // OnClickItemBag is a toggle, so without the test the result would open a list that is shut.
    EventManager::RegisterListener(EventID::GameState::END, *this, [this](const EventParam&) {
        if (hasActive)
            OnClickItemBag();
    });
}

void BtnBag::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void BtnBag::OnClickItemBag()
{
    hasActive = !hasActive;
    // A press can come in mid-fold. The completion left from Shut would deactivate a list that has
    // just been reopened, and the delayed call left from Open would show the items of one that is
    // shutting.
    folding.Kill();
    showingItems.Kill();
    tipObject->SetActive(!hasActive);
    if (hasActive)
        Open();
    else
        Shut();
}

void BtnBag::Open()
{
    listObject->SetActive(true);
    // The tutorial points at an item where it will be once the list is open.
    listObject->SetSize(openSize);
    GameManager::Instance->uiManager->ShowTutorial34();
    // The list already has its full size, so the tween runs from zero height back to it. The items
    // follow after 0.15 of the 0.25 seconds.
    folding = Tweens::Size(*this, *listObject, {openSize.x, 0}, kFoldTime).From();
    showingItems = Invoke(kItemsDelay, [this] { ShowItems(true); });
}

void BtnBag::Shut()
{
    // The list stays active until the fold ends, or the motion would not be seen; the items go at
    // once.
    folding = Tweens::Size(*this, *listObject, {openSize.x, 0}, kFoldTime).OnComplete([this] {
        listObject->SetActive(false);
    });
    ShowItems(false);
}

void BtnBag::ShowItems(bool shown)
{
    for (const Ref<SceneObject>& item : listItems)
        item->SetActive(shown);
}

void BtnBag::Tutorial33()
{
    OfferTutorial(kOpenBagStep, Object(), kTutorialWindow, [this] { OnClickItemBag(); });
}

void BtnItemBag::Describe(Schema<BtnItemBag>& schema)
{
    schema.Required("index", &BtnItemBag::index)
        .Required("cost", &BtnItemBag::cost)
        .Required("bag", &BtnItemBag::bag)
        .Required("imgFrame", &BtnItemBag::imgFrame)
        .Required("normalFrame", &BtnItemBag::normalFrame)
        .Required("pressFrame", &BtnItemBag::pressFrame)
        .Required("txtQuantity", &BtnItemBag::txtQuantity)
        .Required("txtDiamond", &BtnItemBag::txtDiamond)
        .Operation("OnClickItemBag", &BtnItemBag::OnClickItemBag)
        .Operation("OnClickItemBagGold", &BtnItemBag::OnClickItemBagGold);
}

void BtnItemBag::OnEnable()
{
    UpdateUI();
    EventManager::RegisterListener<&BtnItemBag::OnPick>(EventID::Bag::PICK, *this);
}

void BtnItemBag::OnDisable()
{
    // When the battle's scene is taken down, the bus and the camera that holds the pick are gone before the bag.
    if (isPicked && GameManager::Instance)
        Withdraw();
    EventManager::RemoveListeners(*this);
}

// Hands out a reference into the record, so ++Stock() and --Stock() change the shared count and
// not a copy.
int& BtnItemBag::Stock() const
{
    return GameStatic::ItemBagPrefs.at(index).m_quantity;
}

bool BtnItemBag::Buy()
{
    if (GameStatic::Diamond() < cost) {
        Utils::ShowToast(Localization::Get("tooFewDiamonds"));
        return false;
    }
    GameStatic::SetDiamond(GameStatic::Diamond() - cost);
    ++Stock();
    UpdateUI();
    return true;
}

void BtnItemBag::OnClickItemBag()
{
    if (isPicked) {
        Withdraw();
        return;
    }
    // Buy runs only when the stock is empty. An item bought here is picked by the same press, and
    // stays in stock if the pick is withdrawn.
    if (Stock() <= 0 && !Buy())
        return;

    SetPicked(true);
    // The stock falls only when the pick is used, so withdrawing it costs nothing.
    const auto use = [this](int /*cooldown*/) {
        --Stock();
        SetPicked(false);
        UpdateUI();
    };
    // PICK goes before ACTION: an item that withdraws on it raises an empty ACTION, which must not
    // follow the new Pick.
    EventManager::TriggerEvent(EventID::Bag::PICK, Ref(&Object()));
    // The number runs against the index: record 1 is sent as 4, and record 5 as 0.
    EventManager::TriggerEvent(EventID::Bag::ACTION, Pick{kLastRecord - index, use});
}

void BtnItemBag::OnClickItemBagGold()
{
    if (GameStatic::CurrentGold() >= GameStatic::Gold)
        return;

    // With step 32 complete and step 34 not, the press adds 500 gold without touching stock,
    // diamonds or tracking counts, then toggles the bag, which shuts an open list.
    if (BattleTutorial(kStepBeforeBag).IsComplete() && !BattleTutorial(kGoldBagStep).IsComplete()) {
        GameStatic::SetCurrentGold(GameStatic::CurrentGold() + kGoldPerBag);
        bag->OnClickItemBag();
    } else if (Stock() <= 0) {
        // Unlike the other items, a gold bag bought here is not used by the same press; that takes
        // another one.
        Buy();
    } else {
        --Stock();
        GameStatic::SetCurrentGold(GameStatic::CurrentGold() + kGoldPerBag);
        GameStatic::TrackingGoldEarned += kGoldPerBag;
        ++GameStatic::TrackingDailyUsedItemMap;
        UpdateUI();
    }
}

void BtnItemBag::OnPick(const EventParam& param)
{
    if (isPicked && std::get<Ref<SceneObject>>(param.data).Get() != &Object())
        Withdraw();
}

void BtnItemBag::SetPicked(bool picked)
{
    isPicked = picked;
    imgFrame->sprite = picked ? pressFrame : normalFrame;
}

void BtnItemBag::Withdraw()
{
    SetPicked(false);
    EventManager::TriggerEvent(EventID::Bag::ACTION);
}

void BtnItemBag::UpdateUI()
{
    txtDiamond->SetActive(Stock() <= 0);
    txtQuantity->Object().SetActive(Stock() > 0);
    txtQuantity->SetNumber(Stock());
}

void BtnItemBag::Tutorial34()
{
    if (index == 0)
        OfferTutorial(kGoldBagStep, Object(), kTutorialWindow, [this] { OnClickItemBagGold(); });
}

REGISTER_COMPONENT(BtnBag);
REGISTER_COMPONENT(BtnItemBag);

} // namespace qv
