/*
 * Holds what pooled projectiles share: steps of flight that turn them along their path, a fade,
 * and a delayed or immediate return to the pool. Destroy undoes what the others leave behind, so
 * the next launch starts clean.
 */
#include "units/BulletBase.h"

#include "core/CoroutineUtils.h"
#include "core/MathUtils.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace qv {

void ShowLanding(Animator& projectile)
{
    projectile.Object().SetRotation(0);
    projectile.SetTrigger("play");
}

void BulletBaseClass::Describe(Schema<BulletBaseClass>& schema)
{
    schema.Field("id", &BulletBaseClass::id)
        .Field("damage", &BulletBaseClass::damage)
        .Field("radiusAoe", &BulletBaseClass::radiusAoe);
}

void BulletBase::Describe(Schema<BulletBase>& schema)
{
    schema.Base<BulletBaseClass>().Operation("Destroy", &BulletBase::Destroy);
}

void BulletBase::Destroy()
{
    // This goes first: a fade still running would overwrite the opacity restored below, and a
    // pending DestroyAfter could end the projectile's next flight.
    CancelCallsAndTweens();
    Object().SetActive(false);
    Object().opacity = 1;
}

float BulletBase::AngelRotate(Vec2 a, Vec2 b)
{
    return MathUtils::AngelRotate(a, b);
}

void BulletBase::FlyTo(Vec3 point)
{
    // A step without a move, as in a pause, keeps the heading.
    if (Vec2(point) != Vec2(Position()))
        Object().SetRotation(AngelRotate(Position(), point));
    SetPosition(point);
}

void BulletBase::FadeColor(Action OnFinish, float time)
{
    StartRoutine(CoroutineUtils::Lerp(
        time, 1.0f, 0.0f, [this](float alpha) { Object().opacity = alpha; }, std::move(OnFinish)));
}

void BulletBase::DestroyAfter(float seconds)
{
    Invoke(seconds, [this] { Destroy(); });
}

} // namespace qv
