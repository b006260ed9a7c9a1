#pragma once

#include "frontend/dialogs/SlidingDialog.h"
#include "state/Definitions.h"
#include "state/Records.h"

namespace qv {

class Image;
class Text;

/// Shows the heroes, and lets the player buy one, choose who goes into battle, and level that one.
class Dialog_Heroes final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Heroes>& schema);

    /// Whether a hero can be bought, or levelled with souls, the star gate aside. Also while the dialog is closed.
    bool OnNofitication() const;

    void OnClickHead(int idx);
    void OnClickSkill(int idx);
    /// Buys, selects or levels the hero who is shown.
    void OnClickBtnUpgrade();
    void OnClickExit() { OnClickClose(); }

    void OnEnable() override;

private:
    template <class T>
    using PerHero = std::array<T, kHeroCount>;
    template <class T>
    using PerSkill = std::array<T, kHeroSkillCount>;

    void OnOpened() override;
    void OnClosed() override;

    HeroPrefs& heroPref() const;
    int SoulCost(const HeroPrefs& hero) const;
    int DiamondCost() const;

    void setHeroDetail(int idxHero);
    void PlaceCheck();
    void FlashPortrait();
    void setProperties();
    void setSkillDetail(int idxSkill);
    void setDetailBtnUpgrade();

    void Buy();
    void UpgradeLevel();
    void UnlockSkill();

    Ref<SceneObject> tfUpgradeButton;
    Ref<SceneObject> tfCloseButton;
    Asset<HeroSoulCostBase> soulCost;
    PerHero<Asset<HeroItemBase>> arrHeroItems;
    PerHero<ListWrapper> arrSkillItems;
    /// In diamonds; below 0 for a hero who is not for sale.
    PerHero<int> unlockCost{};

    Ref<SceneObject> frameSelected;
    Ref<SceneObject> checkSelected;
    Vec2 checkOffset{};
    PerHero<Ref<SceneObject>> headTransform;
    Ref<SceneObject> vikingNoti;
    Ref<SceneObject> dragonNoti;

    /// Each hero's living portrait; one is active.
    PerHero<Ref<SceneObject>> spriteAvatrs;
    Ref<Image> imgMaskAvatar;
    Ref<Text> txtLevel;
    Ref<Text> txtHp;
    Ref<Text> txtAtk;
    Ref<Text> txtDef;
    Ref<Text> txtAs;

    PerSkill<Ref<Image>> imgBgSkill;
    PerSkill<Ref<Image>> imgIconSkill;
    Ref<Image> imgViewSkill;
    Ref<Text> txtNameSkill;
    Ref<Text> txtDescSkill;
    PerHero<SpriteWrapper> spriteIconSkill;
    SpriteRef spriteSkillNormal;
    SpriteRef spriteSkillPress;

    Ref<Text> txtBtnUpgrade;
    Ref<Text> txtSoul;
    Ref<Text> txtDiamond;
    Ref<SceneObject> img_icon_soul;
    Ref<Image> img_btn_upgrade;
    SpriteRef gui_btn_lock;
    SpriteRef gui_btn_unlock;

    int _idxHero = 0;
    int hp = 0;
    int atk = 0;
    Tween flash;
};

} // namespace qv
