/*
 * Flies a monster's shot along a line or an arc and, on arrival, hurts what stands within
 * `radiusAoe`. Both launches end in the same order: the hits are dealt, then `Vanish` shows the
 * landing or destroys the bullet after a delay. The life timer set on reuse runs beside the
 * flight.
 */
#include "units/MonsterBullet.h"

#include "battle/GameManager.h"
#include "core/MotionUtils.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/Damage.h"
#include "units/Unit.h"

namespace qv {
namespace {

constexpr float kBulletLife = 1.2f;
constexpr float kLingerAfterLine = 0.15f;
constexpr float kLingerAfterArc = 0.3f;

} // namespace

REGISTER_COMPONENT(MonsterBullet);

void MonsterBullet::Describe(Schema<MonsterBullet>& schema)
{
    schema.Base<BulletBase>().Field("_anim", &MonsterBullet::_anim).Field("timeSlow", &MonsterBullet::timeSlow);
}

void MonsterBullet::OnObjectReuse()
{
    DestroyAfter(kBulletLife);
}

void MonsterBullet::LinearLaunch(Vec3 /*from*/, Vec3 to, float speed)
{
    Object().SetRotation(AngelRotate(Position(), to));
    // Speed-based, so the time grows with the distance: at speed 10, 6 units take 0.6 s, and 12
    // units use up the whole life of 1.2 s.
    Tweens::Move(*this, Object(), WithDepth(to), speed).SpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        CheckCollisionObject();
        Vanish(kLingerAfterLine);
    });
}

void MonsterBullet::CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish)
{
    callback = std::move(OnFinish);
    explodes = explodes || callback;
    const auto step = [this](Vec2 point) { FlyTo(WithDepth(point)); };
    const auto land = [this] {
        CheckCollisionObject();
        if (callback)
            callback(Position());
        Vanish(kLingerAfterArc);
    };
    StartRoutine(ProjectileUtils::Curve(from, to, step, land, speed, gravity));
}

void MonsterBullet::CheckCollisionObject()
{
    // Must agree with the side passed below: hypnosis turns the shot on monsters and castle B
    // together.
    const std::string_view castleTag = isHypnotize ? Constant::CAMPB_TAG : Constant::CAMPA_TAG;
    ForEachShotVictim(
        Position(), radiusAoe, BattleSide::Of(isHypnotize), castleTag, [this](SceneObject& object, IHealth& health) {
            if (explodes)
                GameManager::Instance->addExplosive(object.Position());
            health.ApplyDamage(damage);
            // A tower, or an object that has health but no `Unit`, is hurt without being slowed.
            if (const auto unit = timeSlow ? object.GetComponent<Unit>() : nullptr; unit && !unit->isTower)
                unit->Slow();
        });
}

void MonsterBullet::Vanish(float delay)
{
    if (_anim)
        ShowLanding(*_anim);
    else
        DestroyAfter(delay);
}

} // namespace qv
