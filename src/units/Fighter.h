#pragma once

#include "units/Damage.h"
#include "units/StatusEffects.h"
#include "units/Unit.h"

namespace qv {

class Animator;
class NavAgent;

/// The body of a unit that walks and fights: a soldier, a hero, a monster or a boss. It is a second base of those
/// controllers, beside that of their side; see AllyFighter and EnemyFighter.
class Fighter {
public:
    /// How far a unit that is not the hero looks for foes.
    static constexpr float kScanRadius = 3;
    /// The seconds of chasing in vain after which it looks for another target.
    static constexpr float kPatience = 3;

    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    Unit& AsUnit() const { return unit; }
    /// A whole number from `atkMin` up to but without `atkMax`, whichever of them is larger.
    int Roll() const;
    void Flip();
    /// -1 or 1: the x of the way it faces.
    float Forward() const { return isFacing ? -1.0f : 1.0f; }
    /// Hurts the units of its own side around its centre, itself included.
    void SplashOwnSide(Attacker attacker, float damage, float radius) const;
    /// Takes its present statistics as its own, with no effect changing them: the last step of a set-up.
    void TakeOwnValues();
    /// Gives it a new value of its own after its set-up, which shows at once with the changes of the effects in
    /// place. Its clips have no speed of their own to change.
    void SetOwn(Stat stat, float value);
    /// Multiplies the speeds of its clips and of its walk, and its look-ahead, while that effect runs.
    void ChangePace(Status status, float factor);

    Ref<Animator> animator;
    Ref<NavAgent> navAgent;
    Ref<Collider> boxCollider;
    /// Holds the figure, and is mirrored to face left.
    Ref<SceneObject> rootMotion;
    StatusEffects effects;

    float currentHp = 0;
    float hp = 0;
    int atk = 0;
    int atkMin = 0;
    int atkMax = 0;
    int armor = 0;
    float atkRange = 0;
    /// Seconds between attacks.
    float atkSpeed = 0;
    /// Its own walking speed, before any effect: SetOwn changes it.
    float moveSpeed = 0;

    Ref<SceneObject> target;
    /// Where it walks to when its target is a castle.
    Vec2 goal{};
    LayerMask selfLayerMask;
    LayerMask targetLayerMask;
    std::string selfTag;
    /// It faces left.
    bool isFacing = false;
    /// An attack or skill clip is playing.
    bool isAnimationRunning = false;
    /// The height of its centre above its feet, and the gap between the rays with which monsters test their reach.
    float verticalDistanceBetweenRays = 0;

protected:
    explicit Fighter(Unit& self) : effects(self, [this] { ShowChanges(); }), unit(self) {}
    ~Fighter() = default;

    /// Finds the animator, agent and collider on its object and "RootMotion" below it, and takes its sizes from the
    /// collider, whose height is spread over that many rays. For OnLoad.
    void FindBody(int totalVerticalRays);
    /// Alive, solid, facing right and at its normal speeds.
    void ResetBody();
    /// Dead: it can no longer be hit, stands still and starts its death clip.
    void Collapse();

    void SetRunning(bool running) const;
    void StandStill() const;
    /// Turns left for a negative `dx` and right for a positive one.
    void Face(float dx);
    void FaceWalkingDirection();
    void SetAvoidance(float lookAhead, float radius);
    /// Walks to a far point, giving way to others by a random measure so that a crowd spreads out.
    void MarchTo(Vec2 point);

    // Status effects that are the same on every kind that suffers them.
    void BreakArmor(float time);
    void PoisonFor(float time, float interval, Action tick);
    /// Stars over its head, and all its speeds at 0.
    void StunFor(float time);
    void ShowStun();
    /// Slides it one unit to the left (-1) or right (1), and then slows it.
    void KnockBack(float direction);
    /// In the arena a push ends at the edge of the floor, beyond which nobody could reach the unit.
    void PushTo(Vec3 position) const;

    /// The agent's settings while it is not engaged.
    float _lookAheadDistance = 0;
    float _avoidRadius = 0;

private:
    /// What its set-up gave it, before any effect.
    struct OwnValues {
        /// As the way it walks at present sets it.
        float lookAhead = 0;
        float attackGap = 0;
        int armor = 0;
        int atk = 0;
        int atkMin = 0;
        int atkMax = 0;
    };

    void calculateDistanceBetweenRays(int totalVerticalRays);
    /// Sets the values that effects change from its own ones and the changes in place.
    void ShowChanges();
    /// The same for one of them.
    void ShowChange(Stat stat);
    int ChangedWhole(Stat stat, int own) const;

    Unit& unit;
    OwnValues own;
    Vec3 knockedFrom{};
};

} // namespace qv
