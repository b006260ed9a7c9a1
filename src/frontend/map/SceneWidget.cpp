/*
 * Runs the map screen as the meeting point of events, buttons and tutorial steps. Stage buttons do
 * not call the hub to report or open a stage; they trigger OnFlag and OnClickFlag, which move the
 * camera and open the battle dialog. Buttons that only open a dialog share the Open template, and
 * other classes reach the hub and its tutorials through Instance. Listeners live from OnEnable to
 * OnDisable, and OnStart relies on them when it announces the totals.
 */
#include "frontend/map/SceneWidget.h"

#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/io/Settings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/map/MapCamera.h"
#include "frontend/map/StageButton.h"
#include "platform/Platform.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr Vec2 kTallHighlight{110, 180};
constexpr Vec2 kTreasureHighlight{110, 100};

Ref<SceneWidget> currentHub;

} // namespace

void SceneWidget::Describe(Schema<SceneWidget>& schema)
{
    using Hub = SceneWidget;
    // Members bound with Field may be left empty, which is why Open, ShowTutorial15 and
    // ShowTutorial26 test the dialog before they use it. Those bound with Required are used
    // without a test.
    schema.Required("dialogBattleView", &Hub::dialogBattleView)
        .Field("Dialog_Heroes", &Hub::Dialog_Heroes)
        .Field("Dialog_Soldier", &Hub::Dialog_Soldier)
        .Field("Dialog_Skill", &Hub::Dialog_Skill)
        .Field("Dialog_Store", &Hub::Dialog_Store)
        .Field("Dialog_Achievement", &Hub::Dialog_Achievement)
        .Field("Dialog_Setting", &Hub::Dialog_Setting)
        .Field("Dialog_Treasure", &Hub::Dialog_Treasure)
        .Field("Dialog_DailyLogin", &Hub::Dialog_DailyLogin)
        .Field("Dialog_VIPCard", &Hub::Dialog_VIPCard)
        .Field("Dialog_Gift", &Hub::Dialog_Gift)
        .Field("Dialog_Items", &Hub::Dialog_Items)
        .Field("Dialog_Lina", &Hub::Dialog_Lina)
        .Field("Dialog_Thad", &Hub::Dialog_Thad)
        .Field("packageBtn", &Hub::packageBtn)
        .Required("btnGift", &Hub::btnGift)
        .Required("tfSoldierButton", &Hub::tfSoldierButton)
        .Required("tfTreasureButton", &Hub::tfTreasureButton)
        .Required("tfHeroButton", &Hub::tfHeroButton)
        .Required("tfSkillButton", &Hub::tfSkillButton)
        .Required("tfFlagButton2", &Hub::tfFlagButton2)
        .Required("tfFlagButton3", &Hub::tfFlagButton3)
        .Required("tfFlagButton4", &Hub::tfFlagButton4)
        .Required("txt_diamond", &Hub::txt_diamond)
        .Required("txt_star", &Hub::txt_star)
        .Required("imgHeader", &Hub::imgHeader)
        .Required("spriteHeaders", &Hub::spriteHeaders)
        .Required("mapCamera", &Hub::mapCamera)
        .Required("effectFlag", &Hub::effectFlag);

    schema.Operation("OnClickTreasure", &Hub::Open<&Hub::Dialog_Treasure>)
        .Operation("OnClickSetting", &Hub::Open<&Hub::Dialog_Setting>)
        .Operation("OnClickMission", &Hub::Open<&Hub::Dialog_Achievement>)
        .Operation("OnClickHeroes", &Hub::Open<&Hub::Dialog_Heroes>)
        .Operation("OnClickSoldier", &Hub::Open<&Hub::Dialog_Soldier>)
        .Operation("OnClickSkill", &Hub::Open<&Hub::Dialog_Skill>)
        .Operation("OnClickStore", &Hub::Open<&Hub::Dialog_Store>)
        .Operation("OnClickDaily", &Hub::Open<&Hub::Dialog_DailyLogin>)
        .Operation("OnClickVIPCard", &Hub::Open<&Hub::Dialog_VIPCard>)
        .Operation("OnClickItems", &Hub::Open<&Hub::Dialog_Items>)
        .Operation("OnClickLina", &Hub::Open<&Hub::Dialog_Lina>)
        .Operation("OnClickThad", &Hub::Open<&Hub::Dialog_Thad>)
        .Operation("OnClickShowGift", &Hub::OnClickShowGift)
        .Operation("OnClickArena", &Hub::OnClickArena)
        .Operation("OnClickRate", &Hub::OnClickRate)
        .Operation("OnClickRank", &Hub::OnClickRank)
        .Operation("OpenFaceBook", &Hub::OpenFaceBook)
        .Operation("OnClickHummerStar", &Hub::OnClickHummerStar);
}

Ref<SceneWidget> SceneWidget::Instance()
{
    return currentHub;
}

void SceneWidget::OnCreate()
{
    // Must be set before a stage button shows a tutorial or the battle dialog has opened, as both
    // use Instance without testing it.
    currentHub = this;
    Dialog_Loading::Create()->DoLoadOut();
    TrackBtnSale();
}

void SceneWidget::OnEnable()
{
    // Registered here and not in OnStart, because stage buttons trigger OnFlag from their own
    // OnStart and an event sent earlier than the listener would be lost.
    EventManager::RegisterListener<&SceneWidget::OnFlag>(EventID::SceneWidget::OnFlag, *this);
    EventManager::RegisterListener<&SceneWidget::OnClickFlag>(EventID::SceneWidget::OnClickFlag, *this);
    EventManager::RegisterListener<&SceneWidget::UpdateDiamond>(EventID::Currency::diamond, *this);
    // Brings back the gift button that OnClickShowGift has hidden.
    btnGift->SetActive(true);
}

void SceneWidget::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void SceneWidget::OnStart()
{
    // A stage button may report its flag before or after this point. OnFlag both stores the
    // position and focuses on it, so the view ends at the flag in either order.
    mapCamera->Focus(_curFlagPos);
    PointAtButton(4, *tfSoldierButton, kTallHighlight);
    PointAtButton(12, *tfTreasureButton, kTreasureHighlight);
    PointAtButton(23, *tfTreasureButton, kTreasureHighlight);
    SetPlayerHeader();
    DataManager::SaveGame();

    // Announces the totals to every counter of the new scene.
    GameStatic::SetDiamond(GameStatic::Diamond());
    GameStatic::SetStar(GameStatic::Star());
    // The diamond label follows its event through UpdateDiamond, but the hub listens to no event
    // for stars, so this label is set directly.
    txt_star->SetNumber(GameStatic::Star());
    GameStatic::isPVPMode = false;
}

void SceneWidget::SetPlayerHeader()
{
    // heroSelected must be a valid index below kHeroCount, or at() throws.
    imgHeader->sprite = spriteHeaders.at(GameStatic::heroSelected);
}

void SceneWidget::TrackBtnSale()
{
    // Button and offer are matched by index, so packageBtn must keep the order of _packageSale and
    // must not be longer. An entry of 0 means that the offer can still be taken.
    for (size_t offer = 0; offer < packageBtn.size(); ++offer)
        packageBtn[offer]->SetActive(GameStatic::_packageSale.at(offer) == 0);
}

void SceneWidget::UpdateDiamond()
{
    txt_diamond->SetNumber(GameStatic::Diamond());
}

// If several open stages have not been won, each gets its effect and the last to report keeps the
// camera. A parameter that holds no Vec3 is ignored.
void SceneWidget::OnFlag(const EventParam& param)
{
    if (const Vec3* position = param.Get<Vec3>()) {
        _curFlagPos = *position;
        Instantiate(effectFlag, _curFlagPos);
        mapCamera->Focus(_curFlagPos);
    }
}

void SceneWidget::OnClickFlag(const EventParam& param)
{
    const int* stage = param.Get<int>();
    // While the battle dialog is open a second press is dropped, so the stage cannot change under
    // it.
    if (!stage || dialogBattleView->IsActiveSelf())
        return;
    GameStatic::curStageNum = *stage;
    // The mode after the highest one won; a level that names no mode leaves the choice as it was.
    const int level = GameStatic::StagePrefs.at(*stage).level;
    // Level 0 selects mode 1 and level 1 mode 2; at kStarsPerStage there is no next mode, and min
    // stays on the last. The result always passes Dialog_Battle::IsSelectable, which asks for a
    // level of at least mode - 1.
    if (level >= 0 && level <= kStarsPerStage)
        GameStatic::curStageMode = std::min(level + 1, kStarsPerStage);
    // Comes last, because the dialog reads the stage and the mode as it is switched on.
    dialogBattleView->SetActive(true);
}

// The member pointer is a template argument, so that each dialog gets a handler of its own without
// parameters, as Operation binds them in Describe. The click sounds even if the dialog is absent.
template <Ref<SceneObject> SceneWidget::*dialog>
void SceneWidget::Open()
{
    PlayClick();
    if (this->*dialog)
        (this->*dialog)->SetActive(true);
}

void SceneWidget::OnClickShowGift()
{
    Open<&SceneWidget::Dialog_Gift>();
    btnGift->SetActive(false);
}

void SceneWidget::OnClickArena()
{
    PlayClick();
    Utils::ShowToast(Localization::Get("arenaComingSoon"), 480);
}

void SceneWidget::OnClickRate()
{
    PlayClick();
    Platform::Current().store.RateIfNetworkAvailable();
    GameStatic::rate = 1;
}

void SceneWidget::OnClickRank()
{
    PlayClick();
    Platform::Current().gameService.ShowLeaderboard(Settings::GetString("leaderboardId"));
}

void SceneWidget::OpenFaceBook()
{
    PlayClick();
    Platform::Current().shell.OpenLink(Settings::GetString("socialPageLink"));
}

void SceneWidget::OnClickHummerStar()
{
    PlayClick();
}

// Hands the tutorial the button's own bound call, so that a press there does what the button does.
// The object must carry a Button.
void SceneWidget::PointAtButton(int step, const SceneObject& button, Vec2 size)
{
    tutorials.GetTutorial(step).Show(button.GetComponent<Button>()->BoundCall(), button.Position(), size);
}

// The camera moves only for a step that is due; a call out of turn leaves the player's view alone.
void SceneWidget::PointAtStage(int step, StageButton& stage)
{
    // The player may have dragged the map away from it.
    if (tutorials.GetTutorial(step).IsDue())
        mapCamera->Focus(stage.Position());
    stage.ShowTutorial(step);
}

void SceneWidget::ShowTutorial7()
{
    PointAtStage(7, *tfFlagButton2);
}

void SceneWidget::ShowTutorial19()
{
    PointAtStage(19, *tfFlagButton3);
}

void SceneWidget::ShowTutorial31()
{
    PointAtStage(31, *tfFlagButton4);
}

// Goes through ITreasureTutorial, so the hub need not know the dialog's class; the object must
// carry a component that implements it.
void SceneWidget::ShowTutorial15()
{
    if (Dialog_Treasure)
        Dialog_Treasure->GetComponent<ITreasureTutorial>()->Tutorial15();
}

void SceneWidget::ShowTutorial26()
{
    if (Dialog_Treasure)
        Dialog_Treasure->GetComponent<ITreasureTutorial>()->Tutorial26();
}

void SceneWidget::ShowTutorial16()
{
    PointAtButton(16, *tfHeroButton, kTallHighlight);
}

void SceneWidget::ShowTutorial27()
{
    PointAtButton(27, *tfSkillButton, kTallHighlight);
}

REGISTER_COMPONENT(SceneWidget);

} // namespace qv
