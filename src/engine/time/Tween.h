#pragma once

#include "engine/base/Math.h"
#include "engine/time/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

class Component;
class Entity;
class SceneObject;

using Action = std::function<void()>;

/// Names a running tween or delayed call, and sets it up before its first step:
/// `Tweens::Move(*this, *root, home, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });`
/// It goes on while its objects are inactive, and ends silently when its owner or target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Jumps to the given value now, and tweens back to the present one.
    Tween From() const;
    /// The duration is a speed, in units a second.
    Tween SpeedBased() const;
    /// Goes on while the game is paused.
    Tween Unscaled() const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs the completion.
    void Complete() const;

private:
    friend class TweenScheduler;

    explicit Tween(uint64_t serial) : id(serial) {}

    uint64_t id = 0;
};

/// Each tween starts from the value its target has when its delay is over. Colours: see Graphic.
namespace Tweens {

Tween Move(Component& owner, SceneObject& target, Vec3 to, float duration);
Tween MoveX(Component& owner, SceneObject& target, float to, float duration);
Tween MoveY(Component& owner, SceneObject& target, float to, float duration);
Tween LocalMoveY(Component& owner, SceneObject& target, float to, float duration);
Tween AnchoredMove(Component& owner, SceneObject& target, Vec2 to, float duration);
Tween AnchoredMoveX(Component& owner, SceneObject& target, float to, float duration);
Tween AnchoredMoveY(Component& owner, SceneObject& target, float to, float duration);
Tween Scale(Component& owner, SceneObject& target, Vec2 to, float duration);
/// Local degrees, taken as they are: 0 to 359 is nearly a full turn.
Tween Rotate(Component& owner, SceneObject& target, float to, float duration);
Tween Size(Component& owner, SceneObject& target, Vec2 to, float duration);
Tween Value(Component& owner, float from, float to, float duration, std::function<void(float)> apply);
/// Along a Catmull-Rom curve through the points, looking ahead.
Tween Path(Component& owner, SceneObject& target, std::vector<Vec3> points, float duration);
/// Any property of up to four numbers.
Tween Property(Component& owner, Entity& target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
               glm::vec4 to, float duration);

} // namespace Tweens

} // namespace qv
