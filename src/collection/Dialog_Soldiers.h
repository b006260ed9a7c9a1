#pragma once

#include "frontend/dialogs/SlidingDialog.h"
#include "state/Definitions.h"
#include "state/Records.h"

namespace qv {

class Image;
class Text;

/// One soldier's card in the dialog's grid.
class GuiIconSoldier final : public Component {
public:
    static void Describe(Schema<GuiIconSoldier>& schema);

    SoldierPrefs& soldierPref() const;
    /// Shows it as locked or unlocked, as its record now is.
    void doUnLock();

    void OnEnable() override { setDetail(); }

    Asset<SoldierItemBase> soldierBase;
    Ref<Image> imgIcon;

private:
    void setDetail();

    int summonID = 0;
    Ref<SceneObject> uiLock;
    Ref<SceneObject> uiStar;
    Ref<Text> txtCost;
};

/// Shows the summonable soldiers, and lets the player unlock them with stars and level them with souls or diamonds. It
/// does not save.
class Dialog_Soldiers final : public SlidingDialog {
public:
    static constexpr int kSoldierCount = 15;

    static void Describe(Schema<Dialog_Soldiers>& schema);

    /// Whether the stars reach a locked soldier or the souls a level, the order of the rows and the star gate aside.
    /// Also while the dialog is closed.
    bool OnNofitication() const;

    void OnClickItemSoldier(int idx);
    /// Unlocks or levels the soldier who is shown.
    void OnClickBtnUpgrade();
    void OnClickExit() { OnClickClose(); }

    void OnEnable() override;

private:
    void OnOpened() override;
    void OnClosed() override;

    GuiIconSoldier& Viewed() const { return *guiIconSoldier.at(currentIdx); }

    void setSummonDetail(int idx);
    void setProperties();
    void setDetailBtnUpgrade();

    void Unlock();
    void UpgradeLevel();

    Ref<SceneObject> preview;
    /// A row for each line, in the order of the records.
    std::array<Ref<GuiIconSoldier>, kSoldierCount> guiIconSoldier;
    std::array<Ref<Image>, kSoldierCount> imgBorderIcons;
    SpriteRef spriteNormal;
    SpriteRef spriteSelected;
    Ref<SceneObject> tfUpgradeButton;
    Ref<SceneObject> tfCloseButton;
    Ref<Image> imgIconDetail;
    Ref<SceneObject> imgIconSoul;
    Ref<Text> txtLvl;
    Ref<Text> txtHp;
    Ref<Text> txtDmg;
    Ref<Text> txtDef;
    Ref<Text> txtSoul;
    Ref<Text> txtBtnUpgrade;
    Ref<Text> txtName;
    Ref<Text> txtSkillDesc;
    Ref<Text> txtTipDiamond;

    int currentIdx = 0;
};

} // namespace qv
