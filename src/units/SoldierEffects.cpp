// The status effects in which a soldier differs from the hero; see AllyFighter for the others.

#include "battle/GameManager.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

constexpr float kHasteFactor = 2;
constexpr float kSoldierHypnosisTime = 10;
constexpr float kStunningPushTime = 2;
constexpr float kStunningPushStep = 0.02f;

} // namespace

void SoldierController::SpeedUp()
{
    if (effects.Accepts(Status::SpeedUp))
        Hasten(kHasteFactor);
}

void SoldierController::Mist(int bonus, float time)
{
    if (!effects.Accepts(Status::Mist))
        return;
    // Stored under the effect's own id, so Hold needs no end action to take the bonus away. It has
    // to come before Hold, which finishes within the call when `time` is 0 and would leave a later
    // change in place.
    effects.Change(Status::Mist, {{.stat = Stat::Armor, .add = static_cast<float>(bonus)}});
    effects.Hold(Status::Mist, time);
}

void SoldierController::Importal(float time)
{
    if (!effects.Accepts(Status::Importal))
        return;
    // Raised before the timer starts, since a `time` of 0 runs the end action inside Hold, and a
    // flag raised after that would stay up.
    isImportal = true;
    effects.Hold(Status::Importal, time, [this] { isImportal = false; });
}

void SoldierController::Silent(float time)
{
    if (isUnit || !effects.Accepts(Status::Silent))
        return;
    effects.Mark(Status::Silent, gameManager->addSilentEffect({0, useableHeight, 0}, &Object()));
    effects.Hold(Status::Silent, time);
}

void SoldierController::Stun(float time)
{
    StunFor(time);
}

void SoldierController::Lock(float time)
{
    if (effects.Accepts(Status::Lock))
        LockFor(time);
}

void SoldierController::Rope(float time, float damagePer, TemplateRef effect, Attacker attacker)
{
    if (effects.Accepts(Status::Rope))
        Snare(time, damagePer, effect, attacker);
}

void SoldierController::PushAndStun(float time, bool isDir)
{
    if (!effects.Accepts(Status::PushAndStun))
        return;
    // Only the stun lasts for the caller's `time`. The shove has a fixed time of its own, and
    // `isDir` picks just the sign of its step: 0.02 or -0.02.
    Stun(time);
    Shove(Status::PushAndStun, kStunningPushTime, isDir ? kStunningPushStep : -kStunningPushStep);
}

void SoldierController::PushAndSlow(bool isDir)
{
    KnockBack(isDir ? 1 : -1);
}

void SoldierController::Hypnotize()
{
    if (!effects.Accepts(Status::Hypnotize))
        return;
    isHypnotize = true;
    FindNewTarget();
    // The charm passes the opposite of `isEnemy`, and its end passes `isEnemy` itself. With
    // `isEnemy` false, a living soldier is entered in listPVPEnemy now and in listPVPPlayer again
    // after 10 seconds.
    ChangeSideWithSummons(!isEnemy);
    effects.Hold(Status::Hypnotize, kSoldierHypnosisTime, [this] {
        isHypnotize = false;
        FindNewTarget();
        RemoveSummonerHyp();
    });
}

void SoldierController::ChangeSideWithSummons(bool enemySide)
{
    // It changes sides before its summons do, as each of them asks it for its side in
    // FollowParent.
    RemoveHypnotize(enemySide);
    for (const Ref<SceneObject>& object : summoners) {
        if (const auto summon = object ? object->GetComponent<SoldierController>() : nullptr)
            summon->FollowParent(*this);
    }
}

void SoldierController::FollowParent(const SoldierController& parent)
{
    const bool enemySide = parent.IsOnEnemySide();
    RemoveHypnotize(enemySide);
    // A charm of its own ends on its own timer.
    if (!effects.IsRunning(Status::Hypnotize))
        isHypnotize = enemySide != isEnemy;
}

void SoldierController::RemoveHypnotize(bool enemySide)
{
    JoinSide(enemySide);
    LeaveArenaLists();
    // The hypnosis timer, which ResetAllEffect spares, can run out on a dead soldier, and that one
    // must not be entered in a list again.
    if (!isDead)
        (enemySide ? gameManager->listPVPEnemy : gameManager->listPVPPlayer).emplace_back(&Object());
}

void SoldierController::ResetAllEffect()
{
    // It is back at its own values, and so its death clip plays.
    effects.StopAll(Status::Hypnotize);
    // StopAll has undone the changes kept under the statuses it stopped; this also drops those
    // made under ids of their own.
    effects.UndoAll();
    isLifeSteal = false;
    if (std::exchange(isLock, false))
        LockHold().End();
}

} // namespace qv
