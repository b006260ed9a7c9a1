/*
 * Finds its way between battles by pressing buttons and waiting for the scene or button that
 * should follow. Fight ties the parts together: it enters the battle from the map, lets an
 * AutoPlayer play it, clears the result windows and ends on the map again. One map dialog at most
 * is remembered as open, and it is shut before a battle starts. The tutorial can cut in on the map
 * and during the bag lesson, so it is followed there before anything else is pressed.
 */
#include "dev/campaign/Hub.h"

#include "dev/AutoPlayer.h"
#include "engine/ui/Button.h"
#include "frontend/StageRules.h"
#include "frontend/tutorial/Tutorials.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Between two steps of the tutorial, or a result window and the next.
constexpr float kLongestPause = 3;
constexpr int kBagLessonStage = 4;
constexpr float kBagMotionTime = 1;

bool IsThere(const ButtonQuery& query)
{
    return !Driver::FindButtons(query).empty();
}

} // namespace

bool Hub::IsTutorialDone()
{
    return std::ranges::count(GameStatic::Tutorials, 1) == Tutorials::kStepCount;
}

void Hub::GoToMap()
{
    driver.Press({"OnClickStart"});
    driver.UntilScene("map");
    FollowTutorial();
}

void Hub::Open(const HubDialog& dialog)
{
    if (open == &dialog)
        return;
    CloseDialog();
    driver.Press({dialog.opener});
    open = &dialog;
}

void Hub::CloseDialog()
{
    // The pointer is cleared before the presses, so a press that throws leaves no dialog
    // remembered as open. Waiting for the closing button to vanish keeps the next press from
    // meeting a dialog that is still on its way out.
    if (const HubDialog* dialog = std::exchange(open, nullptr)) {
        driver.Press({dialog->closer});
        driver.UntilGone({dialog->closer});
    }
}

void Hub::FollowTutorial()
{
    const ButtonQuery overlay{"UITutorial.OnClick"};
    // The wait bridges the gap between two steps. The loop ends when the last step is recorded, or
    // when nothing to tap has shown up for 3 seconds.
    while (!IsTutorialDone() && Appears(overlay, kLongestPause))
        driver.Press(overlay);
}

Hub::Result Hub::Fight(Outing outing)
{
    // Has to be read before the battle, because a victory raises the level from 0.
    const bool firstTime = GameStatic::StagePrefs.at(outing.stage - 1).level == 0;
    StartBattle(outing);
    const double start = Time::Now();
    if (outing.stage == kBagLessonStage && !IsTutorialDone())
        FinishBagLesson();
    const bool decided = AutoPlayer(driver, {}).Play();
    // Read before the result windows are pressed away. The seconds include the bag lesson, since
    // the clock starts ahead of it.
    const Result result{GameStatic::IsWinOrLose() == 1, RoundToInt(static_cast<float>(Time::Now() - start))};

    if (decided) {
        // The objectives are judged only if the enemy's castle fell.
        if (const ButtonQuery verdict{"Dialog_Mission.OnClickStartGame"}; Appears(verdict, kLongestPause))
            driver.Press(verdict);
        // Past the first stage with modes, a first win in mode 1 deals cards, a repeated win in
        // mode 1 does not, and a win in mode 2 does.
        if (result.won && outing.stage > kFirstStageWithModes && (firstTime || outing.mode > 1))
            TakeCard();
        LeaveResult();
    } else {
        // A player gives up a battle that leads nowhere.
        driver.Press({"OnClickPause"});
        driver.Press({"OnClickHome"});
    }
    driver.UntilScene("map");
    FollowTutorial();
    return result;
}

bool Hub::Appears(const ButtonQuery& query, float limit)
{
    return driver.Until([&query] { return IsThere(query); }, limit);
}

void Hub::StartBattle(Outing outing)
{
    CloseDialog();
    // The tutorial starts the first battles itself.
    if (Driver::IsShowing("map")) {
        const std::string marker = fmt::format("Stage{}", outing.stage);
        const ButtonQuery flag{"OnClickFlag", {}, marker};
        driver.Press(IsThere(flag) ? flag : ButtonQuery{"OnClickBoss", {}, marker});
        if (outing.stage > kFirstStageWithModes)
            driver.Press({fmt::format("OnClickMode{}", outing.mode)});
        driver.Press({"OnClickBattle"});
    }
    driver.UntilScene("game");
    // The tutorial may have picked the battle, so the choice is verified here. The game counts
    // stages from 0: stage 4 must show as 3, while the mode is compared as it is.
    if (GameStatic::curStageNum != outing.stage - 1 || GameStatic::curStageMode != outing.mode)
        throw std::runtime_error("another battle has started");
}

void Hub::FinishBagLesson()
{
    FollowTutorial();
    // The last step waits for the bag to be shut and opened again.
    for (int press = 0; press < 2 && !IsTutorialDone(); ++press) {
        driver.Press({"BtnBag.OnClickItemBag"});
        driver.Wait(kBagMotionTime);
    }
    FollowTutorial();
}

void Hub::LeaveResult()
{
    const ButtonQuery back{"OnClickBackMap"};
    if (!Appears(back))
        throw std::runtime_error("the result window offers no way back");
    // A tutorial step over the result window goes first; the way back is pressed only when there
    // is none.
    if (!driver.TryPress({"UITutorial.OnClick"}))
        driver.Press(back);
}

void Hub::TakeCard()
{
    // It does not follow the shuffle, and takes the card on the left.
    const ButtonQuery cards{"OnClickCardOpen"};
    if (!Appears(cards))
        throw std::runtime_error("no reward cards were dealt");
    const std::vector<Ref<Button>> dealt = Driver::FindButtons(cards);
    driver.Press(*std::ranges::min_element(dealt, {}, [](const auto& card) { return card->Object().Position().x; }));
    driver.Press({"Dialog_View.OnClickExit"});
    driver.Press({"Dialog_Reward.OnClickExit"});
}

} // namespace qv
