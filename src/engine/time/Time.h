#pragma once

#include <cstdint>

namespace qv {

/// The game's clocks. It advances in fixed steps; the time scale stretches them and survives scene loads.
class Time {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    /// The scaled length of this step; 0 while the game is paused.
    static float Delta() { return delta; }
    /// Scaled seconds since the game started.
    static double Now() { return now; }
    static double UnscaledNow() { return static_cast<double>(steps) / kStepsPerSecond; }
    static int64_t Steps() { return steps; }

    static float Scale() { return scale; }
    /// Counts from the next step on.
    static void SetScale(float value) { scale = value; }

private:
    friend class World;

    static void Reset()
    {
        scale = 1;
        delta = kStep;
        now = 0;
        steps = 0;
    }

    static void Advance()
    {
        delta = kStep * scale;
        now += static_cast<double>(scale) / kStepsPerSecond;
        ++steps;
    }

    static inline float scale = 1;
    static inline float delta = kStep;
    static inline double now = 0;
    static inline int64_t steps = 0;
};

/// Forgives the rounding of a duration that is meant to be a whole number of steps.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace qv
