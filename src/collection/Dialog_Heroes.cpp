/*
 * Runs the dialog in which heroes are looked at, bought, chosen for battle and levelled. A tap on
 * a head goes to setHeroDetail, which stores the shown hero in _idxHero and redraws everything
 * from it. The hero shown and the hero who fights, GameStatic::heroSelected, are separate, and the
 * one large button acts on the difference between them. Its press changes the stored records,
 * saves the game and redraws the button, so the records hold the truth and the widgets just mirror
 * it.
 */
#include "collection/Dialog_Heroes.h"

#include "collection/DialogParts.h"
#include "collection/SkillDescription.h"
#include "collection/Upgrades.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/rewards/Reward.h"
#include "state/DataManager.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

// The entry at a slot is the hero level that opens that skill. The levels must stay in ascending
// order, because UnlockSkill does a binary search on them.
constexpr std::array<int, kHeroSkillCount> lvlUnlockSkill{2, 5, 10, 15};

// The two heroes who are given, never sold: for coming back on another day, and for the third VIP level.
constexpr int kReturnGiftHero = 2;
constexpr int kVipHero = 6;

// The sorceress's golem grows with her.
constexpr int kSorceress = 90005;
constexpr int kGolem = 61016;

constexpr int kHeroUpgradeStep = 17;
constexpr int kHeroCloseStep = 18;

constexpr float kFlashTime = 0.1f;

} // namespace

REGISTER_COMPONENT(Dialog_Heroes);

void Dialog_Heroes::Describe(Schema<Dialog_Heroes>& schema)
{
    schema.Base<SlidingDialog>()
        .Required("tfUpgradeButton", &Dialog_Heroes::tfUpgradeButton)
        .Required("tfCloseButton", &Dialog_Heroes::tfCloseButton)
        .Required("soulCost", &Dialog_Heroes::soulCost)
        .Required("arrHeroItems", &Dialog_Heroes::arrHeroItems)
        .Required("arrSkillItems", &Dialog_Heroes::arrSkillItems)
        .Required("unlockCost", &Dialog_Heroes::unlockCost)
        .Required("frameSelected", &Dialog_Heroes::frameSelected)
        .Required("checkSelected", &Dialog_Heroes::checkSelected)
        .Required("checkOffset", &Dialog_Heroes::checkOffset)
        .Required("headTransform", &Dialog_Heroes::headTransform)
        .Required("vikingNoti", &Dialog_Heroes::vikingNoti)
        .Required("dragonNoti", &Dialog_Heroes::dragonNoti)
        .Required("spriteAvatrs", &Dialog_Heroes::spriteAvatrs)
        .Required("imgMaskAvatar", &Dialog_Heroes::imgMaskAvatar)
        .Required("txtLevel", &Dialog_Heroes::txtLevel)
        .Required("txtHp", &Dialog_Heroes::txtHp)
        .Required("txtAtk", &Dialog_Heroes::txtAtk)
        .Required("txtDef", &Dialog_Heroes::txtDef)
        .Required("txtAs", &Dialog_Heroes::txtAs)
        .Required("imgBgSkill", &Dialog_Heroes::imgBgSkill)
        .Required("imgIconSkill", &Dialog_Heroes::imgIconSkill)
        .Required("imgViewSkill", &Dialog_Heroes::imgViewSkill)
        .Required("txtNameSkill", &Dialog_Heroes::txtNameSkill)
        .Required("txtDescSkill", &Dialog_Heroes::txtDescSkill)
        .Required("spriteIconSkill", &Dialog_Heroes::spriteIconSkill)
        .Required("spriteSkillNormal", &Dialog_Heroes::spriteSkillNormal)
        .Required("spriteSkillPress", &Dialog_Heroes::spriteSkillPress)
        .Required("txtBtnUpgrade", &Dialog_Heroes::txtBtnUpgrade)
        .Required("txtSoul", &Dialog_Heroes::txtSoul)
        .Required("txtDiamond", &Dialog_Heroes::txtDiamond)
        .Required("img_icon_soul", &Dialog_Heroes::img_icon_soul)
        .Required("img_btn_upgrade", &Dialog_Heroes::img_btn_upgrade)
        .Required("gui_btn_lock", &Dialog_Heroes::gui_btn_lock)
        .Required("gui_btn_unlock", &Dialog_Heroes::gui_btn_unlock)
        .Operation("OnClickHead", &Dialog_Heroes::OnClickHead)
        .Operation("OnClickSkill", &Dialog_Heroes::OnClickSkill)
        .Operation("OnClickBtnUpgrade", &Dialog_Heroes::OnClickBtnUpgrade)
        .Operation("OnClickExit", &Dialog_Heroes::OnClickExit);
}

bool Dialog_Heroes::OnNofitication() const
{
    for (int idx = 0; idx < kHeroCount; ++idx) {
        const HeroPrefs& hero = GameStatic::HeroPrefs.at(idx);
        // Every owned hero counts here, not just the one who fights. The level is tested before
        // SoulCost, which looks up its table by level. For a hero not yet owned, the price must be
        // above 0, which leaves out those who are not for sale.
        const bool affordable = hero.m_unlock == 1 ? hero.m_level < kMaxLevel && hero.m_soul >= SoulCost(hero)
                                                   : unlockCost[idx] > 0 && GameStatic::Diamond() >= unlockCost[idx];
        if (affordable)
            return true;
    }
    return false;
}

void Dialog_Heroes::OnEnable()
{
    SlidingDialog::OnEnable();
    // Each opening starts with the hero who fights, whoever was shown last. The two marks below
    // stay only until their gift heroes are unlocked.
    setHeroDetail(GameStatic::heroSelected);
    vikingNoti->SetActive(GameStatic::HeroPrefs.at(kReturnGiftHero).m_unlock != 1);
    dragonNoti->SetActive(GameStatic::HeroPrefs.at(kVipHero).m_unlock != 1);
}

void Dialog_Heroes::OnOpened()
{
    OfferStep(kHeroUpgradeStep, *tfUpgradeButton, kUpgradeHighlight, [this] { OnClickBtnUpgrade(); });
    OfferStep(kHeroCloseStep, *tfCloseButton, kCloseHighlight, [this] { OnClickExit(); });
}

void Dialog_Heroes::OnClosed()
{
    SceneWidget::Instance()->ShowTutorial19();
}

void Dialog_Heroes::OnClickHead(int idx)
{
    SoundManager::Play(fmt::format("{}Voice", kFirstHeroId + idx));
    setHeroDetail(idx);
}

void Dialog_Heroes::OnClickSkill(int idx)
{
    PlayChoiceClick();
    setSkillDetail(idx);
}

void Dialog_Heroes::OnClickBtnUpgrade()
{
    PlayChoiceClick();
    // The order of the tests decides what a press means. The hero who fights is levelled, another
    // owned hero is sent to fight, and one with a price of 0 or more is bought. With a price below
    // 0 nothing happens. Buying doesn't select the hero, so that takes a second press.
    if (_idxHero == GameStatic::heroSelected) {
        if (Upgrades::PassStarGate(heroPref().m_level))
            UpgradeLevel();
        // Sent even if the star gate or the price stopped the upgrade, so listeners must look at
        // the records themselves.
        EventManager::TriggerEvent(EventID::Notification::Hero);
    } else if (heroPref().m_unlock == 1) {
        GameStatic::heroSelected = _idxHero;
        PlaceCheck();
        SceneWidget::Instance()->SetPlayerHeader();
    } else if (unlockCost.at(_idxHero) >= 0) {
        Buy();
    }
    DataManager::SaveGame();
    // Needed after choosing or buying, as the same button now offers something else.
    setDetailBtnUpgrade();
}

HeroPrefs& Dialog_Heroes::heroPref() const
{
    return GameStatic::HeroPrefs.at(_idxHero);
}

int Dialog_Heroes::SoulCost(const HeroPrefs& hero) const
{
    // The table starts with the price of leaving level 1, so a hero at level 1 reads entry 0 and
    // one at level 4 reads entry 3.
    return soulCost->upgradeCost.at(hero.m_level - 1);
}

int Dialog_Heroes::DiamondCost() const
{
    // The whole soul cost is turned into diamonds, whatever souls are held. At a price of 2 and a
    // cost of 30, it is 60 even for a player with 29 souls.
    return arrHeroItems.at(_idxHero)->diamondToSoulPrice * SoulCost(heroPref());
}

void Dialog_Heroes::setHeroDetail(int idxHero)
{
    // Set before anything else, since the helpers called below find their hero through it.
    _idxHero = idxHero;
    frameSelected->SetLocalPosition(headTransform.at(idxHero)->LocalPosition());
    PlaceCheck();
    for (int slot = 0; slot < kHeroSkillCount; ++slot)
        imgIconSkill[slot]->sprite = spriteIconSkill[idxHero].arrSprite.at(slot);
    FlashPortrait();
    for (int idx = 0; idx < kHeroCount; ++idx)
        spriteAvatrs[idx]->SetActive(idx == idxHero);
    ShowOnly(*img_icon_soul, RewardIcons::Get().heroSouls[idxHero]);

    // This must run before setSkillDetail, which puts the hp and atk worked out here into the
    // skill's description.
    setProperties();
    setSkillDetail(0);
    setDetailBtnUpgrade();
}

void Dialog_Heroes::PlaceCheck()
{
    // The check marks the hero who fights, while the frame marks the one who is shown, so they can
    // be on different heads.
    checkSelected->SetAnchoredPosition(headTransform.at(GameStatic::heroSelected)->AnchoredPosition() + checkOffset);
}

void Dialog_Heroes::FlashPortrait()
{
    // A flash that is still running is stopped and the mask made clear again, or quick taps would
    // leave two tweens working on one colour. The two yoyo loops take the alpha from 0 to 1 and
    // back, each in kFlashTime, so a flash lasts 0.2 seconds.
    flash.Kill();
    imgMaskAvatar->color = Color{1, 1, 1, 0};
    flash = Tweens::Fade(*this, *imgMaskAvatar, 1, kFlashTime).SetEase(Ease::Linear).Loops(2, Tween::Loop::Yoyo);
}

void Dialog_Heroes::setProperties()
{
    const HeroItemBase& base = *arrHeroItems.at(_idxHero);
    const int level = heroPref().m_level;
    hp = Formula::CalcHpHero(base.baseHp, base.baseHpRatio, level);
    atk = Formula::CalcAtkHero(base.baseAtk, base.baseAtkRatio, level);

    txtLevel->SetText(level >= kMaxLevel ? Localization::Get("levelMax") : GameText("heroLevel", level));
    txtHp->SetNumber(hp);
    txtAtk->SetText(fmt::format("{} - {}", Formula::CalcAtkMinHero(base.baseAtk, base.baseAtkRatio, level),
                                Formula::CalcAtkMaxHero(base.baseAtk, base.baseAtkRatio, level)));
    txtDef->SetNumber(Formula::CalcArmorHero(base.baseArmor, level));
    txtAs->SetText(fmt::format("{}", base.atkSpeed));
}

void Dialog_Heroes::setSkillDetail(int idxSkill)
{
    for (int slot = 0; slot < kHeroSkillCount; ++slot) {
        imgBgSkill[slot]->sprite = slot == idxSkill ? spriteSkillPress : spriteSkillNormal;
        imgBgSkill[slot]->SetNativeSize();
    }
    imgViewSkill->sprite = spriteIconSkill.at(_idxHero).arrSprite.at(idxSkill);

    const SkillItemBase& skill = *arrSkillItems.at(_idxHero).arrSkill.at(idxSkill);
    std::string name = Coloured("orange", skill.Name(GameStatic::language));
    // m_skill is the number of skills that are open. With 2 open, slots 2 and 3 are still locked
    // and show levels 10 and 15.
    if (idxSkill >= heroPref().m_skill)
        name += " " + Coloured("lime", GameText("heroSkillUnlockLevel", lvlUnlockSkill.at(idxSkill)));
    txtNameSkill->SetText(name);
    txtDescSkill->SetText(DescribeSkill(skill, _idxHero, idxSkill, atk, hp, GameStatic::language));
}

void Dialog_Heroes::setDetailBtnUpgrade()
{
    const HeroPrefs& hero = heroPref();
    const bool fights = _idxHero == GameStatic::heroSelected;
    // The hero who fights counts as owned whatever his unlock flag says.
    const bool owned = fights || hero.m_unlock == 1;
    const int price = unlockCost.at(_idxHero);
    // The hero who fights at the top level has nothing left to rise to.
    const bool topped = fights && hero.m_level >= kMaxLevel;

    tfUpgradeButton->SetActive(!topped);
    txtSoul->Object().Parent()->SetActive(!topped);
    // The locked picture is just for a hero who is neither owned nor for sale. One who costs too
    // much still gets the open button, and Buy tells the player what is lacking.
    img_btn_upgrade->sprite = owned || price >= 0 ? gui_btn_unlock : gui_btn_lock;
    if (owned)
        txtBtnUpgrade->SetKey(fights ? "upgradeButton" : "heroSelect");
    else if (price < 0)
        txtBtnUpgrade->SetKey(_idxHero == kVipHero ? "heroVipUnlock" : "heroLocked");
    else
        txtBtnUpgrade->SetText(fmt::format("(diamond) {}", price));

    // Only the hero who fights can be levelled, so the others show the souls they hold without a
    // cost.
    txtSoul->SetText(fights ? HeldOfNeeded(hero.m_soul, SoulCost(hero)) : Coloured("lime", hero.m_soul));
    txtDiamond->Object().SetActive(fights && !topped);
    txtDiamond->SetText(SystemText("heroDiamondOffer", DiamondCost()));
}

void Dialog_Heroes::Buy()
{
    // The caller has made sure that the price isn't negative. A negative one would pass the test
    // below and add diamonds instead of taking them.
    const int price = unlockCost.at(_idxHero);
    if (GameStatic::Diamond() < price) {
        Utils::ShowToast(Localization::Get("heroTooFewDiamonds"));
        return;
    }
    // First, for the red dot tests again when it hears of the diamonds.
    heroPref().m_unlock = 1;
    GameStatic::SetDiamond(GameStatic::Diamond() - price);
}

void Dialog_Heroes::UpgradeLevel()
{
    HeroPrefs& hero = heroPref();
    // Souls are tried first, and diamonds only when the souls don't suffice. If both fail, the
    // method returns before any record has changed. The step that points at the close button
    // follows a payment in souls only.
    if (Upgrades::Spend(hero.m_soul, SoulCost(hero))) {
        StartRoutine(OfferStepShortly(kHeroCloseStep, tfCloseButton, kCloseHighlight, [this] { OnClickExit(); }));
    } else if (!Upgrades::SpendDiamonds(DiamondCost())) {
        Utils::ShowToast(Localization::Get("heroTooFewSouls"), Upgrades::kShortToast);
        return;
    }
    ++hero.m_level;
    ++GameStatic::TrackingHeroUpgrade;
    if (hero.m_id == kSorceress)
        ++GameStatic::getSoldierPref(kGolem)->m_level;
    // The skills are counted again before the redraw, so that a skill opened by this level no
    // longer shows as locked.
    UnlockSkill();
    setHeroDetail(_idxHero);
}

void Dialog_Heroes::UnlockSkill()
{
    HeroPrefs& hero = heroPref();
    // upper_bound finds the first unlock level above the hero's, and its index is the number of
    // skills open. Level 1 gives 0, level 4 gives 1, level 5 gives 2, and 15 or more gives 4.
    // Counting afresh from the level means that the result doesn't depend on the old value.
    hero.m_skill = static_cast<int>(std::ranges::upper_bound(lvlUnlockSkill, hero.m_level) - lvlUnlockSkill.begin());
}

} // namespace qv
