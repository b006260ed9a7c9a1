#pragma once

#include "engine/scene/Component.h"
#include "state/Definitions.h"

#include <array>

namespace qv {

class BtnBag;
class BtnItemBag;
class Dialog_Mission;
class Image;
class Slider;
class Text;
struct EventParam;

/// The head-up display of a campaign battle. Besides the read-outs it runs the free squad's timer and the hero's
/// revival, and it decides what the player sees when the battle ends.
class UIManager final : public Component {
public:
    static constexpr int kRebornPrice = 50;

    static void Describe(Schema<UIManager>& schema);

    /// Opens the briefing of the second and third star modes.
    void ShowMission();
    /// Opens the help window.
    void ShowTutorial();
    void ShowTutorial33();
    void ShowTutorial34();
    /// Sends a free squad now, and starts its timer afresh.
    void ResetNewTurnBase();
    void UpdateGuiRoundProgress();
    /// Flashes the warning that the castle is in danger.
    void UpdateGuiWarning();
    /// Whether the castle's upgrade may be offered, gold aside.
    static bool CanShowUICampA();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// The windows of a loss and of a win.
    Ref<SceneObject> dialogGameEnded, dialogGameWined;

private:
    void OnGameStart();
    void ActiveUI() { ShowGroups(true); }
    void UnActiveUI() { ShowGroups(false); }
    void ShowGroups(bool shown);
    void ActiveUISkillPlayer();
    void setDetailPlayer();
    void WaitForNewTurnBase(float time);
    void OnGoldValue();
    void OnDiamondValue();
    void OnHpCampAChanged();
    void OnCurrentHpCampAChanged();
    void UnActiveGuiWarning();
    void OnClickPause();
    static void OnUserAttemptToRate();

    void OnHpPlayerChanged(const EventParam& param);
    void OnClickRebornPlayer();
    void RebornPlayer();

    void OnGameWined(const EventParam& param);
    void ShowWin();
    void ShowVictory();
    void ShowDefeat();
    void ShowMissionResult();
    void ShowDialogReward();

    Ref<SceneObject> dialogReward, dialogPause, dialogTutorial;
    Ref<Dialog_Mission> dialogMission;
    Ref<SceneObject> guiWarning;
    /// The parts that are hidden until the battle starts.
    std::vector<Ref<SceneObject>> groups;
    Ref<Text> txtGold, txtDiamond, txtStage, txtHpCampA, waveText;
    Ref<Image> imgFillHpCampA, imgFillTurnBase;
    Ref<Slider> waveProgress;

    Ref<Image> imgFillHealthPlayer, imgMaskPlayer, imgAvatarPlayer;
    Ref<Text> txtLvlPlayer;
    Ref<SceneObject> priceReborn;
    std::array<Ref<Image>, 4> imgSkills;
    /// By hero.
    std::vector<SpriteIconSKill> spriteIconSkill;
    std::vector<SpriteRef> spriteAvatarPlayer;

    std::array<Ref<SceneObject>, 4> transIconSkill;
    std::array<Ref<SceneObject>, 4> transIconSupport;
    Ref<SceneObject> transIconBag, transListBag;
    Ref<BtnBag> btnBag;
    /// The gold bag.
    Ref<BtnItemBag> btnItemBag;

    RoutineHandle routineNewTurn;
    RoutineHandle ctReborn;
};

} // namespace qv
