/*
 * Makes tweens and changes them once made. Each maker under `Tweens` turns a property into a
 * getter and a setter of a glm::vec4 and hands both to the current world's TweenScheduler, which
 * calls them later. A Tween holds only an id, so its methods look the entry up again and do
 * nothing once it has ended. The setup methods return the same handle for chaining; they belong
 * before the first step, as the scheduler reads the starting value and converts a speed only once.
 */
#include "engine/time/Tween.h"

#include "engine/scene/World.h"
#include "engine/time/TweenScheduler.h"

namespace qv {
namespace {

using Entry = TweenScheduler::Entry;

Entry* Find(uint64_t id)
{
    // A Tween from the default constructor has id 0, which is answered without asking for a world.
    return id == 0 ? nullptr : World::Current().Tweens().Find(id);
}

template <class F>
void Edit(uint64_t id, F change)
{
    if (Entry* entry = Find(id))
        change(*entry);
}

/// Tweens a vector property of an object.
template <auto Get, auto Set, class V>
Tween Whole(Component& owner, SceneObject& target, V to, float duration)
{
    const auto widen = [](V value) {
        glm::vec4 wide;
        for (int i = 0; i < V::length(); ++i)
            wide[i] = value[i];
        return wide;
    };
    // The lambdas hold the target by reference. The scheduler checks the target's lifetime before
    // it advances or finds an entry, so they are not called for one that is gone.
    return Tweens::Property(
        owner, target, [&target, widen] { return widen((target.*Get)()); },
        [&target](glm::vec4 value) { (target.*Set)(V(value)); }, widen(to), duration);
}

/// Tweens one coordinate of it, and leaves the others to whoever else writes them.
template <auto Get, auto Set, int kAxis>
Tween OneAxis(Component& owner, SceneObject& target, float to, float duration)
{
    // Reads the whole value afresh at each write, so that MoveX and MoveY can run on one object
    // together: each puts back the other's latest coordinate.
    const auto set = [&target](glm::vec4 value) {
        auto whole = (target.*Get)();
        whole[kAxis] = value.x;
        (target.*Set)(whole);
    };
    return Tweens::Property(
        owner, target, [&target] { return glm::vec4((target.*Get)()[kAxis], 0, 0, 0); }, set, {to, 0, 0, 0}, duration);
}

/// The points of a Catmull-Rom curve, close enough to be joined by straight lines.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points)
{
    constexpr int kPiecesPerSpan = 5;
    // Needs at least one point. Each span adds five more, so 3 points become 1 + 2 * 5 = 11.
    std::vector<Vec3> curve{points.front()};
    for (size_t span = 0; span + 1 < points.size(); ++span) {
        // At the ends, the end point stands in for the neighbour it lacks. The polynomial below
        // gives b at t = 0 and c at t = 1, so the curve passes through the given points.
        const Vec3 a = points[span == 0 ? 0 : span - 1];
        const Vec3 b = points[span];
        const Vec3 c = points[span + 1];
        const Vec3 d = points[std::min(span + 2, points.size() - 1)];
        for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerSpan;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    return curve;
}

// Uses up the distance piece by piece: with pieces 3 and 4 long, a distance of 5 leaves 2 for the
// second and lands halfway along it.
void PlaceAlong(SceneObject& target, const std::vector<Vec3>& curve, float distance)
{
    for (size_t i = 1; i < curve.size(); ++i) {
        const Vec3 piece = curve[i] - curve[i - 1];
        const float length = glm::length(piece);
        // A piece of no length has no direction and would divide by zero. The last piece takes
        // whatever distance is left, as when an ease overshoots.
        if (length > 0 && (distance <= length || i + 1 == curve.size())) {
            target.SetPosition(Lerp(curve[i - 1], curve[i], distance / length));
            target.SetRotation(std::atan2(piece.y, piece.x) / kRadiansPerDegree);
            return;
        }
        distance -= length;
    }
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    Edit(id, [ease](Entry& entry) { entry.ease = ease; });
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    Edit(id, [seconds](Entry& entry) { entry.delay = seconds; });
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const
{
    // The duration is that of one round: 4 loops of 0.5 s take 2 s. With Yoyo an even count ends
    // at the starting value.
    Edit(id, [count, kind](Entry& entry) {
        entry.loops = count;
        entry.loopKind = kind;
    });
    return *this;
}

Tween Tween::From() const
{
    Edit(id, [](Entry& entry) {
        // On an object at 0 with a goal of 10, this sets it to 10 and tweens to 0. Setting hasFrom
        // keeps Begin() from reading the start again after the delay. It needs a getter and a
        // setter, which delayed calls have not.
        entry.from = std::exchange(entry.to, entry.get());
        entry.hasFrom = true;
        entry.set(entry.from);
    });
    return *this;
}

Tween Tween::SpeedBased() const
{
    // Only marks the entry, because the distance is unknown until Begin() has the starting value.
    Edit(id, [](Entry& entry) { entry.speedBased = true; });
    return *this;
}

Tween Tween::Unscaled() const
{
    Edit(id, [](Entry& entry) { entry.unscaled = true; });
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    // Replaces an earlier action. If the tween has ended already, the action is dropped and never
    // runs.
    Edit(id, [&action](Entry& entry) { entry.onComplete = std::move(action); });
    return *this;
}

bool Tween::IsRunning() const
{
    return Find(id) != nullptr;
}

void Tween::Kill() const
{
    // The entry stays in place until the next Sweep(), so a tween may kill itself from its own
    // callback.
    Edit(id, [](Entry& entry) { entry.ended = true; });
}

void Tween::Complete() const
{
    // The setter and the completion run before this returns. A second call finds no running entry
    // and does nothing.
    Edit(id, TweenScheduler::Complete);
}

namespace Tweens {

using O = SceneObject;

Tween Property(Component& owner, Entity& target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
               glm::vec4 to, float duration)
{
    return World::Current().Tweens().Add(owner, target, std::move(get), std::move(set), to, duration);
}

Tween Move(Component& owner, SceneObject& target, Vec3 to, float duration)
{
    return Whole<&O::Position, &O::SetPosition>(owner, target, to, duration);
}

Tween MoveX(Component& owner, SceneObject& target, float to, float duration)
{
    return OneAxis<&O::Position, &O::SetPosition, 0>(owner, target, to, duration);
}

Tween MoveY(Component& owner, SceneObject& target, float to, float duration)
{
    return OneAxis<&O::Position, &O::SetPosition, 1>(owner, target, to, duration);
}

Tween LocalMoveY(Component& owner, SceneObject& target, float to, float duration)
{
    return OneAxis<&O::LocalPosition, &O::SetLocalPosition, 1>(owner, target, to, duration);
}

Tween AnchoredMove(Component& owner, SceneObject& target, Vec2 to, float duration)
{
    return Whole<&O::AnchoredPosition, &O::SetAnchoredPosition>(owner, target, to, duration);
}

Tween AnchoredMoveX(Component& owner, SceneObject& target, float to, float duration)
{
    return OneAxis<&O::AnchoredPosition, &O::SetAnchoredPosition, 0>(owner, target, to, duration);
}

Tween AnchoredMoveY(Component& owner, SceneObject& target, float to, float duration)
{
    return OneAxis<&O::AnchoredPosition, &O::SetAnchoredPosition, 1>(owner, target, to, duration);
}

Tween Scale(Component& owner, SceneObject& target, Vec2 to, float duration)
{
    return Whole<&O::LocalScale, &O::SetLocalScale>(owner, target, to, duration);
}

Tween Size(Component& owner, SceneObject& target, Vec2 to, float duration)
{
    return Whole<&O::Size, &O::SetSize>(owner, target, to, duration);
}

Tween Rotate(Component& owner, SceneObject& target, float to, float duration)
{
    return Property(
        owner, target, [&target] { return glm::vec4(target.LocalRotation(), 0, 0, 0); },
        [&target](glm::vec4 value) { target.SetLocalRotation(value.x); }, {to, 0, 0, 0}, duration);
}

Tween Value(Component& owner, float from, float to, float duration, std::function<void(float)> apply)
{
    // The owner doubles as the target, so only its lifetime counts. The getter returns the fixed
    // start, which lets From() swap the two ends here too.
    return Property(
        owner, owner, [from] { return glm::vec4(from, 0, 0, 0); },
        [apply = std::move(apply)](glm::vec4 value) { apply(value.x); }, {to, 0, 0, 0}, duration);
}

Tween Path(Component& owner, SceneObject& target, std::vector<Vec3> points, float duration)
{
    // The curve is fixed now, from the present position, even if a delay follows. A first point
    // that already equals the position is not doubled.
    if (points.empty() || points.front() != target.Position())
        points.insert(points.begin(), target.Position());
    const std::vector<Vec3> curve = Smoothed(points);
    float length = 0;
    for (size_t i = 1; i < curve.size(); ++i)
        length += glm::distance(curve[i - 1], curve[i]);
    // What is tweened is the distance covered, from 0 to the curve's length, so the ease shapes
    // the speed along the curve and SpeedBased() works in world units.
    return Property(
        owner, target, [] { return glm::vec4(); },
        [&target, curve](glm::vec4 value) { PlaceAlong(target, curve, value.x); }, {length, 0, 0, 0}, duration);
}

} // namespace Tweens

} // namespace qv
