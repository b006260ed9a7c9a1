/*
 * Decides which tutorial step may appear, shows it and records its completion in the shared
 * `GameStatic::Tutorials`. Show puts up an overlay, whose tap leads back to Hide.
 */
#include "frontend/tutorial/Tutorials.h"

#include "engine/scene/Template.h"
#include "frontend/tutorial/UITutorial.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// It opens the help window, and needs no overlay.
constexpr int kSilentStep = 2;

} // namespace

BaseTutorial::~BaseTutorial()
{
    if (_UITutorial)
        _UITutorial->Destroy();
}

bool BaseTutorial::IsComplete() const
{
    return GameStatic::Tutorials.at(_index) == 1;
}

bool BaseTutorial::IsDue() const
{
    const std::vector<int>& done = GameStatic::Tutorials;
    // Step 5 is due when entry 4 is 1 and entry 5 is 0; step 0 has no predecessor.
    return !visible && done.at(_index) == 0 && (_index == 0 || done.at(_index - 1) == 1);
}

void BaseTutorial::Show(Action action, Vec3 position, Vec2 size)
{
    if (!IsDue())
        return;
    // Set before the action runs, so an action that asks for this step again is turned away.
    visible = true;
    if (_index == kSilentStep) {
        action();
        Hide();
        return;
    }
    const Ref<UITutorial> overlay = Instantiate<UITutorial>("ui/UITutorial");
    _UITutorial = &overlay->Object();
    overlay->SetPosition(*this, std::move(action), position, size);
}

void BaseTutorial::Hide()
{
    GameStatic::Tutorials.at(_index) = 1;
    DataManager::SaveTutorial();
    if (_UITutorial)
        _UITutorial->Destroy();
}

Tutorials::Tutorials()
{
    // Overlays keep a pointer to their step, so the vector must not grow later.
    _tutorials.reserve(kStepCount);
    for (int index = 0; index < kStepCount; ++index)
        _tutorials.emplace_back(index);
}

} // namespace qv
