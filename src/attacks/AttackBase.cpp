/*
 * Turns the moves of an attack component into blows, pooled shots and dashes. A shot goes through
 * Load, which takes a copy from the pool, writes its damage and lets the derived class arm it;
 * only then does Shoot launch it. Strike, Splash and Shoot ask the derived class for the foe,
 * while Dash and PlaceOnTarget read the controller's target directly. OnLoad has to run first,
 * since it finds that controller.
 */
#include "attacks/AttackBase.h"

#include "core/PoolManager.h"
#include "engine/io/Json.h"
#include "units/BulletLauncher.h"

namespace qv {

void AttackBase::OnLoad()
{
    body = GetComponent<Fighter>();
    if (!body)
        throw DataError("an attack component needs a unit's controller beside it");
    defaultMuzzle = Object().Find("Muzzle");
}

void AttackBase::Strike(float damage) const
{
    if (const Ref<Unit> foe = Foe())
        Hurt(*foe->iHealth, attacker, damage);
}

void AttackBase::Splash(float damage, float radius) const
{
    // The attacker is optional. A unit without one goes through the overload that credits nobody.
    const Ref<Unit> foe = Foe();
    if (foe && attacker)
        foe->iHealth->ApplyDamageToNeighbourOject(*attacker, damage, radius);
    else if (foe)
        foe->iHealth->ApplyDamageToNeighbourOject(damage, radius);
}

Ref<BulletBase> AttackBase::Shoot(TemplateRef bullet, float damage, const Line& line) const
{
    const Ref<BulletBase> shot = Load(bullet, damage, Origin(line.muzzle));
    // Load gives nothing when there is no foe, so Foe() can be dereferenced once there is a shot.
    if (shot)
        shot->LinearLaunch(shot->Position(), {Foe()->centerPoint(), 0}, line.speed);
    return shot;
}

Ref<BulletBase> AttackBase::Shoot(TemplateRef bullet, float damage, const Arc& arc) const
{
    const Ref<BulletBase> shot = Load(bullet, damage, Origin(arc.muzzle));
    if (shot)
        shot->CurveLaunch(shot->Position(), Foe()->centerPoint(), arc.speed, arc.gravity, arc.onLanding);
    return shot;
}

Ref<BulletBase> AttackBase::Load(TemplateRef bullet, float damage, Vec3 position) const
{
    if (!Foe())
        return {};
    const auto shot = Place<BulletBase>(bullet, position);
    shot->damage = damage;
    Arm(*shot);
    return shot;
}

Vec3 AttackBase::Origin(Ref<SceneObject> muzzle) const
{
    const Ref<SceneObject> source = muzzle ? muzzle : defaultMuzzle;
    return source ? source->Position() : Vec3(Center(), 0);
}

// Asks for no foe and does not call Arm: the caller picks the point and the tag, and the launcher
// gets its damage and attacker here, before it is set moving.
void AttackBase::Launch(TemplateRef launcher, float damage, Vec3 from, Vec3 to, std::string_view targetTag) const
{
    const auto shot = Place<BulletLauncher>(launcher, from);
    shot->atkDamage = damage;
    shot->attacker = attacker;
    shot->targetTag = targetTag;
    shot->LinearLaunch(to);
}

Tween AttackBase::Dash(float speed, Action arrived)
{
    // Without a target the result is an empty Tween, and `arrived` is not called.
    return body->target ? DashTo(body->target->Position(), speed, std::move(arrived)) : Tween();
}

Tween AttackBase::DashTo(Vec3 point, float speed, Action arrived)
{
    // Kept in a field so that OnDisable can kill it when the unit leaves the field.
    dash = Tweens::Move(*this, Object(), point, speed).SpeedBased().OnComplete(std::move(arrived));
    return dash;
}

void AttackBase::CreatePool(TemplateRef source, int size)
{
    PoolManager::instance()->CreatePool(source, size);
}

Ref<SceneObject> AttackBase::Place(TemplateRef source, Vec3 position)
{
    return PoolManager::instance()->ReuseObject(source, position);
}

Ref<SceneObject> AttackBase::PlaceOnTarget(TemplateRef source) const
{
    return body->target ? Place(source, body->target->Position()) : nullptr;
}

} // namespace qv
