#pragma once

#include "engine/scene/Signal.h"

namespace qv {

/// Walks its object straight to a destination on the NavArea, stepping around obstacles and other agents, and keeps
/// its depth at its height. Others may write the position at any time; off the area it walks back in first.
class NavAgent final : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    /// False, with `destinationInvalid`, for a point off the valid ground unless `closerPointOnInvalid` is set. Its
    /// own position means standing still, and counts as arriving if it was on its way.
    bool SetDestination(Vec2 destination);
    /// Forgets the destination without a notice.
    void Stop() { hasPath = false; }
    bool HasPath() const { return hasPath; }
    /// The unit vector towards the destination; zero without one.
    Vec2 MovingDirection() const;

    void OnEnable() override;
    void OnDisable() override;

    float maxSpeed = 1;
    /// With a radius above 0 it sidesteps agents of its layer that are this close to its way, up to `lookAheadDistance`
    /// ahead.
    float avoidRadius = 0;
    float lookAheadDistance = 0;
    /// The least that `avoidRadius` counts for, so that a crowd fans out instead of walking in one spot.
    float bodyRadius = 0;
    bool closerPointOnInvalid = false;

    /// A destination was accepted while it stood.
    Signal<> navigationStarted;
    Signal<> destinationReached;
    Signal<> destinationInvalid;

private:
    void OnAnimate() override;
    Vec2 Steer(Vec2 position, Vec2 heading, float remaining);
    float Radius() const { return std::max(avoidRadius, bodyRadius); }
    float SidestepOfNeighbours(Vec2 position, Vec2 heading) const;
    void Arrive();

    Vec2 goal;
    bool hasPath = false;
    /// How hard it steps to its left, and the steps until it looks at its neighbours again.
    float sidestep = 0;
    int stepsToNextLook = 0;
    /// Its place in the neighbours that were last taken, if it was among them.
    uint32_t orderAmongNeighbours = 0;
    uint64_t neighboursTakenAt = 0;
};

} // namespace qv
