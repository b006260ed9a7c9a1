/*
 * Flies the shots of the player's side, or of an arena team, and hurts the foes around the point
 * of arrival. Each launch first fixes the side through `TakeSide`, then starts a flight whose end
 * calls `CheckCollisionObject`. That calls `OnHit` just before each victim is hurt, which is where
 * the two kinds of bullet differ: one may add an explosion, the other bursts.
 */
#include "units/SoldierBullet.h"

#include "battle/GameManager.h"
#include "core/MotionUtils.h"
#include "engine/anim/Animator.h"
#include "state/Constant.h"
#include "units/Damage.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

constexpr float kFadeTime = 3;
constexpr float kBurstTime = 0.5f;
/// What a burst that missed lingers for after its fade.
constexpr float kMissDelay = 0.3f;

} // namespace

REGISTER_COMPONENT(SoldierBullet);
REGISTER_COMPONENT(LightBullet);

void AllyBullet::FlyStraight(Vec3 from, Vec3 to, float speed, Action arrived)
{
    TakeSide();
    Object().SetRotation(AngelRotate(from, to));
    StartRoutine(MotionUtils::Linear(
        from, to, [this](Vec3 point) { FlyTo(point); }, std::move(arrived), speed));
}

void AllyBullet::TakeSide()
{
    forOpponents = _soldier && _soldier->IsOnEnemySide();
}

void AllyBullet::CheckCollisionObject()
{
    // Only the player's side storms the enemy's castle.
    const std::string_view castleTag = forOpponents ? std::string_view() : Constant::CAMPB_TAG;
    // `Of` names the side to be hit, hence the negation: a shot of the arena's opponents looks for
    // `Soldiers()`.
    ForEachShotVictim(Position(), radiusAoe, BattleSide::Of(!forOpponents), castleTag,
                      [&](SceneObject& object, IHealth& health) {
                          OnHit(object);
                          Hurt(health, object.tag == castleTag ? Attacker() : id, damage);
                      });
}

void SoldierBullet::LinearLaunch(Vec3 from, Vec3 to, float speed)
{
    FlyStraight(from, to, speed, [this] {
        CheckCollisionObject();
        Destroy();
    });
}

void SoldierBullet::CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish)
{
    TakeSide();
    callback = std::move(OnFinish);
    explodes = explodes || callback;
    const auto step = [this](Vec2 point) { FlyTo({point, 0}); };
    StartRoutine(ProjectileUtils::Curve(
        from, to, step, [this] { Land(); }, speed, gravity));
}

void SoldierBullet::Land()
{
    CheckCollisionObject();
    if (callback) {
        callback(Position());
        Destroy();
    } else {
        // The bullet lasts until the 3 s fade is over, which leaves time for the landing started
        // below.
        FadeColor([this] { Destroy(); }, kFadeTime);
        if (const auto animator = GetComponent<Animator>())
            ShowLanding(*animator);
    }
}

void SoldierBullet::OnHit(SceneObject& victim)
{
    if (explodes)
        GameManager::Instance->addExplosive(victim.Position());
}

void LightBullet::Describe(Schema<LightBullet>& schema)
{
    schema.Base<BulletBase>().Required("animator", &LightBullet::animator);
}

void LightBullet::LinearLaunch(Vec3 from, Vec3 to, float speed)
{
    FlyStraight(from, to, speed, [this] {
        CheckCollisionObject();
        // A miss lingers for 3 + 0.3 = 3.3 s. After a hit, `DestroyExplode` has already set an end
        // 0.5 s away, before this fade can finish.
        FadeColor([this] { DestroyAfter(kMissDelay); }, kFadeTime);
    });
}

// Runs once per victim, so a blast among three foes repeats it within one frame.
void LightBullet::DestroyExplode()
{
    ShowLanding(*animator);
    DestroyAfter(kBurstTime);
}

} // namespace qv
