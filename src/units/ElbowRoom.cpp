#include "units/ElbowRoom.h"

#include "engine/nav/NavArea.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "units/Unit.h"

namespace qv {
namespace {

constexpr int kStepsBetweenJostles = 4;
/// The ground is seen at a slant, so the room that a figure wants is less deep than wide.
constexpr Vec2 kRoomShape{1, 0.72f};
/// The shares of an overlap and of the shift that one jostle undoes.
constexpr float kElbowPush = 0.3f;
constexpr float kElbowReturn = 0.04f;
/// In one jostle; slow enough to pass for shuffling feet.
constexpr float kLongestShuffle = 0.05f;
constexpr float kJostleMargin = 1.5f;
/// Those that one pushes aside in a jostle. A throng is drawn well enough by each pushing its nearest neighbours on its
/// right, and its cost then grows no faster than its number.
constexpr size_t kMostCrowding = 12;
/// How far ahead the last walk fetches a figure, and its object.
constexpr size_t kRoomAhead = 16;
constexpr size_t kObjectAhead = 8;

struct Jostler {
    ElbowRoom* room = nullptr;
    /// Where it is drawn, in a space in which its room is round.
    Vec2 place;
    Vec2 push;
    float radius = 0;
};

std::vector<ElbowRoom*> elbowRooms;
std::vector<Jostler> jostlers;
/// The places in `jostlers` of those that crowd the one at hand.
std::vector<uint32_t> crowding;
int64_t lastJostleStep = -1;

/// True for every two whose distance is less than the sum of their radii, and for a few more: the square of the sum
/// is rounded, so it is taken a little larger, and never less than the least normal number, below which it would lose
/// its precision.
bool MayOverlap(const Jostler& left, const Jostler& right)
{
    constexpr float kRoundingAllowance = 1 + 0x1p-20f;
    const float reach = left.radius + right.radius;
    return SquaredDistance(left.place, right.place) <
           std::max(reach * reach * kRoundingAllowance, std::numeric_limits<float>::min());
}

Vec2 NoLongerThan(Vec2 vector, float limit)
{
    const float length = Distance({}, vector);
    return length > limit ? vector * (limit / length) : vector;
}

} // namespace

REGISTER_COMPONENT(ElbowRoom);

void ElbowRoom::Describe(Schema<ElbowRoom>& schema)
{
    schema.Required("radius", &ElbowRoom::radius).Field("give", &ElbowRoom::give);
}

void ElbowRoom::OnLoad()
{
    unit = GetComponent<Unit>();
}

void ElbowRoom::OnEnable()
{
    elbowRooms.push_back(this);
    shift = drift = {};
    lastJostleStep = -1;
}

void ElbowRoom::OnDisable()
{
    std::erase(elbowRooms, this);
}

void ElbowRoom::Affect(DrawState& state) const
{
    state.Distort({{1, 0}, {0, 1}, shift});
    state.depthShift += shift.y;
}

void ElbowRoom::OnLateUpdate()
{
    if (Time::Delta() <= 0)
        return;
    if (Time::Steps() % kStepsBetweenJostles == 0 && std::exchange(lastJostleStep, Time::Steps()) != Time::Steps())
        Jostle();
    shift += drift;
}

void ElbowRoom::Jostle()
{
    const Rect view = Camera::MainView();
    float widest = 0;
    jostlers.clear();
    for (ElbowRoom* room : elbowRooms) {
        room->drift = {};
        const Vec2 drawn = Vec2(room->Position()) + room->shift;
        const bool fallen = room->unit && room->unit->isDead;
        if (!fallen && drawn.x > view.min.x - kJostleMargin && drawn.x < view.max.x + kJostleMargin) {
            jostlers.push_back({room, drawn / kRoomShape, {}, room->radius});
            widest = std::max(widest, room->radius);
        }
    }
    std::ranges::sort(jostlers, {}, [](const Jostler& jostler) { return jostler.place.x; });

    crowding.resize(kMostCrowding);
    for (size_t left = 0; left < jostlers.size(); ++left) {
        // Whether two overlap is a toss of a coin, so those that may are first listed without a branch or a root.
        const float lastX = jostlers[left].place.x + jostlers[left].radius + widest;
        size_t count = 0;
        for (size_t right = left + 1;
             right < jostlers.size() && jostlers[right].place.x < lastX && count < kMostCrowding; ++right) {
            crowding[count] = static_cast<uint32_t>(right);
            count += MayOverlap(jostlers[left], jostlers[right]) ? 1 : 0;
        }
        for (size_t i = 0; i < count; ++i) {
            Jostler& right = jostlers[crowding[i]];
            const float distance = Distance(jostlers[left].place, right.place);
            const float overlap = jostlers[left].radius + right.radius - distance;
            if (overlap <= 0)
                continue;
            const Vec2 apart = (distance > 0 ? (right.place - jostlers[left].place) / distance : Vec2(1, 0)) * overlap;
            jostlers[left].push -= apart;
            right.push += apart;
        }
    }

    for (size_t i = 0; i < jostlers.size(); ++i) {
        // They are now in their order across, which is not that in memory: each fetch needs the one before it.
        if (i + kRoomAhead < jostlers.size()) {
            __builtin_prefetch(jostlers[i + kRoomAhead].room);
            __builtin_prefetch(&jostlers[i + kRoomAhead].room->shift);
        }
        if (i + kObjectAhead < jostlers.size())
            jostlers[i + kObjectAhead].room->Object().PrefetchPlace();
        const Jostler& jostler = jostlers[i];
        ElbowRoom& room = *jostler.room;
        const Vec2 shuffle = jostler.push * kRoomShape * kElbowPush - room.shift * kElbowReturn;
        const Vec2 wanted = NoLongerThan(room.shift + NoLongerThan(shuffle, kLongestShuffle), room.give);
        const Vec2 ground = NavArea::ClosestValidPoint(room.Position());
        const Vec2 allowed = NavArea::ClosestValidPoint(ground + wanted) - ground;
        room.drift = NoLongerThan(allowed - room.shift, kLongestShuffle) / static_cast<float>(kStepsBetweenJostles);
    }
}

} // namespace qv
