/*
 * Runs a wave monster as a state machine: standing picks the opposing castle, chasing walks to the
 * nearest foe in scan range or else to the castle, and attacking strikes whenever a blow is due.
 * `OnUpdate` chooses the reach for the frame before the state runs. A target that dies or slips
 * out of reach is let go through `OnTargetDeath`. Timed effects live in `effects`, except
 * healings, which have a list of their own; death clears both.
 */
#include "units/MonsterController.h"

#include "battle/GameManager.h"
#include "battle/MinimapController.h"
#include "core/CoroutineUtils.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/SoldierBase.h"

namespace qv {
namespace {

constexpr int kMonsterRays = 3;
constexpr float kBomberReach = 0.25f;

constexpr float kBagPoisonTime = 10;
constexpr float kBagPoisonShare = 0.1f;
constexpr float kMonsterPoisonTime = 3;
constexpr float kPoisonInterval = 0.2f;
constexpr Vec3 kDefenceMarkOffset{0, 0.75f, 0};

} // namespace

REGISTER_COMPONENT(MonsterController);

MonsterController::MonsterController() : EnemyFighter(kMonsterRays) {}

void MonsterController::OnObjectReuse()
{
    EnemyFighter::OnObjectReuse();
    const MonsterItemBase& data = *monsterItemBase;
    // Uneven reaches and timers keep a wave from acting as one.
    const auto spread = [] { return Random::Range(0.9f, 1.1f); };
    // Three separate draws: a reach of 2 in the data becomes 1.8 to 2.2. This one holds until
    // `OnUpdate` first picks `rangeSkill` or `rangeNormal`.
    atkRange = data.atkRange * spread();
    rangeSkill = data.rangeSkill * spread();
    rangeNormal = data.atkRange * spread();
    // Scales the value in place, so it must hold a fresh cooldown by now, or the factors would
    // pile up from life to life. 10 s becomes 5 to 15 s, and 0 stays 0.
    if (cdSkill > 0)
        cdSkill *= Random::Range(0.5f, 1.5f);
    killReward = data.killReward;
    isBomb = isSkill13014 = false;
    navAgent->closerPointOnInvalid = true;
    gameManager->minimapController->AddObjectBToMap(&Object());
}

Vec2 MonsterController::topPoint() const
{
    return Vec2(Position()) + Vec2(0, 2 * verticalDistanceBetweenRays);
}

void MonsterController::OnUpdate()
{
    if (!BeginFrame())
        return;
    const bool skillIsReady = timeElapsed > cdSkill && rangeSkill > 0;
    atkRange = skillIsReady ? rangeSkill : rangeNormal;
    // This can set the flag but not clear it; `AttackingState` decides it anew when a blow is due.
    isSpecialAtk = isSpecialAtk || skillIsReady;
    RunState();
}

void MonsterController::StandingState()
{
    navAgent->Stop();
    SetRunning(false);
    TargetFinding();
}

void MonsterController::TargetFinding()
{
    // A running clip is allowed to end before the monster marches off again.
    if (hasTarget || isAnimationRunning)
        return;
    // If this castle is gone, `ChasingState` finds no target and goes back to standing, so the
    // search repeats.
    target = isHypnotize ? gameManager->_campB : gameManager->_campA;
    goal = isHypnotize ? gameManager->campBPos : gameManager->campAPos;
    typeTarget = TargetType::Castle;
    currentState = State::Chasing;
}

void MonsterController::ChasingState()
{
    if (!target) {
        currentState = State::Standing;
        return;
    }
    SetRunning(true);
    if (const Collider* nearest = Physics::NearestInCircle(Position(), kScanRadius, targetLayerMask)) {
        CheckTarget(nearest->Object());
        navAgent->SetDestination(target->Position());
        SetAvoidance(0, 0);
    } else if (!navAgent->HasPath()) {
        // Done just when there is no path, so the long march isn't planned again on each frame.
        MarchTo(goal);
    }
    // Arriving can have released the target.
    if (target)
        TryToEngage();
}

void MonsterController::CheckTarget(SceneObject& nearest)
{
    if (nearest.tag == Constant::CAMPA_TAG) {
        // Castle A's collider is a child of the castle.
        TargetableObject(nearest.Parent());
        AimAtCastle();
    } else {
        TargetableObject(&nearest);
        typeTarget = TargetType::Unit;
    }
}

void MonsterController::AttackingState()
{
    if (!target) {
        OnTargetDeath();
        return;
    }
    Face(target->Position().x - Position().x);
    SetRunning(false);
    if (!RaycastChecking() || IsTargetTooFar())
        NullTarget();
    // The target is tested again because the check above may have let it go.
    if (!AttackIsDue() || !target)
        return;
    // The choice outlasts this call: `SpecialAttack` reads it to pick the clip, and `EventAttack`
    // reads it at the hit frame.
    isSpecialAtk = SkillIsDue();
    if (isSpecialAtk)
        SpecialAttack();
    else
        ManualAttack();
}

void MonsterController::OnTargetDeath()
{
    DropTarget();
    Disengage();
}

// Losing a target is handled like its death, but the walk towards it has to be stopped too.
void MonsterController::NullTarget()
{
    navAgent->Stop();
    OnTargetDeath();
}

void MonsterController::OnDestinationReached()
{
    // Having arrived, it would gain nothing by waiting for a target that is still out of reach.
    if (target && IsTargetTooFar())
        NullTarget();
}

void MonsterController::DoExplosive()
{
    DropTarget();
    // `TargetFinding` picks nothing while this is set, so the bomber would stay where it stands.
    hasTarget = false;
    atkRange = kBomberReach;
    // Every hit below the mark lights the fuse again, but the bomber runs only twice as fast.
    if (!std::exchange(isBomb, true))
        SetOwn(Stat::Walk, 2 * moveSpeed);
    currentState = State::Standing;
}

void MonsterController::Dead()
{
    // A second killing blow in the same life must not pay the reward again.
    if (isDead)
        return;
    SoundManager::Play(Constant::SFX_DEAD);
    DropTarget();
    Collapse();
    // The gold is paid only while this status is true; the reward effect below is shown either
    // way.
    if (gameManager->GetMissionStatus(MissionKind::kNoKillGold)) {
        GameStatic::SetCurrentGold(GameStatic::CurrentGold() + killReward);
        GameStatic::TrackingGoldEarned += killReward;
    }
    gameManager->AddGoldRewardEffect(Position());
    LeaveField();
    gameManager->AddHeapOfGoldDiamond(Position());
    EndLife();
    if (const auto burst = GetComponent<IDeathBurst>())
        burst->MakeDamageDead();
    // The object may be used for another life, into which no poison, mark or healing may carry
    // over.
    ResetAllEffect();
}

void MonsterController::ResetAllEffect()
{
    effects.StopAll();
    effects.UndoAll();
    // `effects` knows nothing of the healings, since several may run at once, so they are stopped
    // one by one.
    for (RoutineHandle& healing : healings)
        healing.Stop();
    healings.clear();
}

void MonsterController::Slow()
{
    if (effects.Accepts(Status::Slow))
        effects.Mark(Status::Slow, gameManager->addSlowEffect(&Object()));
    EnemyFighter::Slow();
}

void MonsterController::Stun(float time)
{
    StunFor(time);
}

void MonsterController::Poison()
{
    // Each tick asks for a tenth of `hp`: with 200 that is 20 points a second for 10 s.
    PoisonFor(kBagPoisonTime, 1, [this] { iHealth->ApplyDamage(hp * kBagPoisonShare); });
}

void MonsterController::Poison(float health)
{
    // `health` is the loss per tick, not in all: 3 s at 0.2 s a tick make about 15 ticks, so 4
    // adds up to about 60.
    PoisonFor(kMonsterPoisonTime, kPoisonInterval, [this, health] { iHealth->ApplyDamage(health); });
}

void MonsterController::ArmorBreaking(float time)
{
    BreakArmor(time);
}

void MonsterController::IncreaseDef(float percent, float time)
{
    if (!effects.Accepts(Status::IncreaseDef))
        return;
    // The battle keeps the marks; outside one, as on a film strip, it hardens unmarked.
    if (gameManager) {
        const Ref<SceneObject> mark = gameManager->addDeffEffect(kDefenceMarkOffset, &Object());
        mark->SetLocalScale(Vec2(useableHeight));
        effects.Mark(Status::IncreaseDef, mark);
    }
    // Whole points, cut towards zero: 25 percent of armour 30 is 7.5 and adds 7, while 25 percent
    // of armour 3 adds nothing.
    const auto added = static_cast<float>(TruncateToInt(percent / 100 * static_cast<float>(armor)));
    effects.Change(Status::IncreaseDef, {{.stat = Stat::Armor, .add = added}});
    effects.Hold(Status::IncreaseDef, time);
}

// Handles that have ended are swept out when the next healing starts, which keeps the list short
// without a timer.
void MonsterController::RecoverHp(float time, float rate, int amount)
{
    // Healings stack, and each runs its own course.
    std::erase_if(healings, [](const RoutineHandle& healing) { return !healing.IsRunning(); });
    healings.push_back(
        StartRoutine(CoroutineUtils::Blink(time, rate, [this, amount](bool) { iHealth->AdditionHealth(amount); })));
}

} // namespace qv
