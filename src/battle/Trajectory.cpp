/*
 * Stateless arithmetic for thrown objects: one function chooses a launch velocity by the target's
 * relative height, the other gives the position after n fixed time steps.
 */
#include "battle/Trajectory.h"

#include "engine/time/Time.h"

namespace qv::Trajectory {

Vec2 GetTrajectoryPoint(Vec2 startingPosition, Vec2 startingVelocity, float n)
{
    const Vec2 stepAcceleration(0, Time::kStep * Time::kStep);
    return startingPosition + n * Time::kStep * startingVelocity + (n * n + n) / 2 * stepAcceleration;
}

Vec2 GetParableInitialVelocity(Vec2 origin, Vec2 target, float offsetY)
{
    constexpr float kGravity = 9.81f;
    const Vec2 way = target - origin;
    const float height = std::max(std::abs(way.y + offsetY), 0.1f);

    float upwards = 0;
    float time = 0;
    if (way.y > 1) {
        upwards = std::sqrt(2 * kGravity * height);
        time = upwards / kGravity;
    } else if (way.y < -1) {
        time = std::sqrt(2 * height / kGravity);
    } else {
        // A nearly level throw rises to a quarter of its width, which means 45 degrees: 8 across
        // gives about 6.26 both upwards and sideways.
        upwards = std::sqrt(2 * kGravity * std::abs(way.x) / 4);
        time = 2 * upwards / kGravity;
    }
    // A level throw with no width has a time of 0, which must not be divided by.
    return time > 0 ? Vec2(way.x / time, upwards) : Vec2(0, 0);
}

} // namespace qv::Trajectory
