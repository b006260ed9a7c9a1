// What the HUD does when the battle is decided: who falls, and which windows open.

#include "battle/GameManager.h"
#include "battle/hud/UIManager.h"
#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "missions/Dialog_Mission.h"
#include "missions/Missions.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/MonsterController.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

/// From the result window to the reward cards or the objectives' results.
constexpr float kFollowUpDelay = 2;

template <class Controller>
void KillAll(const GameManager::Side& side)
{
    for (const Ref<SceneObject>& object : GameManager::Side(side)) {
        if (const Ref<Controller> unit = object ? object->GetComponent<Controller>() : nullptr)
            unit->Dead();
    }
}

/// Judges the objectives after one more update, in which those that wait for the win are met.
bool HasCompletedPackage()
{
    GameManager::Instance->UpdateObjectives();
    return std::ranges::all_of(GameManager::Instance->CurrentObjectives(), &BaseMissionType::HasComplete);
}

} // namespace

void UIManager::OnGameWined(const EventParam& param)
{
    // No panel of the battle stays open under its result.
    EventManager::TriggerEvent(EventID::CampA::CLOSE_UI);
    ctReborn.Stop();
    priceReborn->SetActive(false);
    routineNewTurn.Stop();
    if (std::get<int>(param.data) == 1) {
        ShowWin();
        KillAll<MonsterController>(GameManager::Instance->listCampB);
    } else {
        ShowDefeat();
        KillAll<SoldierController>(GameManager::Instance->listCampA);
    }
}

void UIManager::ShowWin()
{
    const bool hasObjectives = GameStatic::curStageNum >= Missions::kFirstStage;
    const bool firstClear = GameStatic::StagePrefs.at(GameStatic::curStageNum).level <= 0;
    if (!hasObjectives || firstClear || GameStatic::curStageMode < 2) {
        ShowVictory();
        if (hasObjectives && firstClear)
            StartRoutine(CoroutineUtils::WaitSeconds(kFollowUpDelay, [this] { ShowDialogReward(); }));
        return;
    }

    if (HasCompletedPackage()) {
        ShowVictory();
    } else {
        GameStatic::SetWinOrLose(0, false);
        ShowDefeat();
    }
    StartRoutine(CoroutineUtils::WaitSeconds(kFollowUpDelay, [this] { ShowMissionResult(); }));
}

void UIManager::ShowVictory()
{
    SoundManager::Play(Constant::SFX_CASTLEFAILED);
    SoundManager::Play(Constant::SFX_VICTORY);
    dialogGameWined->SetActive(true);
}

void UIManager::ShowDefeat()
{
    SoundManager::Play(Constant::SFX_DEFEAT);
    dialogGameEnded->SetActive(true);
}

void UIManager::ShowMissionResult()
{
    dialogMission->Object().SetActive(true);
    GameStatic::curStageMode == 2 ? dialogMission->ShowEnd1() : dialogMission->ShowEnd2();
}

void UIManager::ShowDialogReward()
{
    dialogReward->SetActive(true);
}

} // namespace qv
