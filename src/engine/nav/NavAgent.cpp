#include "engine/nav/NavAgent.h"

#include "engine/nav/NavArea.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

constexpr int kStepsBetweenLooks = 8;
/// Closer than this to its destination, an agent has arrived.
constexpr float kStoppingDistance = 0.01f;
constexpr float kSidestepStrength = 0.9f;
/// How far ahead of an obstacle's edge an agent begins to go around it.
constexpr float kObstacleForesight = 0.4f;

std::vector<NavAgent*> agents;

/// Where the agents were when the first of them looked around in this step, by layer; side by side in memory, because
/// each that looks reads all of its layer.
struct Neighbour {
    Vec2 position;
    float radius = 0;
    /// Its place among all the agents.
    uint32_t order = 0;
};
std::array<std::vector<Neighbour>, Layer::kCount> neighbours;
int64_t neighboursStep = -1;
/// Counts the times that `neighbours` was taken, so that an agent can tell whether it is among them.
uint64_t neighboursTaken = 0;
/// The places in its layer's `neighbours` of those in the way of the agent that looks.
std::vector<uint32_t> inTheWay;

/// A neighbour as the agent that looks sees it: the room that the two want, and how far it is ahead and to the left.
struct Placed {
    float room = 0;
    float ahead = 0;
    float aside = 0;
};

Vec2 LeftOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

} // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Schema<NavAgent>& schema)
{
    schema.Field("maxSpeed", &NavAgent::maxSpeed)
        .Field("avoidRadius", &NavAgent::avoidRadius)
        .Field("bodyRadius", &NavAgent::bodyRadius)
        .Field("lookAheadDistance", &NavAgent::lookAheadDistance)
        .Field("closerPointOnInvalid", &NavAgent::closerPointOnInvalid);
}

void NavAgent::OnEnable()
{
    agents.push_back(this);
    neighboursStep = -1;
}

void NavAgent::OnDisable()
{
    std::erase(agents, this);
    Stop();
}

bool NavAgent::SetDestination(Vec2 destination)
{
    if (destination != Vec2(Position()) && !NavArea::PointIsValid(destination)) {
        if (!closerPointOnInvalid) {
            Stop();
            destinationInvalid();
            return false;
        }
        destination = NavArea::ClosestValidPoint(destination);
    }
    goal = destination;
    if (hasPath && goal == Vec2(Position()))
        Arrive();
    else if (goal != Vec2(Position()) && !std::exchange(hasPath, true))
        navigationStarted();
    return true;
}

Vec2 NavAgent::MovingDirection() const
{
    const float remaining = Distance(goal, Position());
    return hasPath && remaining > kStoppingDistance ? (goal - Vec2(Position())) / remaining : Vec2();
}

void NavAgent::OnAnimate()
{
    if (!hasPath)
        return;
    Vec2 position = Position();
    const float stride = maxSpeed * Time::Delta();
    const float remaining = Distance(goal, position);
    if (remaining <= std::max(stride, kStoppingDistance)) {
        if (remaining <= stride)
            SetPosition(WithDepth(goal));
        Arrive();
        return;
    }
    if (stride <= 0)
        return;

    const Vec2 ahead = position + Steer(position, (goal - position) / remaining, remaining) * stride;
    const Vec2 valid = NavArea::ClosestValidPoint(ahead);
    const float correction = Distance(valid, position);
    position = correction > 2 * stride ? position + (valid - position) * (stride / correction) : valid;
    SetPosition(WithDepth(position));
}

Vec2 NavAgent::Steer(Vec2 position, Vec2 heading, float remaining)
{
    const Vec2 left = LeftOf(heading);
    for (const NavObstacle* obstacle : NavObstacle::All()) {
        const Vec2 toCenter = Vec2(obstacle->Position()) - position;
        const float ahead = glm::dot(toCenter, heading);
        const float aside = glm::dot(toCenter, left);
        if (ahead <= 0 || ahead > std::min(remaining, obstacle->radius + kObstacleForesight) ||
            std::abs(aside) >= obstacle->radius)
            continue;
        // Along the obstacle's rim, on the nearer side unless there is no ground to pass on.
        float side = aside > 0 ? -1.0f : 1.0f;
        if (!NavArea::PointIsValid(position + toCenter + left * (side * obstacle->radius * 1.05f)))
            side = -side;
        return glm::normalize(LeftOf(glm::normalize(toCenter)) * side + heading * 0.5f);
    }

    if (Radius() <= 0 || remaining < lookAheadDistance + 2 * Radius())
        return heading;
    if (--stepsToNextLook < 0) {
        stepsToNextLook = kStepsBetweenLooks;
        sidestep = SidestepOfNeighbours(position, heading);
    }
    return sidestep == 0 ? heading : glm::normalize(heading + left * sidestep);
}

float NavAgent::SidestepOfNeighbours(Vec2 position, Vec2 heading) const
{
    if (std::exchange(neighboursStep, Time::Steps()) != Time::Steps()) {
        ++neighboursTaken;
        for (std::vector<Neighbour>& layer : neighbours)
            layer.clear();
        for (uint32_t order = 0; order < agents.size(); ++order) {
            NavAgent& agent = *agents[order];
            neighbours[agent.Object().GetLayer().Index()].push_back({agent.Position(), agent.Radius(), order});
            agent.orderAmongNeighbours = order;
            agent.neighboursTakenAt = neighboursTaken;
        }
    }
    const Vec2 left = LeftOf(heading);
    const float radius = Radius();
    const float reach = lookAheadDistance;
    const uint32_t ownOrder =
        neighboursTakenAt == neighboursTaken ? orderAmongNeighbours : std::numeric_limits<uint32_t>::max();
    const std::vector<Neighbour>& sameLayer = neighbours[Object().GetLayer().Index()];
    const auto placeOf = [&](const Neighbour& other) {
        const Vec2 offset = other.position - position;
        return Placed{radius + other.radius, glm::dot(offset, heading), glm::dot(offset, left)};
    };
    // Most are out of the way, each by a test that could go either way, so those in it are first listed without a
    // branch.
    inTheWay.resize(sameLayer.size());
    size_t count = 0;
    for (uint32_t i = 0; i < sameLayer.size(); ++i) {
        const Placed placed = placeOf(sameLayer[i]);
        inTheWay[count] = i;
        count += static_cast<size_t>(sameLayer[i].order != ownOrder) &
                 static_cast<size_t>(placed.ahead > -placed.room / 2) &
                 static_cast<size_t>(placed.ahead < reach + placed.room) &
                 static_cast<size_t>(std::abs(placed.aside) < placed.room);
    }
    float pressure = 0;
    for (size_t i = 0; i < count; ++i) {
        const Neighbour& other = sameLayer[inTheWay[i]];
        const auto [room, ahead, aside] = placeOf(other);
        // Of two on the same line, the earlier goes one way and the later the other.
        const float tieBreak = other.order < ownOrder ? 1.0f : -1.0f;
        pressure += (aside == 0 ? tieBreak : std::copysign(1.0f, -aside)) * (1 - std::abs(aside) / room) * 2;
    }
    return Clamp(pressure, -1, 1) * kSidestepStrength;
}

void NavAgent::Arrive()
{
    Stop();
    destinationReached();
}

} // namespace qv
