#pragma once

#include "battle/CastleLevel.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"
#include "state/EnumID.h"

namespace qv {

class Animator;
class BtnSummon;
class Image;
class Text;

/// The panel in which the castle is upgraded, and the hot key that opens it while the castle is out of view.
class UICampA final : public Component {
public:
    static void Describe(Schema<UICampA>& schema);

    bool IsOpen() const { return root->IsActiveSelf(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    PerUpgrade<int> arrCost{};

private:
    /// Closes it when it is open. Like CloseUI, it is ignored while the panel is in motion.
    void OpenUI();
    void CloseUI();
    void Close();
    void onClickHotKey();
    void OnGoldValue();
    void OnAnimStart() { isAnimRunning = true; }
    void OnAnimEnd() { isAnimRunning = false; }

    Ref<SceneObject> hotkeyCampA;
    Ref<SceneObject> root;
    Ref<Animator> animator;
    bool isAnimRunning = false;
};

/// Upgrades the castle along one line of soldiers, and so fills the next summon button.
class BtnUnlockSummon final : public Component {
public:
    static void Describe(Schema<BtnUnlockSummon>& schema);

    /// Whether a press would buy an upgrade, gold aside.
    bool CanPress() const;
    /// Has the portraits of the soldiers that the player has unlocked on this line made with the scene, for this
    /// button and for the summon buttons that they may fill.
    void PrepareIcons();

    void OnEnable() override;
    void OnDisable() override;

    /// The line, from 1.
    int summonType = 0;
    PerUpgrade<EnumID::SoldierID> arrSummonID{};
    PerUpgrade<int> arrCost{};

private:
    void InitView();
    void Active();
    void UnActive();
    bool IsAllowed(int level) const;
    void OnGoldValue();
    void OnCickUnlockSummon(int summonNational);
    void onClickUnlockSummon0() { OnCickUnlockSummon(0); }

    Ref<SceneObject> lockObject;
    Ref<SceneObject> unlockObject;
    Ref<Image> icon;
    Ref<Text> txtCost;
    PerUpgrade<SpriteRef> icons;
    PerUpgrade<Ref<BtnSummon>> arrBtnSummon;

    /// The castle level from which it offers an upgrade. The offer lapses as soon as any button has sold one.
    int offeredLevel = -1;
};

} // namespace qv
