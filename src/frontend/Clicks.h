#pragma once

#include "core/SoundManager.h"
#include "state/Constant.h"

namespace qv {

/// The sound of a button that opens, closes or confirms.
inline void PlayClick()
{
    SoundManager::Play(Constant::SFX_CLICK_BUTTON);
}

/// The sound of a choice inside a window.
inline void PlayChoiceClick()
{
    SoundManager::Play(Constant::SFX_CLICK_BUTTON_2);
}

} // namespace qv
