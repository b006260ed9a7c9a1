// The status effects that work differently on the hero than on a soldier.

#include "battle/GameManager.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "hero/PlayerController.h"

namespace qv {
namespace {

constexpr float kHaste = 1.5f;
constexpr float kPushSeconds = 1.5f;
constexpr float kPushPerFrame = 0.04f;
constexpr float kDefenseSeconds = 10;
constexpr float kReflectedShare = 0.7f;
constexpr float kReflectedRadius = 0.1f;

} // namespace

void PlayerController::SpeedUp()
{
    if (effects.Accepts(Status::SpeedUp))
        Hasten(kHaste);
}

// The length of a stun runs through `effects`: Change stores both factors as 0, so clips and
// walking stand still, and Hold keeps the status up for the given time.
void PlayerController::Stun(float time)
{
    if (!effects.Accepts(Status::Stun))
        return;
    ShowStun();
    effects.Change(Status::Stun, {{Stat::Clips, 0}, {Stat::Walk, 0}});
    effects.Hold(Status::Stun, time);
}

void PlayerController::Silent(float time)
{
    if (!effects.Accepts(Status::Silent))
        return;
    // The hold is copied into the closing callback, so the silence is ended with the same object
    // and cause with which it began.
    const SkillHold silence{Ref(&Object()), SkillHold::Cause::Silence};
    silence.Begin();
    effects.Mark(Status::Silent, gameManager->addSilentEffect({0, useableHeight, 0}, &Object()));
    effects.Hold(Status::Silent, time, [silence] { silence.End(); });
}

void PlayerController::Lock(float time)
{
    constexpr Vec3 kTearsAt{0, 0.3f, 0};
    if (!effects.Accepts(Status::Lock))
        return;
    effects.Mark(Status::Lock, gameManager->addCryEffect(kTearsAt, &Object()));
    LockFor(time);
}

void PlayerController::Rope(float time, float damagePer, TemplateRef effect, Attacker attacker)
{
    if (effects.Accepts(Status::Rope))
        Snare(time, damagePer, effect, attacker, true);
}

// Two statuses are asked in turn. Stun makes its own check, so a hero that refuses the stun but
// accepts this status is still shoved. The direction is only a sign: 0.04 or -0.04 per frame for
// 1.5 seconds.
void PlayerController::PushAndStun(float time, bool isDir)
{
    if (!effects.Accepts(Status::PushAndStun))
        return;
    Stun(time);
    Shove(Status::PushAndStun, kPushSeconds, isDir ? kPushPerFrame : -kPushPerFrame);
}

void PlayerController::PushAndSlow(bool isDir)
{
    if (!effects.Accepts(Status::PushAndSlow))
        return;
    Slow();
    Shove(Status::PushAndSlow, kPushSeconds, isDir ? kPushPerFrame : -kPushPerFrame);
}

// The strike back depends on the hero's own attack, not on the damage taken: an `atk` of 100 deals
// 70. The kit reacts first, and does so even when the attacker has no health component.
void PlayerController::ReflectDamage(SceneObject& attacker, float /*damage*/)
{
    if (traits)
        traits->OnReflect(attacker);
    if (const auto health = attacker.GetComponent<IHealth>())
        health->ApplyDamageToNeighbourOject(static_cast<float>(atk) * kReflectedShare, kReflectedRadius);
}

void PlayerController::IncreaseDefense()
{
    if (!effects.Accepts(Status::IncreaseDef))
        return;
    effects.Change(Status::IncreaseDef, {{Stat::Armor, 2}});
    effects.Hold(Status::IncreaseDef, kDefenseSeconds);
}

void PlayerController::ResetAllEffect()
{
    effects.StopAll();
    effects.UndoAll();
    // Life steal is a plain flag outside `effects`, so it has to be cleared separately.
    isLifeSteal = false;
}

} // namespace qv
