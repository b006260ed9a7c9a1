#pragma once

#include "core/CoroutineUtils.h"
#include "engine/ui/Image.h"

namespace qv {

/// Covers a button with its mask, and takes that away in a hundred steps.
inline Routine Cooldown(Ref<Image> mask, int seconds, Action finish)
{
    constexpr float kSteps = 100;
    const auto duration = static_cast<float>(seconds);
    mask->fillAmount = 1;
    Routine steps =
        CoroutineUtils::Blink(duration, duration / kSteps, [mask](bool) { mask->fillAmount -= 1 / kSteps; });
    co_await steps;
    mask->fillAmount = 0;
    finish();
}

} // namespace qv
