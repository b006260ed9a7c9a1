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
    /// From the leftmost column on, or none when there are few. Those whose place across is not a finite number are
    /// in none, as they are in no one's way.
    std::vector<InColumn> inColumns;
    /// Where each column begins in `inColumns`, and where the last ends.
    std::vector<uint32_t> columnStarts;
    float leftmost = 0;
    float rightmost = 0;
    float columnWidth = 0;
    size_t lastColumn = 0;
    /// The largest radius among them.
    float widest = 0;
    bool columnsMade = false;

    /// That of a place across from `leftmost` to `rightmost`; only more to the right for a place more to the right.
    size_t ColumnOf(float x) const
    {
        return columnWidth > 0 ? std::min(static_cast<size_t>((x - leftmost) / columnWidth), lastColumn) : 0;
    }

    void PutInColumns();

    /// The range of `inColumns` of the columns from one place across to another.
    std::pair<uint32_t, uint32_t> Across(std::pair<float, float> range) const
    {
        if (inColumns.empty() || range.second < leftmost || range.first > rightmost)
            return {0, 0};
        return {columnStarts[ColumnOf(std::max(range.first, leftmost))],
                columnStarts[ColumnOf(std::min(range.second, rightmost)) + 1]};
    }
};
std::array<Neighbours, Layer::kCount> neighbours;
int64_t neighboursStep = -1;
/// Counts the times that `neighbours` was taken, so that an agent can tell whether it is among them.
uint64_t neighboursTaken = 0;
/// About a third of the room that two figures want; a column is at least as wide, and no more of them than neighbours.
constexpr float kNarrowestColumn = 0.125f;
/// Up to this many in a layer, an agent that looks reads them all, which costs less than putting them in columns.
constexpr size_t kFewestInColumns = 256;

void Neighbours::PutInColumns()
{
    columnsMade = true;
    inColumns.clear();
    columnStarts.clear();
    leftmost = std::numeric_limits<float>::infinity();
    rightmost = -std::numeric_limits<float>::infinity();
    widest = 0;
    if (inOrder.size() <= kFewestInColumns)
        return;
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

/// The places in its layer's `inOrder` of those in the way of the agent that looks, and when it reads them in columns a
/// bit for each place, set for those.
std::vector<uint32_t> inTheWay;
std::vector<uint64_t> marked;
constexpr uint32_t kPlacesPerWord = 64;

/// The way of an agent is a rectangle ahead of it, as long as its reach and as wide as the room that it and the widest
/// neighbour want; a neighbour can be in it only as far across as its corners, and a little more, since the tests of
/// the way are rounded. Without a finite position or heading, anywhere across.
std::pair<float, float> WayAcross(Vec2 position, Vec2 heading, float reach, float room)
{
    const float margin = std::abs(reach + 2 * room) * 0x1p-16f + std::abs(position.x) * 0x1p-20f;
    if (!std::isfinite(position.x) || !std::isfinite(margin) || !std::isfinite(heading.x) || !std::isfinite(heading.y))
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float from = position.x;
    float to = position.x;
    for (const float ahead : {-room / 2, reach + room}) {
        for (const float aside : {-room, room}) {
            const float x = position.x + heading.x * ahead - heading.y * aside;
            from = std::min(from, x);
            to = std::max(to, x);
        }
    }
    return {from - margin, to + margin};
}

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
            layer.columnsMade = false;
        }
        for (uint32_t order = 0; order < agents.size(); ++order) {
            // Each agent and its object lie apart in memory; each fetch needs the one before it.
            if (order + kAgentAhead < agents.size()) {
                const NavAgent* ahead = agents[order + kAgentAhead];
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->avoidRadius);
                __builtin_prefetch(&ahead->neighboursTakenAt);
            }
            if (order + kObjectAhead < agents.size())
                agents[order + kObjectAhead]->Object().PrefetchPlace();
            NavAgent& agent = *agents[order];
            neighbours[agent.Object().GetLayer().Index()].inOrder.push_back({agent.Position(), agent.Radius(), order});
            agent.orderAmongNeighbours = order;
            agent.neighboursTakenAt = neighboursTaken;
        }
    }
    Neighbours& sameLayer = neighbours[Object().GetLayer().Index()];
    if (!sameLayer.columnsMade)
        sameLayer.PutInColumns();

    const Vec2 left = LeftOf(heading);
    const float radius = Radius();
    const float reach = lookAheadDistance;
    const uint32_t ownOrder =
        neighboursTakenAt == neighboursTaken ? orderAmongNeighbours : std::numeric_limits<uint32_t>::max();
    const auto placeOf = [&](const Neighbour& other) {
        const Vec2 offset = other.position - position;
        return Placed{radius + other.radius, glm::dot(offset, heading), glm::dot(offset, left)};
    };

    // Most are out of the way, each by a test that could go either way, so those in it are first listed without a
    // branch.
    const auto isInTheWay = [&](const Neighbour& neighbour) {
        const Placed placed = placeOf(neighbour);
        return static_cast<uint32_t>(neighbour.order != ownOrder) &
               static_cast<uint32_t>(placed.ahead > -placed.room / 2) &
               static_cast<uint32_t>(placed.ahead < reach + placed.room) &
               static_cast<uint32_t>(std::abs(placed.aside) < placed.room);
    };
    inTheWay.resize(sameLayer.inOrder.size());
    size_t count = 0;
    if (sameLayer.inColumns.empty()) {
        for (uint32_t place = 0; place < sameLayer.inOrder.size(); ++place) {
            inTheWay[count] = place;
            count += isInTheWay(sameLayer.inOrder[place]);
        }
    } else {
        // Those of the columns across from the way are read in the columns' order, so they are marked first.
        const auto [begin, end] = sameLayer.Across(WayAcross(position, heading, reach, radius + sameLayer.widest));
        marked.assign((sameLayer.inOrder.size() + kPlacesPerWord - 1) / kPlacesPerWord, 0);
        for (uint32_t i = begin; i < end; ++i) {
            const auto& [neighbour, place] = sameLayer.inColumns[i];
            marked[place / kPlacesPerWord] |= uint64_t{isInTheWay(neighbour)} << (place % kPlacesPerWord);
        }
        for (size_t word = 0; word < marked.size(); ++word) {
            for (uint64_t bits = marked[word]; bits != 0; bits &= bits - 1)
                inTheWay[count++] = static_cast<uint32_t>(word * kPlacesPerWord + std::countr_zero(bits));
        }
    }
    float pressure = 0;
    for (size_t i = 0; i < count; ++i) {
        const Neighbour& other = sameLayer.inOrder[inTheWay[i]];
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
