#pragma once

#include "battle/GameManager.h"
#include "frontend/tutorial/Tutorials.h"

namespace qv {

inline BaseTutorial& BattleTutorial(int step)
{
    return GameManager::Instance->tutorials->GetTutorial(step);
}

/// Asks for a tutorial step whose square window, `size` pixels wide, is over a control of the HUD. After the result,
/// which pays out gold, it would cover the result's window; the step then waits for another battle.
inline void OfferTutorial(int step, const SceneObject& control, float size, Action action)
{
    if (!GameManager::IsDecided())
        BattleTutorial(step).Show(std::move(action), control.Position(), {size, size});
}

} // namespace qv
