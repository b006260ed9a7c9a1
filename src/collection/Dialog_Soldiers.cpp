/*
 * Keeps a grid of soldier cards and the details of the one being viewed. Picking a card stores its
 * index in currentIdx, and the detail methods then read that card's base data and its record
 * through Viewed(). The upgrade button unlocks a locked soldier or levels an unlocked one by
 * changing the record in place. After a press the details are drawn again from the record and an
 * event is raised, at which the map's mark repeats its test through OnNofitication.
 */
#include "collection/Dialog_Soldiers.h"

#include "collection/DialogParts.h"
#include "collection/Upgrades.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/rewards/Reward.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

// The cards form rows of five, so the 15 soldiers fill three rows that begin at indexes 0, 5 and
// 10.
constexpr int kRowLength = 5;
constexpr Color kLockedTint{0.4f, 0.4f, 0.4f, 1};

// These are the tutorial's step numbers, handed to OfferStep together with the button that each
// one points at.
constexpr int kSoldierUpgradeStep = 5;
constexpr int kSoldierCloseStep = 6;

/// A unit that grows with the soldier whose skill brings it.
struct Follower {
    int soldier;
    int unit;
};

// A level bought for 62003 also raises 62007, and one bought for 62004 also raises 62006.
constexpr Follower kFollowers[] = {{62003, 62007}, {62004, 62006}};

/// Makes the soldier on show run for a while and then strike, over and over.
class SoldierPreview final : public Component {
public:
    static void Describe(Schema<SoldierPreview>& schema)
    {
        schema.Required("animator", &SoldierPreview::animator).Required("delay", &SoldierPreview::delay);
    }

    void OnEnable() override { StartRoutine(setBehaviour()); }

private:
    static constexpr float kRunTime = 3;

    // The loop has no end of its own, and only the two waits hand control back to the engine. With
    // a delay of 1 a round lasts four seconds: three of running, then one for the strike.
    Routine setBehaviour()
    {
        while (true) {
            animator->Play("run");
            co_await Seconds(kRunTime);
            animator->Play("atk1");
            co_await Seconds(delay);
        }
    }

    Ref<Animator> animator;
    // Seconds from the start of the strike until the run begins again.
    float delay = 0;
};

} // namespace

REGISTER_COMPONENT(SoldierPreview);
REGISTER_COMPONENT(GuiIconSoldier);
REGISTER_COMPONENT(Dialog_Soldiers);

void GuiIconSoldier::Describe(Schema<GuiIconSoldier>& schema)
{
    schema.Required("summonID", &GuiIconSoldier::summonID)
        .Required("soldierBase", &GuiIconSoldier::soldierBase)
        .Required("uiLock", &GuiIconSoldier::uiLock)
        .Required("uiStar", &GuiIconSoldier::uiStar)
        .Required("imgIcon", &GuiIconSoldier::imgIcon)
        .Required("txtCost", &GuiIconSoldier::txtCost);
}

// Returns the stored record itself, so a change made through the reference is a change to the
// player's state. An ID without a record throws here, which spares the callers a null test.
SoldierPrefs& GuiIconSoldier::soldierPref() const
{
    SoldierPrefs* record = GameStatic::getSoldierPref(summonID);
    if (!record)
        throw DataError(fmt::format("soldier {} has no record", summonID));
    return *record;
}

void GuiIconSoldier::setDetail()
{
    // The price beside the lock is in stars, since Unlock compares the same cost with
    // GameStatic::Star().
    doUnLock();
    txtCost->SetNumber(soldierBase->cost);
}

void GuiIconSoldier::doUnLock()
{
    // Only the value 1 counts as unlocked. The card merely mirrors the record, so the flag has to
    // be set before this is called.
    const bool locked = soldierPref().m_unlock != 1;
    uiLock->SetActive(locked);
    uiStar->SetActive(locked);
    imgIcon->color = locked ? kLockedTint : kWhite;
}

void Dialog_Soldiers::Describe(Schema<Dialog_Soldiers>& schema)
{
    schema.Base<SlidingDialog>()
        .Required("preview", &Dialog_Soldiers::preview)
        .Required("guiIconSoldier", &Dialog_Soldiers::guiIconSoldier)
        .Required("imgBorderIcons", &Dialog_Soldiers::imgBorderIcons)
        .Required("spriteNormal", &Dialog_Soldiers::spriteNormal)
        .Required("spriteSelected", &Dialog_Soldiers::spriteSelected)
        .Required("tfUpgradeButton", &Dialog_Soldiers::tfUpgradeButton)
        .Required("tfCloseButton", &Dialog_Soldiers::tfCloseButton)
        .Required("imgIconDetail", &Dialog_Soldiers::imgIconDetail)
        .Required("imgIconSoul", &Dialog_Soldiers::imgIconSoul)
        .Required("txtLvl", &Dialog_Soldiers::txtLvl)
        .Required("txtHp", &Dialog_Soldiers::txtHp)
        .Required("txtDmg", &Dialog_Soldiers::txtDmg)
        .Required("txtDef", &Dialog_Soldiers::txtDef)
        .Required("txtSoul", &Dialog_Soldiers::txtSoul)
        .Required("txtBtnUpgrade", &Dialog_Soldiers::txtBtnUpgrade)
        .Required("txtName", &Dialog_Soldiers::txtName)
        .Required("txtSkillDesc", &Dialog_Soldiers::txtSkillDesc)
        .Required("txtTipDiamond", &Dialog_Soldiers::txtTipDiamond)
        .Operation("OnClickItemSoldier", &Dialog_Soldiers::OnClickItemSoldier)
        .Operation("OnClickBtnUpgrade", &Dialog_Soldiers::OnClickBtnUpgrade)
        .Operation("OnClickExit", &Dialog_Soldiers::OnClickExit);
}

// Uses the cards and their records but not currentIdx, so the viewed soldier has no influence. A
// locked soldier who costs 10 lights the mark at 10 stars or more. Diamonds are left out, although
// they can pay for a level too.
bool Dialog_Soldiers::OnNofitication() const
{
    return std::ranges::any_of(guiIconSoldier, [](const Ref<GuiIconSoldier>& icon) {
        const SoldierPrefs& soldier = icon->soldierPref();
        if (soldier.m_unlock != 1)
            return GameStatic::Star() >= icon->soldierBase->cost;
        // The level is tested first, so a soldier at kMaxLevel never lights the mark, however many
        // souls are held.
        return soldier.m_level < kMaxLevel &&
               soldier.m_soul >= Upgrades::SoldierSoulCost(*icon->soldierBase, soldier.m_level);
    });
}

void Dialog_Soldiers::OnEnable()
{
    SlidingDialog::OnEnable();
    // Every time it is enabled the dialog goes back to the first soldier, whichever was viewed
    // before.
    setSummonDetail(0);
}

void Dialog_Soldiers::OnOpened()
{
    // Both steps run the same handlers as the buttons, so a level or an unlock bought in the
    // tutorial follows the ordinary path and its checks.
    OfferStep(kSoldierUpgradeStep, *tfUpgradeButton, kUpgradeHighlight, [this] { OnClickBtnUpgrade(); });
    OfferStep(kSoldierCloseStep, *tfCloseButton, kCloseHighlight, [this] { OnClickExit(); });
}

void Dialog_Soldiers::OnClosed()
{
    SceneWidget::Instance()->ShowTutorial7();
}

void Dialog_Soldiers::OnClickItemSoldier(int idx)
{
    PlayChoiceClick();
    setSummonDetail(idx);
}

void Dialog_Soldiers::OnClickBtnUpgrade()
{
    PlayChoiceClick();
    const SoldierPrefs& soldier = Viewed().soldierPref();
    if (soldier.m_unlock != 1)
        Unlock();
    else if (Upgrades::PassStarGate(soldier.m_level, Upgrades::Wording::Requires))
        UpgradeLevel();
    // Runs after a refusal too, when it just draws the same values again. The event must follow
    // the change, because its listeners test the records as they are at that moment.
    setSummonDetail(currentIdx);
    EventManager::TriggerEvent(EventID::Notification::Soldier);
}

// The index picks the card, its border, the soul icon and the preview template alike, so all four
// must keep the same order: index 3 loads "ui/npc/summon/3". currentIdx is set first because
// Viewed(), and with it both detail methods below, depends on it.
void Dialog_Soldiers::setSummonDetail(int idx)
{
    currentIdx = idx;
    for (int icon = 0; icon < kSoldierCount; ++icon)
        imgBorderIcons[icon]->sprite = icon == idx ? spriteSelected : spriteNormal;
    imgIconDetail->sprite = Viewed().imgIcon->sprite;
    ShowOnly(*imgIconSoul, RewardIcons::Get().summonSouls.at(idx));
    ShowOnly(*preview, TemplateRef::Load(fmt::format("ui/npc/summon/{}", idx)));
    setProperties();
    setDetailBtnUpgrade();
}

// The figures are worked out from the base values and the level at each call and are not stored,
// so this has to run again after a level is gained.
void Dialog_Soldiers::setProperties()
{
    const SoldierItemBase& base = *Viewed().soldierBase;
    const int level = Viewed().soldierPref().m_level;
    txtLvl->SetText(level >= kMaxLevel ? Localization::Get("levelMax") : GameText("soldierLevel", level));
    txtHp->SetNumber(Formula::CalcHpSoldier(base.baseHp, level));
    txtDmg->SetText(fmt::format("{}-{}", Formula::CalcMinAtkSoldier(base.baseAtk, level),
                                Formula::CalcMaxAtkSoldier(base.baseAtk, level)));
    txtDef->SetNumber(Formula::CalcArmorSoldier(base.baseArmor, level));
    txtName->SetText(base.m_name);
    txtSkillDesc->SetText(base.SkillDesc(GameStatic::language));
}

// A locked soldier shows just the souls held, as souls do not pay for unlocking. An unlocked one
// with 30 souls and a cost of 50 shows held against needed, and the diamond offer appears because
// 30 is less than 50.
void Dialog_Soldiers::setDetailBtnUpgrade()
{
    const SoldierItemBase& base = *Viewed().soldierBase;
    const SoldierPrefs& soldier = Viewed().soldierPref();
    const bool unlocked = soldier.m_unlock == 1;
    const int soulCost = Upgrades::SoldierSoulCost(base, soldier.m_level);
    // At the top level there is nothing left to offer.
    const bool rises = !unlocked || soldier.m_level < kMaxLevel;

    tfUpgradeButton->SetActive(rises);
    txtSoul->Object().Parent()->SetActive(rises);
    txtBtnUpgrade->SetKey(unlocked ? "upgradeButton" : "unlockButton");
    txtSoul->SetText(unlocked ? HeldOfNeeded(soldier.m_soul, soulCost) : Coloured("lime", soldier.m_soul));
    txtTipDiamond->Object().SetActive(rises && unlocked && soldier.m_soul < soulCost);
    // The diamond price depends on the soldier and the level, not on the souls already held.
    txtTipDiamond->SetText(SystemText("soldierDiamondOffer", Upgrades::SoldierDiamondCost(base, soldier.m_level)));
}

// Too few stars are reported before a locked predecessor, so a player short of both sees only the
// first message.
void Dialog_Soldiers::Unlock()
{
    if (GameStatic::Star() < Viewed().soldierBase->cost) {
        Utils::ShowToast(Localization::Get("soldierTooFewStars"));
        return;
    }
    // Index 7 gives 2, so the soldier at 6 must be unlocked first. Index 5 gives 0 and needs no
    // predecessor; for index 0 the test also keeps the lookup from reaching -1.
    if (currentIdx % kRowLength != 0) {
        const SoldierPrefs& prevSoldierPref = guiIconSoldier.at(currentIdx - 1)->soldierPref();
        if (prevSoldierPref.m_unlock != 1) {
            Utils::ShowToast(Localization::Format("soldierUnlockFirst", SoldierName(prevSoldierPref.m_id)));
            return;
        }
    }
    // The flag comes before doUnLock, which reads it to remove the lock and the tint.
    Viewed().soldierPref().m_unlock = 1;
    Viewed().doUnLock();
    StartRoutine(OfferStepShortly(kSoldierCloseStep, tfCloseButton, kCloseHighlight, [this] { OnClickExit(); }));
}

void Dialog_Soldiers::UpgradeLevel()
{
    const SoldierItemBase& base = *Viewed().soldierBase;
    SoldierPrefs& soldier = Viewed().soldierPref();
    // Souls are tried first, and diamonds are touched only if that payment fails. Both prices are
    // taken at the present level, so the level may rise only after this.
    if (!Upgrades::Spend(soldier.m_soul, Upgrades::SoldierSoulCost(base, soldier.m_level)) &&
        !Upgrades::SpendDiamonds(Upgrades::SoldierDiamondCost(base, soldier.m_level))) {
        Utils::ShowToast(SystemText("soldierTooFewSouls"), Upgrades::kShortToast);
        return;
    }
    ++soldier.m_level;
    // The follower gains one level and is not set to the soldier's level, so a difference between
    // the two stays. Soldiers who are not in the table change nobody else.
    for (const Follower& follower : kFollowers) {
        if (follower.soldier == soldier.m_id)
            ++GameStatic::getSoldierPref(follower.unit)->m_level;
    }
}

} // namespace qv
