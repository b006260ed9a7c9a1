/*
 * Offers ease functions that take a start, an end and a progress. Most are Between objects, which
 * wrap a normalised curve from Curves and are called like functions; the rest are plain functions
 * with formulas of their own.
 */
#pragma once

#include "core/easing/Curves.h"

/// Ease functions of the form f(start, end, progress).
namespace qv::EaseUtils {

// Scales a curve to a range: easeInQuad(10, 20, 0.5) is 10 + 10 * 0.25 = 12.5. The progress is not
// limited here, and since the curve is a plain function pointer, all these objects share one type.
struct Between {
    Curves::Function curve;

    float operator()(float start, float end, float value) const { return start + (end - start) * curve(value); }
};

inline constexpr Between linear{Curves::Standard<Ease::Linear>};
inline constexpr Between easeInQuad{Curves::Standard<Ease::InQuad>};
inline constexpr Between easeOutQuad{Curves::Standard<Ease::OutQuad>};
inline constexpr Between easeInOutQuad{Curves::Standard<Ease::InOutQuad>};
inline constexpr Between easeInCubic{Curves::Standard<Ease::InCubic>};
inline constexpr Between easeOutCubic{Curves::Standard<Ease::OutCubic>};
inline constexpr Between easeInOutCubic{Curves::Standard<Ease::InOutCubic>};
inline constexpr Between easeInQuart{Curves::Standard<Ease::InQuart>};
inline constexpr Between easeOutQuart{Curves::Standard<Ease::OutQuart>};
inline constexpr Between easeInOutQuart{Curves::Standard<Ease::InOutQuart>};
inline constexpr Between easeInQuint{Curves::Standard<Ease::InQuint>};
inline constexpr Between easeOutQuint{Curves::Standard<Ease::OutQuint>};
inline constexpr Between easeInOutQuint{Curves::Standard<Ease::InOutQuint>};
inline constexpr Between easeInSine{Curves::Standard<Ease::InSine>};
inline constexpr Between easeOutSine{Curves::Standard<Ease::OutSine>};
inline constexpr Between easeInOutSine{Curves::Standard<Ease::InOutSine>};
inline constexpr Between easeInCirc{Curves::Standard<Ease::InCirc>};
inline constexpr Between easeOutCirc{Curves::Standard<Ease::OutCirc>};
inline constexpr Between easeInOutCirc{Curves::Standard<Ease::InOutCirc>};
inline constexpr Between easeInBounce{Curves::Standard<Ease::InBounce>};
inline constexpr Between easeOutBounce{Curves::Standard<Ease::OutBounce>};
inline constexpr Between easeInOutBounce{Curves::Standard<Ease::InOutBounce>};
inline constexpr Between easeInElastic{Curves::Standard<Ease::InElastic>};
inline constexpr Between easeOutElastic{Curves::Standard<Ease::OutElastic>};
inline constexpr Between easeInOutElastic{Curves::Standard<Ease::InOutElastic>};
inline constexpr Between easeInBack{Curves::Standard<Ease::InBack>};
inline constexpr Between easeOutBack{Curves::Standard<Ease::OutBack>};
// Halves shrinks each half to 1/2. The wide overshoot dips to about -0.2, which becomes -0.1, as
// deep as kOvershoot gives in a full curve.
inline constexpr Between easeInOutBack{Curves::Halves<Curves::WideBackIn>};
// The three Expo curves are not pinned at their ends. From 0 to 1000, easeInExpo starts at about
// 0.98 and easeOutExpo stops at about 999.02.
inline constexpr Between easeInExpo{Curves::ExpoIn};
inline constexpr Between easeOutExpo{Curves::OutOf<Curves::ExpoIn>};
inline constexpr Between easeInOutExpo{Curves::Halves<Curves::ExpoIn>};

/// Between two angles in degrees, the short way round.
float clerp(float start, float end, float value);
// Passes the end and settles on it: spring(0, 1, 0.5) is already about 1.05. Progress is limited
// to 0 to 1.
float spring(float start, float end, float value);
/// A swing about 0 that dies away.
float punch(float amplitude, float value);

} // namespace qv::EaseUtils
