#pragma once

#include "core/easing/Curves.h"
#include "engine/scene/Component.h"

/// The normalised ease functions behind ZTween.
namespace qv::Easing {

inline float none(float t)
{
    return t;
}

inline constexpr Curves::Function quadIn = Curves::Standard<Ease::InQuad>;
inline constexpr Curves::Function quadOut = Curves::Standard<Ease::OutQuad>;
inline constexpr Curves::Function quadInOut = Curves::Standard<Ease::InOutQuad>;
inline constexpr Curves::Function cubicIn = Curves::Standard<Ease::InCubic>;
inline constexpr Curves::Function cubicOut = Curves::Standard<Ease::OutCubic>;
inline constexpr Curves::Function cubicInOut = Curves::Standard<Ease::InOutCubic>;
inline constexpr Curves::Function quartIn = Curves::Standard<Ease::InQuart>;
inline constexpr Curves::Function quartOut = Curves::Standard<Ease::OutQuart>;
inline constexpr Curves::Function quartInOut = Curves::Standard<Ease::InOutQuart>;
inline constexpr Curves::Function quintIn = Curves::Standard<Ease::InQuint>;
inline constexpr Curves::Function quintOut = Curves::Standard<Ease::OutQuint>;
inline constexpr Curves::Function quintInOut = Curves::Standard<Ease::InOutQuint>;
inline constexpr Curves::Function sineIn = Curves::Standard<Ease::InSine>;
inline constexpr Curves::Function sineOut = Curves::Standard<Ease::OutSine>;
inline constexpr Curves::Function sineInOut = Curves::Standard<Ease::InOutSine>;
inline constexpr Curves::Function circIn = Curves::Standard<Ease::InCirc>;
inline constexpr Curves::Function circOut = Curves::Standard<Ease::OutCirc>;
inline constexpr Curves::Function circInOut = Curves::Standard<Ease::InOutCirc>;
inline constexpr Curves::Function bounceIn = Curves::Standard<Ease::InBounce>;
inline constexpr Curves::Function bounceOut = Curves::Standard<Ease::OutBounce>;

float expoIn(float t);
float expoOut(float t);
inline constexpr Curves::Function expoInOut = Curves::Halves<expoIn, expoOut>;

/// `a` is the amplitude and `p` the period.
float elasticIn(float t, float a = 0, float p = 0.3f);
float elasticOut(float t, float a = 0, float p = 0.3f);

/// `s` is the overshoot.
float backIn(float t, float s = Curves::kOvershoot);
float backOut(float t, float s = Curves::kOvershoot);
inline constexpr Curves::Function backInOut = Curves::Standard<Ease::InOutBack>;

} // namespace qv::Easing

/// Tweens as routines. The value never leaves the range from `from` to `to`, whatever the ease. The first step is
/// already a frame along, and `OnFinish` comes a frame after the last.
namespace qv::ZTween {

enum class EaseType {
    // clang-format off
    None,
    QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut, ElasticIn, ElasticOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut,
    // clang-format on
};

using EaseHandler = Curves::Function;

Routine Tween(float from, float to, float duration, std::function<void(float)> OnStep, Action OnFinish,
              EaseType transition);
Routine Tween(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> OnStep, Action OnFinish,
              EaseType transition, bool ignoreTimeScale);

} // namespace qv::ZTween
