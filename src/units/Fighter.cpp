/*
 * Drives the body that walking and fighting units share: facing, marching, collapsing and the
 * common status effects. FindBody has to run first, since the other methods use the components it
 * finds, and ResetBody then readies the body for a new life. The unit's own values are kept apart
 * from those in use. SetOwn and the callback given to the effects both lead to ShowChange, which
 * works out the value in use from the own one, so a change is applied to the original and not to
 * an earlier result.
 */
#include "units/Fighter.h"

#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/io/Json.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "state/Constant.h"
#include "state/GameStatic.h"

#include <stdexcept>

namespace qv {
namespace {

constexpr float kLeastGiveWay = 0.05f;
constexpr float kMostGiveWay = 0.25f;
constexpr float kKnockBackTime = 0.5f;
constexpr Vec3 kStunMarkOffset{0, 0.5f, 0};

} // namespace

int Fighter::Roll() const
{
    return Random::Range(atkMin, atkMax);
}

void Fighter::Flip()
{
    isFacing = !isFacing;
    // The figure is mirrored by a change of sign, so the sign has to agree with isFacing;
    // ResetBody therefore sets both together.
    rootMotion->SetLocalScale(rootMotion->LocalScale() * Vec2(-1, 1));
}

void Fighter::SplashOwnSide(Attacker attacker, float damage, float radius) const
{
    HurtAround(unit.centerPoint(), radius, selfLayerMask, selfTag, attacker, damage);
}

void Fighter::FindBody(int totalVerticalRays)
{
    animator = unit.GetComponent<Animator>();
    navAgent = unit.GetComponent<NavAgent>();
    boxCollider = unit.GetComponent<Collider>();
    rootMotion = unit.Object().Find("RootMotion");
    // All four are tested here once, because the other methods use them without a check.
    if (!animator || !navAgent || !boxCollider || !rootMotion)
        throw DataError("a fighting unit needs an Animator, a NavAgent, a Collider and a child \"RootMotion\"");

    selfTag = unit.Object().tag;
    selfLayerMask = unit.Object().GetLayer();
    calculateDistanceBetweenRays(totalVerticalRays);
}

void Fighter::calculateDistanceBetweenRays(int totalVerticalRays)
{
    // A mirrored object has a negative scale, which without the absolute value would give negative
    // sizes.
    const Vec2 size = boxCollider->Size() * glm::abs(unit.Object().LocalScale());
    unit.useableWidth = 2 * size.x;
    unit.useableHeight = 2 * size.y;
    // Rays at both ends leave one gap fewer than there are rays: a size.y of 1.2 with 4 rays gives
    // gaps of 0.4. A single ray would divide by zero, so at least two are needed.
    verticalDistanceBetweenRays = size.y / static_cast<float>(totalVerticalRays - 1);
}

void Fighter::ResetBody()
{
    unit.isDead = false;
    unit.isRope = false;
    isFacing = false;
    isAnimationRunning = false;
    rootMotion->SetLocalScale({1, 1});
    boxCollider->SetEnabled(true);
    // The statistics must hold their set-up values by now, because whatever the fields contain
    // becomes the unit's own.
    TakeOwnValues();
    navAgent->avoidRadius = _avoidRadius;
}

void Fighter::TakeOwnValues()
{
    // The walking speed is not copied: effects change the agent's maxSpeed and leave moveSpeed
    // alone, so that field is itself the own value.
    own = {.lookAhead = _lookAheadDistance,
           .attackGap = atkSpeed,
           .armor = armor,
           .atk = atk,
           .atkMin = atkMin,
           .atkMax = atkMax};
    effects.UndoAll();
}

void Fighter::SetOwn(Stat stat, float value)
{
    switch (stat) {
    case Stat::Clips:
        throw std::logic_error("the clips of a unit have no speed of their own");
    case Stat::LookAhead:
        own.lookAhead = value;
        break;
    case Stat::Walk:
        moveSpeed = value;
        break;
    case Stat::AttackGap:
        own.attackGap = value;
        break;
    case Stat::Armor:
        own.armor = TruncateToInt(value);
        break;
    case Stat::Atk:
        own.atk = TruncateToInt(value);
        break;
    case Stat::AtkMin:
        own.atkMin = TruncateToInt(value);
        break;
    case Stat::AtkMax:
        own.atkMax = TruncateToInt(value);
        break;
    }
    // Effects in place still count: with armor halved, a new own value of 30 shows as 15.
    ShowChange(stat);
}

void Fighter::ShowChanges()
{
    // A new Stat has to be added here as well as to the switches, or it would not be refreshed
    // along with the others.
    for (const Stat stat : {Stat::Clips, Stat::LookAhead, Stat::Walk, Stat::AttackGap, Stat::Armor, Stat::Atk,
                            Stat::AtkMin, Stat::AtkMax})
        ShowChange(stat);
}

void Fighter::ShowChange(Stat stat)
{
    switch (stat) {
    case Stat::Clips:
        // The base is 1, so the changes alone set the clip speed.
        animator->speed = effects.Changed(stat, 1);
        break;
    case Stat::LookAhead:
        navAgent->lookAheadDistance = effects.Changed(stat, own.lookAhead);
        break;
    case Stat::Walk:
        navAgent->maxSpeed = effects.Changed(stat, moveSpeed);
        break;
    case Stat::AttackGap:
        atkSpeed = effects.Changed(stat, own.attackGap);
        break;
    case Stat::Armor:
        armor = ChangedWhole(stat, own.armor);
        break;
    case Stat::Atk:
        atk = ChangedWhole(stat, own.atk);
        break;
    case Stat::AtkMin:
        atkMin = ChangedWhole(stat, own.atkMin);
        break;
    case Stat::AtkMax:
        atkMax = ChangedWhole(stat, own.atkMax);
        break;
    }
}

int Fighter::ChangedWhole(Stat stat, int ownValue) const
{
    // Fractions are dropped, not rounded: 15 halved is 7.5 and becomes 7.
    return TruncateToInt(effects.Changed(stat, static_cast<float>(ownValue)));
}

void Fighter::ChangePace(Status status, float factor)
{
    effects.Change(status, {{Stat::Clips, factor}, {Stat::LookAhead, factor}, {Stat::Walk, factor}});
}

void Fighter::Collapse()
{
    unit.isDead = true;
    target = {};
    boxCollider->SetEnabled(false);
    animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
    navAgent->Stop();
}

void Fighter::SetRunning(bool running) const
{
    animator->SetBool(Constant::RUN_ANIMATOR_BOOL, running);
}

void Fighter::StandStill() const
{
    SetRunning(false);
    navAgent->SetDestination(unit.Position());
}

void Fighter::Face(float dx)
{
    // A dx of 0 fails both tests, so a unit that moves straight up or down keeps the way it faced.
    if (isFacing ? dx > 0 : dx < 0)
        Flip();
}

void Fighter::FaceWalkingDirection()
{
    Face(navAgent->MovingDirection().x);
}

void Fighter::SetAvoidance(float lookAhead, float radius)
{
    // Effects scale the look-ahead, so it goes through SetOwn: a stunned unit keeps 0 in use while
    // its own value changes. No Stat covers the radius, which is set directly.
    SetOwn(Stat::LookAhead, lookAhead);
    navAgent->avoidRadius = radius;
}

void Fighter::MarchTo(Vec2 point)
{
    navAgent->SetDestination(point);
    // Look-ahead and radius are drawn separately, and replace the values that ResetBody gave until
    // SetAvoidance is called again.
    const float lookAhead = Random::Range(kLeastGiveWay, kMostGiveWay);
    SetAvoidance(lookAhead, Random::Range(kLeastGiveWay, kMostGiveWay));
}

void Fighter::BreakArmor(float time)
{
    // Without armor there is nothing to halve, so no shield appears either.
    if (!effects.Accepts(Status::ArmorBreaking) || armor <= 0)
        return;
    // The shattering shield stays where it appeared, and ends itself.
    unit.gameManager->addArmorBreakingEffect(unit.Position())->SetLocalScale(Vec2(unit.useableHeight));
    effects.Change(Status::ArmorBreaking, {{Stat::Armor, 0.5f}});
    effects.Hold(Status::ArmorBreaking, time);
}

void Fighter::PoisonFor(float time, float interval, Action tick)
{
    if (!effects.Accepts(Status::Poison))
        return;
    effects.Mark(Status::Poison, unit.gameManager->effectPoison, unit.useableHeight);
    // What each tick does is up to the caller; only the mark and the rhythm are settled here.
    effects.Tick(Status::Poison, time, interval, std::move(tick));
}

void Fighter::StunFor(float time)
{
    if (!effects.Accepts(Status::Stun))
        return;
    ShowStun();
    // A factor of 0 halts clips and walk, while the own values stay untouched, so nothing has to
    // be saved for the recovery.
    ChangePace(Status::Stun, 0);
    effects.Hold(Status::Stun, time);
}

void Fighter::KnockBack(float direction)
{
    if (!effects.Accepts(Status::PushAndSlow))
        return;
    // Each step is measured from this fixed start, so steps do not add up: from x = 4 to the left,
    // a progress of 0.5 gives 3.5, whatever came before.
    knockedFrom = unit.Position();
    const auto slide = [this, direction](float progress) { PushTo(knockedFrom + Vec3(direction * progress, 0, 0)); };
    effects.Slide(Status::PushAndSlow, kKnockBackTime, slide, [this] { unit.Slow(); });
}

void Fighter::PushTo(Vec3 position) const
{
    // The closest valid point lies in the plane, so the depth is put back from the requested
    // position.
    unit.SetPosition(GameStatic::isPVPMode ? Vec3(NavArea::ClosestValidPoint(position), position.z) : position);
}

void Fighter::ShowStun()
{
    effects.Mark(Status::Stun, unit.gameManager->addStunEffect(kStunMarkOffset, &unit.Object()));
}

} // namespace qv
