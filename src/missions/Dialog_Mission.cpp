/*
 * Drives one panel in its two uses. Before the battle it starts the current stage's objectives and
 * lists them; after it, it lists how they ended. Both uses fill the same parent, which is emptied
 * on the click that leads on.
 */
#include "missions/Dialog_Mission.h"

#include "battle/GameManager.h"
#include "core/EventManager.h"
#include "core/ObjectUtils.h"
#include "engine/scene/Schema.h"
#include "frontend/results/Dialog_GameWin.h"
#include "missions/Missions.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// A stage without a set gives an empty list, so the loops below do nothing and only the captions
// change.
ObjectiveList ObjectivesOf(int mode)
{
    const BaseMission* set = GameManager::Instance->GetMissionType(GameStatic::curStageNum);
    return set ? set->ObjectivesOf(mode) : ObjectiveList();
}

} // namespace

REGISTER_COMPONENT(Dialog_Mission);

void Dialog_Mission::Describe(Schema<Dialog_Mission>& schema)
{
    schema.Field("dialogGameWin", &Dialog_Mission::dialogGameWin)
        .Required("parent", &Dialog_Mission::parent)
        .Field("briefingOnly", &Dialog_Mission::briefingOnly)
        .Field("resultsOnly", &Dialog_Mission::resultsOnly)
        .Operation("OnClickStartGame", &Dialog_Mission::OnClickStartGame);
}

void Dialog_Mission::ShowBegin(int mode)
{
    ShowCaptions(true);
    for (BaseMissionType* objective : ObjectivesOf(mode)) {
        objective->Init();
        objective->CreateBeginUI(parent);
    }
}

void Dialog_Mission::ShowEnd(int mode)
{
    ShowCaptions(false);
    for (const BaseMissionType* objective : ObjectivesOf(mode))
        objective->CreateEndUI(parent);
}

void Dialog_Mission::ShowCaptions(bool briefing)
{
    for (const Ref<SceneObject>& caption : briefingOnly)
        caption->SetActive(briefing);
    for (const Ref<SceneObject>& caption : resultsOnly)
        caption->SetActive(!briefing);
}

void Dialog_Mission::ClearAll()
{
    DestroyChildren(*parent);
}

void Dialog_Mission::OnClickStartGame()
{
    Object().SetActive(false);
    ClearAll();
    // An undecided battle means that the click came from the briefing. Once it is decided, only a
    // result of 1, a win, leads to the rewards; otherwise the panel just closes.
    if (!GameManager::IsDecided())
        EventManager::TriggerEvent(EventID::GameState::START);
    else if (GameStatic::IsWinOrLose() == 1)
        dialogGameWin->ShowDialogReward();
}

} // namespace qv
