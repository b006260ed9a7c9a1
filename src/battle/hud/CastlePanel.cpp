/*
 * Runs the panel in which the castle is upgraded. UICampA opens and shuts it and shows the hot
 * key, while each BtnUnlockSummon sells upgrades along one line of soldiers. Both use
 * GameStatic::levelCampA as the index of the next upgrade in their arrays. A sale takes the gold,
 * fills a summon button, raises the level and the castle's hit points, and then raises the events
 * on which the panel closes.
 */
#include "battle/hud/CastlePanel.h"

#include "battle/hud/BtnSummon.h"
#include "battle/hud/TutorialOffer.h"
#include "battle/hud/UIManager.h"
#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/io/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/BaseMissionType.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// How long the panel takes to open or close.
constexpr float kMotionTime = 0.167f;
/// With the camera beyond this, the castle's gate is out of view.
constexpr float kCastleOutOfViewX = 1.5f;
constexpr float kTooDearAlpha = 0.25f;

constexpr int kHotKeyStep = 9;
constexpr float kHotKeyWindow = 150;
constexpr int kUpgradeStep = 10;
constexpr float kUpgradeWindow = 100;

/// Whether the objective that allows only some soldiers allows this one.
bool IsListed(int soldier)
{
    const BaseMissionType* allowed = GameManager::Instance->CurrentObjective(MissionKind::kOnlyListedSoldiers);
    // Without such an objective there is no list, and the answer is false. IsAllowed therefore
    // asks only when the status of that kind is false.
    return allowed && std::ranges::count(allowed->arrIDHero, soldier) > 0;
}

} // namespace

void UICampA::Describe(Schema<UICampA>& schema)
{
    schema.Required("hotkeyCampA", &UICampA::hotkeyCampA)
        .Required("root", &UICampA::root)
        .Required("animator", &UICampA::animator)
        .Required("arrCost", &UICampA::arrCost)
        .Operation("OpenUI", &UICampA::OpenUI)
        .Operation("OnAnimStart", &UICampA::OnAnimStart)
        .Operation("OnAnimEnd", &UICampA::OnAnimEnd);
}

void UICampA::OnEnable()
{
    EventManager::RegisterListener<&UICampA::OpenUI>(EventID::CampA::OPEN_UI, *this);
    EventManager::RegisterListener<&UICampA::CloseUI>(EventID::CampA::CLOSE_UI, *this);
    EventManager::RegisterListener<&UICampA::OnGoldValue>(EventID::Currency::gold, *this);
    // An upgrade bought while the panel was still opening must not leave it up with lapsed offers.
    EventManager::RegisterListener<&UICampA::Close>(EventID::CampA::UPGRADE_SUCCESS, *this);
}

void UICampA::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void UICampA::OnStart()
{
    // The panel is shut when the battle's first frame is made, and the summon buttons are still empty.
    for (const Ref<BtnUnlockSummon>& line : root->GetComponentsInChildren<BtnUnlockSummon>())
        line->PrepareIcons();
}

void UICampA::OpenUI()
{
    if (IsOpen()) {
        CloseUI();
    } else if (!isAnimRunning) {
        root->SetActive(true);
        animator->Play("open");
    }
}

void UICampA::CloseUI()
{
    if (!isAnimRunning)
        Close();
}

// Unlike CloseUI, this does not heed isAnimRunning, so a sale can shut a panel that is still
// opening.
void UICampA::Close()
{
    // A sale raises CLOSE_UI and then UPGRADE_SUCCESS, and both can end up here. The state test
    // keeps the second call from starting the animation again and queueing another deactivation.
    if (!IsOpen() || animator->CurrentState() == "close")
        return;
    animator->Play("close");
    // The root stays active for the closing motion, so IsOpen still returns true until the wait is
    // over.
    StartRoutine(CoroutineUtils::WaitSeconds(kMotionTime, [this] { root->SetActive(false); }));
}

void UICampA::onClickHotKey()
{
    // OpenUI would close a panel that is already open; the hot key may only open it.
    if (!IsOpen())
        OpenUI();
}

void UICampA::OnGoldValue()
{
    const int level = GameStatic::levelCampA;
    // HasUpgrade has to come first, as it guards the index into arrCost once the castle has no
    // upgrade left.
    const bool offered =
        HasUpgrade(level) && GameStatic::CurrentGold() >= arrCost[level] && UIManager::CanShowUICampA();
    const bool taught = BattleTutorial(kHotKeyStep).IsComplete();
    // Until step 9 is complete the key shows wherever the camera is. After that it needs a camera
    // beyond 1.5: at x 1 it stays hidden, at x 2 it shows.
    hotkeyCampA->SetActive(offered && (!taught || Camera::Main()->Position().x > kCastleOutOfViewX));
    if (offered)
        OfferTutorial(kHotKeyStep, *hotkeyCampA, kHotKeyWindow, [this] { onClickHotKey(); });
}

void BtnUnlockSummon::Describe(Schema<BtnUnlockSummon>& schema)
{
    schema.Required("summonType", &BtnUnlockSummon::summonType)
        .Required("arrSummonID", &BtnUnlockSummon::arrSummonID)
        .Required("arrCost", &BtnUnlockSummon::arrCost)
        .Required("lockObject", &BtnUnlockSummon::lockObject)
        .Required("unlockObject", &BtnUnlockSummon::unlockObject)
        .Required("icon", &BtnUnlockSummon::icon)
        .Required("txtCost", &BtnUnlockSummon::txtCost)
        .Required("icons", &BtnUnlockSummon::icons)
        .Required("arrBtnSummon", &BtnUnlockSummon::arrBtnSummon)
        .Operation("OnCickUnlockSummon", &BtnUnlockSummon::OnCickUnlockSummon);
}

void BtnUnlockSummon::OnEnable()
{
    EventManager::RegisterListener<&BtnUnlockSummon::OnGoldValue>(EventID::Currency::gold, *this);
    InitView();
}

void BtnUnlockSummon::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void BtnUnlockSummon::PrepareIcons()
{
    for (int level = 0; HasUpgrade(level); ++level) {
        // Soldiers that are not unlocked are passed over, since IsAllowed never lets this button
        // offer them.
        if (GameStatic::getSoldierPref(static_cast<int>(arrSummonID[level]))->m_unlock != 1)
            continue;
        icon->alternatives.push_back(icons[level]);
        arrBtnSummon[level]->MayShow(summonType - 1);
    }
}

bool BtnUnlockSummon::CanPress() const
{
    // An offer made at level 0 lapses once another button's sale raises the level to 1. The -1 of
    // a locked button matches no level that has an upgrade.
    return offeredLevel == GameStatic::levelCampA;
}

void BtnUnlockSummon::InitView()
{
    // Writes the gold back unchanged. The icon's alpha is not set in this method but in
    // OnGoldValue, which OnEnable has registered just before.
    GameStatic::SetCurrentGold(GameStatic::CurrentGold());
    if (IsAllowed(GameStatic::levelCampA))
        Active();
    else
        UnActive();

    if (summonType == 1 && GameManager::Instance->GetMissionStatus(MissionKind::kNoSoldierCall)) {
        // The wait lasts as long as the panel's opening motion, so the step is offered once the
        // button has come to rest.
        StartRoutine(CoroutineUtils::WaitSeconds(kMotionTime, [this] {
            OfferTutorial(kUpgradeStep, Object(), kUpgradeWindow, [this] { onClickUnlockSummon0(); });
        }));
    }
}

void BtnUnlockSummon::Active()
{
    // IsAllowed has passed this level through HasUpgrade, so it is a valid index for the price and
    // the icon below.
    offeredLevel = GameStatic::levelCampA;
    lockObject->SetActive(false);
    unlockObject->SetActive(true);
    txtCost->SetText(Constant::DOLLA_CHAR + std::to_string(arrCost[offeredLevel]));
    icon->sprite = icons[offeredLevel];
}

void BtnUnlockSummon::UnActive()
{
    offeredLevel = -1;
    lockObject->SetActive(true);
    unlockObject->SetActive(false);
}

bool BtnUnlockSummon::IsAllowed(int level) const
{
    // This must precede the lookup in arrSummonID, which has no entry for a castle at its last
    // level.
    if (!HasUpgrade(level))
        return false;
    const GameManager& director = *GameManager::Instance;
    const auto soldier = static_cast<int>(arrSummonID[level]);
    // A soldier that is not unlocked fails whatever the objectives say. Otherwise the two bans
    // must not be in force, and a rule that allows only listed soldiers must either not be in
    // force or list this one.
    return GameStatic::getSoldierPref(soldier)->m_unlock == 1 &&
           director.GetMissionStatus(MissionKind::kNoSoldierCall) &&
           director.GetMissionStatus(MissionKind::kNoCastleUpgrade) &&
           (director.GetMissionStatus(MissionKind::kOnlyListedSoldiers) || IsListed(soldier));
}

void BtnUnlockSummon::OnGoldValue()
{
    // Affects the look only: a press on a faded icon still reaches OnCickUnlockSummon, which
    // answers with a toast.
    if (HasUpgrade(GameStatic::levelCampA))
        icon->color.a = GameStatic::CurrentGold() >= arrCost[GameStatic::levelCampA] ? 1 : kTooDearAlpha;
}

void BtnUnlockSummon::OnCickUnlockSummon(int summonNational)
{
    // Kept from before the increment below, because the price, the summon button and the soldier
    // in the event belong to the upgrade being bought. From level 0 it pays arrCost[0], fills
    // arrBtnSummon[0] and leaves the castle at level 1.
    const int level = GameStatic::levelCampA;
    if (!CanPress())
        return;
    if (GameStatic::CurrentGold() < arrCost[level]) {
        Utils::ShowToast(Localization::Get("tooFewGold"));
        return;
    }
    GameStatic::SetCurrentGold(GameStatic::CurrentGold() - arrCost[level]);
    arrBtnSummon[level]->InitView(summonNational, arrSummonID[level]);

    ++GameStatic::levelCampA;
    ++GameStatic::TrackingCastleUpgrade;
    // Worked out from the raised level. Both values take the result, so an upgrade also makes good
    // any damage to the castle.
    const auto hp = static_cast<float>(Formula::CalcHpTowerA(GameStatic::levelCampA));
    GameStatic::SetCurrentHpCampA(hp);
    GameStatic::SetHpCampA(hp);

    // The events come last, so their listeners find the new level and hit points in place.
    EventManager::TriggerEvent(EventID::CampA::CLOSE_UI);
    EventManager::TriggerEvent(EventID::CampA::UPGRADE_SUCCESS,
                               CastleUpgrade{summonType, static_cast<int>(arrSummonID[level])});
}

REGISTER_COMPONENT(UICampA);
REGISTER_COMPONENT(BtnUnlockSummon);

} // namespace qv
