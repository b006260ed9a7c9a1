#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"
#include "frontend/tutorial/Tutorials.h"
#include "state/Records.h"

#include <array>

namespace qv {

class Image;
class MapCamera;
class StageButton;
class Text;
struct EventParam;

/// What the hub asks of the treasure dialog when a reward view has closed.
class ITreasureTutorial {
public:
    virtual ~ITreasureTutorial() = default;

    virtual void Tutorial15() = 0;
    virtual void Tutorial26() = 0;
};

/// The hub of the world map: its header, the buttons that open the dialogs, and the map's part of the tutorial.
class SceneWidget final : public Component {
public:
    static void Describe(Schema<SceneWidget>& schema);

    /// Empty outside the map scene.
    static Ref<SceneWidget> Instance();

    /// Shows the portrait of the chosen hero.
    void SetPlayerHeader();
    /// Shows the buttons of the offers that have not been taken.
    void TrackBtnSale();
    /// Grants and shows the day's gift of the VIP level and, with `isCard`, of a running VIP card. Does not save.
    static void VIPReward(bool isCard);

    /// After the soldier, heroes and skill dialogs: the next stage's flag.
    void ShowTutorial7();
    void ShowTutorial19();
    void ShowTutorial31();
    /// After a reward view: the close button of the treasure dialog.
    void ShowTutorial15();
    void ShowTutorial26();
    /// After the treasure dialog: the heroes and skills buttons.
    void ShowTutorial16();
    void ShowTutorial27();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Tutorials tutorials;

private:
    /// The handler of a button that only opens a dialog.
    template <Ref<SceneObject> SceneWidget::*dialog>
    void Open();

    void OnClickShowGift();
    void OnClickArena();
    void OnClickRate();
    void OnClickRank();
    void OpenFaceBook();
    void OnClickHummerStar();

    void OnFlag(const EventParam& param);
    void OnClickFlag(const EventParam& param);
    void UpdateDiamond();
    void PointAtButton(int step, const SceneObject& button, Vec2 size);
    void PointAtStage(int step, StageButton& stage);

    Ref<SceneObject> dialogBattleView;
    Ref<SceneObject> Dialog_Heroes;
    Ref<SceneObject> Dialog_Soldier;
    Ref<SceneObject> Dialog_Skill;
    Ref<SceneObject> Dialog_Store;
    Ref<SceneObject> Dialog_Achievement;
    Ref<SceneObject> Dialog_Setting;
    Ref<SceneObject> Dialog_Treasure;
    Ref<SceneObject> Dialog_DailyLogin;
    Ref<SceneObject> Dialog_VIPCard;
    Ref<SceneObject> Dialog_Gift;
    // The offers, which the map need not have.
    Ref<SceneObject> Dialog_Items;
    Ref<SceneObject> Dialog_Lina;
    Ref<SceneObject> Dialog_Thad;
    std::vector<Ref<SceneObject>> packageBtn;

    Ref<SceneObject> btnGift;
    Ref<SceneObject> tfSoldierButton;
    Ref<SceneObject> tfTreasureButton;
    Ref<SceneObject> tfHeroButton;
    Ref<SceneObject> tfSkillButton;
    Ref<StageButton> tfFlagButton2;
    Ref<StageButton> tfFlagButton3;
    Ref<StageButton> tfFlagButton4;

    Ref<Text> txt_diamond;
    Ref<Text> txt_star;
    Ref<Image> imgHeader;
    std::array<SpriteRef, kHeroCount> spriteHeaders;

    Ref<MapCamera> mapCamera;
    TemplateRef effectFlag;
    Vec3 _curFlagPos;
};

} // namespace qv
