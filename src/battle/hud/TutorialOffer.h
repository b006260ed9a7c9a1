#pragma once

#include "battle/GameManager.h"
#include "frontend/tutorial/Tutorials.h"

namespace qv {

inline BaseTutorial& BattleTutorial(int step)
{
    return GameManager::Instance->tutorials->GetTutorial(step);
}

/// Asks for a tutorial step whose square window, `size` pixels wide, is over a control of the HUD.
inline void OfferTutorial(int step, const SceneObject& control, float size, Action action)
{
    BattleTutorial(step).Show(std::move(action), control.Position(), {size, size});
}

} // namespace qv
