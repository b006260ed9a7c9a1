/*
 * Records a won battle and drives its window. OnStart counts the win and locks the back button,
 * SetStar updates the stage records in GameStatic and saves them, and AnimationEnded releases the
 * button and offers the tutorial steps. The button stays locked until AnimationEnded is called.
 */
#include "frontend/results/Dialog_GameWin.h"

#include "battle/GameManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "frontend/StageRules.h"
#include "frontend/tutorial/Tutorials.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr Vec2 kBackHighlight{240, 90};

bool StageHasModes()
{
    return GameStatic::curStageNum >= kFirstStageWithModes;
}

} // namespace

void Dialog_GameWin::Describe(Schema<Dialog_GameWin>& schema)
{
    schema.Base<Dialog_GameEnded>()
        .Required("dialogReward", &Dialog_GameWin::dialogReward)
        .Required("stars", &Dialog_GameWin::stars)
        .Required("laterSockets", &Dialog_GameWin::laterSockets)
        .Required("btnBack", &Dialog_GameWin::btnBack)
        .Operation("SetStar", &Dialog_GameWin::SetStar)
        .Operation("AnimationEnded", &Dialog_GameWin::AnimationEnded);
}

void Dialog_GameWin::OnStart()
{
    ++GameStatic::TrackingWined;
    ++GameStatic::TrackingDailyWined;
    btnBack->interactable = false;
    laterSockets->SetActive(StageHasModes());
}

void Dialog_GameWin::SetStar()
{
    std::vector<StagePrefs>& stages = GameStatic::StagePrefs;
    const auto played = static_cast<size_t>(GameStatic::curStageNum);
    StagePrefs& stagePref = stages.at(played);
    stagePref.unlock = 1;
    // The last stage has no entry after it, and unlocking one would write past the end of the
    // vector.
    if (played + 1 < stages.size())
        stages[played + 1].unlock = 1;

    const int mode = GameStatic::curStageMode;
    const bool known = mode >= 1 && mode <= kStarsPerStage;
    // The map offers mode 2 for the replay of any won stage, also of one that has no modes.
    const bool earlyReplay = mode == 2 && !StageHasModes();
    // Only a mode above the recorded level counts: at level 1, a win in mode 2 raises the level to
    // 2 and adds one star, while winning mode 1 or 2 after that adds nothing.
    if (known && !earlyReplay && stagePref.level < mode) {
        stagePref.level = mode;
        GameStatic::SetStar(GameStatic::Star() + 1);
        ++GameStatic::TrackingStarEarned;
    }
    // Saved at once, so that a game that ends while the result shows still has the win.
    DataManager::SaveGame();

    // A mode outside the known range grants and shows no star, though the stages above have been
    // unlocked all the same.
    if (known)
        ShowStars(stars, earlyReplay ? 1 : mode);
}

void Dialog_GameWin::AnimationEnded()
{
    btnBack->interactable = true;
    for (const int step : {3, 22})
        GameManager::Instance->tutorials->GetTutorial(step).Show([this] { OnClickBackMap(); }, btnBack->Position(),
                                                                 kBackHighlight);
}

void Dialog_GameWin::ShowDialogReward()
{
    if (StageHasModes())
        dialogReward->SetActive(true);
}

REGISTER_COMPONENT(Dialog_GameWin);

} // namespace qv
