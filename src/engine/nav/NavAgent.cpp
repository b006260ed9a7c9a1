#include "engine/nav/NavAgent.h"

#include "engine/nav/NavArea.h"
#include "engine/scene/Schema.h"

#include <bit>

namespace qv {
namespace {

constexpr int kStepsBetweenLooks = 8;
/// How far ahead the walk over all agents fetches an agent, and its object.
constexpr size_t kAgentAhead = 16;
constexpr size_t kObjectAhead = 8;
/// Closer than this to its destination, an agent has arrived.
constexpr float kStoppingDistance = 0.01f;
constexpr float kSidestepStrength = 0.9f;
/// How far ahead of an obstacle's edge an agent begins to go around it.
constexpr float kObstacleForesight = 0.4f;

std::vector<NavAgent*> agents;

/// Where the agents were when the first of them looked around in this step, by layer.
struct Neighbour {
    Vec2 position;
    float radius = 0;
    /// Its place among all the agents.
    uint32_t order = 0;
};

/// A layer's neighbours in their order, and the same again in columns across, so that an agent that looks reads only
/// those as far across from it as its way reaches.
struct Neighbours {
    struct InColumn {
        Neighbour neighbour;
        /// Its place in `inOrder`.
        uint32_t place = 0;
    };
    std::vector<Neighbour> inOrder;
    /// From the leftmost column on. Those whose place across is not a finite number are in none, as they are in no
    /// one's way.
    std::vector<InColumn> inColumns;
    /// Where each column begins in `inColumns`, and where the last ends.
    std::vector<uint32_t> columnStarts;
    float leftmost = 0;
    float rightmost = 0;
    float columnWidth = 0;
    size_t lastColumn = 0;
    /// The largest radius among them.
    float widest = 0;
    bool sorted = false;

    /// That of a place across from `leftmost` to `rightmost`; only more to the right for a place more to the right.
    size_t ColumnOf(float x) const
    {
        return columnWidth > 0 ? std::min(static_cast<size_t>((x - leftmost) / columnWidth), lastColumn) : 0;
    }

    void Sort();
};
std::array<Neighbours, Layer::kCount> neighbours;
int64_t neighboursStep = -1;
/// Counts the times that `neighbours` was taken, so that an agent can tell whether it is among them.
uint64_t neighboursTaken = 0;
/// About a third of the room that two figures want; a column is at least as wide, and no more of them than neighbours.
constexpr float kNarrowestColumn = 0.125f;

void Neighbours::Sort()
{
    sorted = true;
    inColumns.clear();
    columnStarts.clear();
    leftmost = std::numeric_limits<float>::infinity();
    rightmost = -std::numeric_limits<float>::infinity();
    widest = 0;
    size_t placed = 0;
    for (const Neighbour& neighbour : inOrder) {
        widest = std::max(widest, neighbour.radius);
        if (std::isfinite(neighbour.position.x)) {
            leftmost = std::min(leftmost, neighbour.position.x);
            rightmost = std::max(rightmost, neighbour.position.x);
            ++placed;
        }
    }
    if (placed == 0)
        return;
    const float span = rightmost - leftmost;
    const size_t columns =
        std::isfinite(span)
            ? std::max<size_t>(1, static_cast<size_t>(std::min(span / kNarrowestColumn, static_cast<float>(placed))))
            : 1;
    columnWidth = columns > 1 ? span / static_cast<float>(columns) : 0;
    lastColumn = columns - 1;
    // A count for each column, then where each begins, then each neighbour at the end of its column so far.
    columnStarts.assign(columns + 2, 0);
    for (const Neighbour& neighbour : inOrder) {
        if (std::isfinite(neighbour.position.x))
            ++columnStarts[ColumnOf(neighbour.position.x) + 2];
    }
    for (size_t column = 2; column < columnStarts.size(); ++column)
        columnStarts[column] += columnStarts[column - 1];
    inColumns.resize(placed);
    for (uint32_t place = 0; place < inOrder.size(); ++place) {
        const Neighbour& neighbour = inOrder[place];
        if (std::isfinite(neighbour.position.x))
            inColumns[columnStarts[ColumnOf(neighbour.position.x) + 1]++] = {neighbour, place};
    }
    columnStarts.pop_back();
}

/// One bit for each place in a layer's `inOrder`, set for those in the way of the agent that looks.
std::vector<uint64_t> inTheWay;
constexpr uint32_t kPlacesPerWord = 64;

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
        for (Neighbours& layer : neighbours) {
            layer.inOrder.clear();
            layer.sorted = false;
        }
        for (uint32_t order = 0; order < agents.size(); ++order) {
            // Each agent and its object lie apart in memory; each fetch needs the one before it.
            if (order + kAgentAhead < agents.size())
                __builtin_prefetch(agents[order + kAgentAhead]);
            if (order + kObjectAhead < agents.size())
                agents[order + kObjectAhead]->Object().PrefetchPlace();
            NavAgent& agent = *agents[order];
            neighbours[agent.Object().GetLayer().Index()].inOrder.push_back({agent.Position(), agent.Radius(), order});
            agent.orderAmongNeighbours = order;
            agent.neighboursTakenAt = neighboursTaken;
        }
    }
    Neighbours& sameLayer = neighbours[Object().GetLayer().Index()];
    if (!sameLayer.sorted)
        sameLayer.Sort();

    const Vec2 left = LeftOf(heading);
    const float radius = Radius();
    const float reach = lookAheadDistance;
    const uint32_t ownOrder =
        neighboursTakenAt == neighboursTaken ? orderAmongNeighbours : std::numeric_limits<uint32_t>::max();
    const auto placeOf = [&](const Neighbour& other) {
        const Vec2 offset = other.position - position;
        return Placed{radius + other.radius, glm::dot(offset, heading), glm::dot(offset, left)};
    };

    // The way is a rectangle ahead, as long as the reach and as wide as the room that the widest neighbour wants; a
    // neighbour can be in it only as far across as its corners, and a little more, since the tests below are rounded.
    const float widestRoom = radius + sameLayer.widest;
    float fromX = -std::numeric_limits<float>::infinity();
    float toX = std::numeric_limits<float>::infinity();
    const float margin = std::abs(reach + 2 * widestRoom) * 0x1p-16f + std::abs(position.x) * 0x1p-20f;
    if (std::isfinite(position.x) && std::isfinite(margin) && std::isfinite(heading.x) && std::isfinite(heading.y)) {
        fromX = toX = position.x;
        for (const float ahead : {-widestRoom / 2, reach + widestRoom}) {
            for (const float aside : {-widestRoom, widestRoom}) {
                const float x = position.x + heading.x * ahead + left.x * aside;
                fromX = std::min(fromX, x);
                toX = std::max(toX, x);
            }
        }
        fromX -= margin;
        toX += margin;
    }

    // Most in reach across are out of the way, each by a test that could go either way, so those in it are first
    // marked without a branch, then taken in their order.
    inTheWay.assign((sameLayer.inOrder.size() + kPlacesPerWord - 1) / kPlacesPerWord, 0);
    if (!sameLayer.inColumns.empty() && toX >= sameLayer.leftmost && fromX <= sameLayer.rightmost) {
        const uint32_t begin = sameLayer.columnStarts[sameLayer.ColumnOf(std::max(fromX, sameLayer.leftmost))];
        const uint32_t end = sameLayer.columnStarts[sameLayer.ColumnOf(std::min(toX, sameLayer.rightmost)) + 1];
        for (uint32_t i = begin; i < end; ++i) {
            const auto& [neighbour, place] = sameLayer.inColumns[i];
            const Placed placed = placeOf(neighbour);
            const uint64_t isInTheWay = static_cast<uint64_t>(neighbour.order != ownOrder) &
                                        static_cast<uint64_t>(placed.ahead > -placed.room / 2) &
                                        static_cast<uint64_t>(placed.ahead < reach + placed.room) &
                                        static_cast<uint64_t>(std::abs(placed.aside) < placed.room);
            inTheWay[place / kPlacesPerWord] |= isInTheWay << (place % kPlacesPerWord);
        }
    }
    float pressure = 0;
    for (size_t word = 0; word < inTheWay.size(); ++word) {
        for (uint64_t bits = inTheWay[word]; bits != 0; bits &= bits - 1) {
            const Neighbour& other = sameLayer.inOrder[word * kPlacesPerWord + std::countr_zero(bits)];
            const auto [room, ahead, aside] = placeOf(other);
            // Of two on the same line, the earlier goes one way and the later the other.
            const float tieBreak = other.order < ownOrder ? 1.0f : -1.0f;
            pressure += (aside == 0 ? tieBreak : std::copysign(1.0f, -aside)) * (1 - std::abs(aside) / room) * 2;
        }
    }
    return Clamp(pressure, -1, 1) * kSidestepStrength;
}

void NavAgent::Arrive()
{
    Stop();
    destinationReached();
}

} // namespace qv
