#pragma once

namespace qv {

class Json;

/// How a motion spends its time. Content writes these names as texts.
enum class Ease {
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    Linear,
    /// Stays at the start until the time is up.
    Step,
};

/// The share of the way covered after the share `t` of the time; exactly 0 and 1 at and beyond the two ends.
float Eased(Ease ease, float t);

void ReadValue(const Json& json, Ease& ease);

} // namespace qv
