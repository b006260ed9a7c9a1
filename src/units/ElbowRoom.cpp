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

struct Jostler {
    ElbowRoom* room = nullptr;
    /// Where it is drawn, in a space in which its room is round.
    Vec2 place;
    Vec2 push;
};

std::vector<ElbowRoom*> elbowRooms;
std::vector<Jostler> jostlers;
int64_t lastJostleStep = -1;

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
            jostlers.push_back({room, drawn / kRoomShape, {}});
            widest = std::max(widest, room->radius);
        }
    }
    std::ranges::sort(jostlers, {}, [](const Jostler& jostler) { return jostler.place.x; });

    for (auto left = jostlers.begin(); left != jostlers.end(); ++left) {
        const float lastX = left->place.x + left->room->radius + widest;
        for (auto right = std::next(left); right != jostlers.end() && right->place.x < lastX; ++right) {
            const float distance = Distance(left->place, right->place);
            const float overlap = left->room->radius + right->room->radius - distance;
            if (overlap <= 0)
                continue;
            const Vec2 apart = (distance > 0 ? (right->place - left->place) / distance : Vec2(1, 0)) * overlap;
            left->push -= apart;
            right->push += apart;
        }
    }

    for (const Jostler& jostler : jostlers) {
        ElbowRoom& room = *jostler.room;
        const Vec2 shuffle = jostler.push * kRoomShape * kElbowPush - room.shift * kElbowReturn;
        const Vec2 wanted = NoLongerThan(room.shift + NoLongerThan(shuffle, kLongestShuffle), room.give);
        const Vec2 ground = NavArea::ClosestValidPoint(room.Position());
        const Vec2 allowed = NavArea::ClosestValidPoint(ground + wanted) - ground;
        room.drift = NoLongerThan(allowed - room.shift, kLongestShuffle) / static_cast<float>(kStepsBetweenJostles);
    }
}

} // namespace qv
