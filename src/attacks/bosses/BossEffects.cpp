/*
 * Runs the effects that boss skills leave on the field. Falling fire and sweeping arrows get ready
 * in OnObjectReuse and then act through trigger callbacks on colliders tagged as soldiers. The
 * fire drop instead waits for DoMove, flies to its point and strikes once, in Land, with an
 * overlap test. The comet strikes when its clip calls MakeDamage. Pooled effects may come back, so
 * each must end with its collider, calls and tweens in a state that suits the next use.
 */
#include "attacks/bosses/BossEffects.h"

#include "battle/GameManager.h"
#include "core/MathUtils.h"
#include "core/MotionUtils.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/Damage.h"
#include "units/MonsterBase.h"
#include "units/Unit.h"

namespace qv {
namespace {

constexpr float kFallHeight = 4;
constexpr float kFallTime = 0.5f;

constexpr float kArrowLife = 3;
constexpr float kArrowSpeed = 1;
constexpr float kArrowStunTime = 3;

/// The share of its way that a fire drop covers in a second.
constexpr float kDropSpeed = 2.5f;
constexpr Vec2 kDropBlast{1.5f, 0.8f};

constexpr float kCometRadius = 1.2f;

/// Empty unless the collider is a soldier's or the hero's.
Ref<Unit> SoldierOf(const Collider& collider)
{
    const SceneObject& object = collider.Object();
    return object.tag == Constant::SOLDIER_TAG ? object.GetComponent<Unit>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(FireEffect);
REGISTER_COMPONENT(ArrowGreenEffect);
REGISTER_COMPONENT(PushArrowEffect);
REGISTER_COMPONENT(Skill2_13006);
REGISTER_COMPONENT(Skill1_13007);

void FireEffect::Describe(Schema<FireEffect>& schema)
{
    schema.Base<PoolObject>()
        .Required("animator", &FireEffect::animator)
        .Required("boxCollider", &FireEffect::boxCollider)
        .Operation("Dead", &FireEffect::Dead);
}

void FireEffect::OnObjectReuse()
{
    // Off during the fall, so that the flame burns nobody on its way down; the end of the tween
    // turns it on.
    boxCollider->SetEnabled(false);
    // From() makes the given height the start and the flame's present place the end. With a
    // `targetPos.y` of 1 it starts at 5 and comes down in half a second.
    Tweens::MoveY(*this, Object(), targetPos.y + kFallHeight, kFallTime)
        .From()
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            boxCollider->SetEnabled(true);
            animator->SetTrigger("play");
        });
}

void FireEffect::OnTriggerEnter(Collider& other)
{
    if (const Ref<Unit> soldier = SoldierOf(other)) {
        // Switched off before the damage, so that a second soldier who touches the flame is not
        // burnt too.
        boxCollider->SetEnabled(false);
        soldier->iHealth->ApplyDamage(damage);
    }
}

void FireEffect::Dead()
{
    boxCollider->SetEnabled(false);
    animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
}

void FireEffect::Destroy()
{
    PoolObject::Destroy();
    boxCollider->SetEnabled(false);
}

void SweepingArrow::Describe(Schema<SweepingArrow>& schema)
{
    schema.Required("boxCollider", &SweepingArrow::boxCollider);
}

void SweepingArrow::OnObjectReuse()
{
    boxCollider->SetEnabled(true);
    // Ends the wave if it has not arrived by then. At speed 1 it covers about 3 units in this
    // time, so a point 5 away is not reached.
    Invoke(kArrowLife, [this] { Destroy(); });
}

void SweepingArrow::Sweep(float direction, float targetPos)
{
    Object().SetLocalScale({direction, 1});
    Tweens::MoveX(*this, Object(), targetPos, kArrowSpeed).SpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        Destroy();
    });
}

void SweepingArrow::OnTriggerEnter(Collider& other)
{
    if (const Ref<Unit> soldier = SoldierOf(other))
        Hit(*soldier);
}

void SweepingArrow::Destroy()
{
    // Both the timer and the end of the sweep call Destroy. Whichever comes first cancels the
    // other, which could otherwise end the wave in the middle of its next use.
    CancelCallsAndTweens();
    PoolObject::Destroy();
}

void ArrowGreenEffect::Hit(Unit& soldier) const
{
    soldier.PushAndSlow(!isFlip);
    soldier.iHealth->ApplyDamage(damage);
}

void PushArrowEffect::Hit(Unit& soldier) const
{
    soldier.PushAndStun(kArrowStunTime, isFace);
}

void Skill2_13006::Describe(Schema<Skill2_13006>& schema)
{
    schema.Base<PoolObject>()
        .Required("animator", &Skill2_13006::animator)
        .Required("fireMonsterTemplate", &Skill2_13006::fireMonsterTemplate);
}

void Skill2_13006::OnObjectReuse()
{
    Object().SetRotation(MathUtils::AngelRotate(Position(), toPosition));
}

void Skill2_13006::DoMove()
{
    // The speed is a share of the way, not a distance: at 2.5 a second each flight takes 0.4
    // seconds, however far the point is.
    StartRoutine(MotionUtils::Linear(
        Position(), toPosition, [this](Vec3 point) { SetPosition(point); }, [this] { Land(); }, kDropSpeed));
}

void Skill2_13006::Land()
{
    for (const Collider* collider : Physics::OverlapBox(Position(), kDropBlast, targetLayerMask)) {
        // Towers are spared both the stun and the damage.
        if (const Ref<Unit> soldier = SoldierOf(*collider); soldier && !soldier->isTower) {
            soldier->Stun(timeStun);
            soldier->iHealth->ApplyDamage(damage);
        }
    }
    // Only the monster depends on this; the blast above has already struck. With a limit of 10,
    // nine living let one more in and ten do not. `brood` is used as it stands, so the caster has
    // to set it before DoMove.
    if (!GameManager::IsDecided() && brood->CountLiving() < broodLimit) {
        const Ref<SceneObject> monster = GameManager::Instance->PoolSpawnMonster(fireMonsterTemplate, toPosition);
        Brood::Enter(brood, *monster->GetComponent<MonsterBase>());
    }
    // Undoes the turn towards the landing point before the landing animation plays.
    Object().SetRotation(0);
    animator->SetTrigger("play");
}

void Skill1_13007::Describe(Schema<Skill1_13007>& schema)
{
    schema.Operation("MakeDamage", &Skill1_13007::MakeDamage);
}

void Skill1_13007::MakeDamage()
{
    // Measured from the comet, not from its caster. The clip picks the moment, so `damage` and
    // `targetLayerMark` must be written before it gets there.
    ForEachVictim(Position(), kCometRadius, targetLayerMark, Constant::SOLDIER_TAG,
                  [this](SceneObject&, IHealth& health) { health.ApplyDamage(damage); });
}

} // namespace qv
