/*
 * Flies a projectile to a fixed point, straight or in an arc, and deals its damage on arrival.
 * Both launches end in Fly, whose completion handler looks for victims and then either plays the
 * landing clip or retires the object. The damage, attacker and tag are read at landing, so they
 * must stay unchanged during the flight.
 */
#include "units/BulletLauncher.h"

#include "core/MathUtils.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/BulletBase.h"
#include "units/Damage.h"

namespace qv {
namespace {

constexpr float kSpeed = 5;
constexpr float kHitRadius = 0.1f;
/// How high an arc rises, as a share of its width.
constexpr float kArcRise = 0.25f;

} // namespace

REGISTER_COMPONENT(BulletLauncher);

void BulletLauncher::Describe(Schema<BulletLauncher>& schema)
{
    schema.Field("animator", &BulletLauncher::animator)
        .Field("targetTag", &BulletLauncher::targetTag)
        .Operation("Destroy", &BulletLauncher::Destroy);
}

void BulletLauncher::LinearLaunch(Vec3 to)
{
    Object().SetRotation(MathUtils::AngelRotate(Position(), to));
    Fly(Tweens::Move(*this, Object(), to, kSpeed));
}

void BulletLauncher::CurveLaunch(Vec3 from, Vec3 to)
{
    // For a shot from x = 0 to x = 8 on level ground, the top is at x = 4 and 2 higher.
    const Vec2 top = Vec2(from + to) * 0.5f + Vec2(0, MathUtils::GetDistanceX(from, to) * kArcRise);
    SetPosition(from);
    Fly(Tweens::Path(*this, Object(), {from, Vec3(top, 0), to}, kSpeed));
}

void BulletLauncher::Fly(Tween flight)
{
    flight.SpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        CheckCollisionObject();
        if (animator)
            ShowLanding(*animator);
        else
            Destroy();
    });
}

void BulletLauncher::CheckCollisionObject()
{
    // Those with the tag, on the layer of their side.
    const bool isPlayersSide = targetTag == BattleSide::Soldiers().tag || targetTag == Constant::CAMPA_TAG;
    const BattleSide victims{targetTag, BattleSide::Of(!isPlayersSide).layer};
    // No separate castle tag is passed, since a shot meant for the castle carries that tag in
    // targetTag.
    ForEachShotVictim(Position(), kHitRadius, victims, {},
                      [this](SceneObject&, IHealth& health) { Hurt(health, attacker, atkDamage); });
}

void BulletLauncher::Destroy()
{
    CancelCallsAndTweens();
    Object().SetActive(false);
}

} // namespace qv
