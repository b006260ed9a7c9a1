/*
 * Steers a boss in one of two modes, picked at each update by a flag that the last-wave event
 * sets. Before that event the boss strolls around its starting spot, takes up foes that come into
 * sight and walks back when its foe is too far to the left. Afterwards the base class's state
 * machine runs it through standing, chasing and attacking. Both modes share the target, the attack
 * timer and the choice between an ordinary attack and a skill, which work by setting animator
 * triggers.
 */
#include "units/BossController.h"

#include "battle/GameManager.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "state/Constant.h"
#include "units/SoldierBase.h"

namespace qv {
namespace {

constexpr int kBossRays = 4;

constexpr float kWanderPause = 3;
constexpr float kWanderRadius = 1.2f;
/// How far to the left of its spot it follows a foe.
constexpr float kLeash = 3;
constexpr float kHomeTolerance = 0.05f;
/// A reading of the attack timer at which the next attack comes at once.
constexpr float kRested = 3;

constexpr float kBossPoisonTime = 8;
constexpr float kPoisonShare = 0.2f;

const char* EitherAttack()
{
    return Random::Range(0, 2) == 0 ? Constant::ATK1_ANIMATOR_TRIGGER : Constant::ATK2_ANIMATOR_TRIGGER;
}

const char* AnySkill()
{
    // The second draw is a fresh one. With even draws from 0 to 1, the first skill comes up about
    // 34% of the time, the second 0.66 * 0.67, about 44%, and the third about 22%.
    if (Random::Value() > 0.66f)
        return Constant::SKILL1_ANIMATOR_TRIGGER;
    return Random::Value() > 0.33f ? Constant::SKILL2_ANIMATOR_TRIGGER : Constant::SKILL3_ANIMATOR_TRIGGER;
}

} // namespace

REGISTER_COMPONENT(BossController);

BossController::BossController() : EnemyFighter(kBossRays)
{
    isBoss = true;
    timeRefreshFinding = 0.25f;
    _lookAheadDistance = 1;
}

void BossController::OnEnable()
{
    EnemyFighter::OnEnable();
    // The base class's OnDisable removes this listener together with its own.
    EventManager::RegisterListener<&BossController::OnGameLastWave>(EventID::GameState::LAST_WAVE, *this);
}

void BossController::OnStart()
{
    startPosition = Position();
}

void BossController::OnObjectReuse()
{
    EnemyFighter::OnObjectReuse();
    gameManager->minimapController->AddObjectBossToMap(&Object());
}

void BossController::OnUpdate()
{
    if (!BeginFrame())
        return;
    if (isLastWave)
        CaseLastWave();
    else
        CaseNotLastWave();
}

void BossController::CaseNotLastWave()
{
    const Hits inSight = Physics::OverlapCircle(centerPoint(), kScanRadius, targetLayerMask);
    // It takes the first foe found, not the nearest, and keeps one that it already holds, whoever
    // else comes into sight.
    if (inSight.empty())
        Wander();
    else if (!target)
        TargetableObject(&inSight[0]->Object());
    if (!target)
        return;

    const Vec2 foe = target->Position();
    // With the spot at x = 10, a foe at 7 or less sends it home, while one at 7.5 is still
    // followed. To the right there is no such limit.
    if (foe.x <= startPosition.x - kLeash) {
        GoHome();
    } else if (MathUtils::GetDistanceX(Position(), foe) > atkRange) {
        RunTo(foe);
    } else {
        StandStill();
        Face(foe.x - Position().x);
        // In this mode the attack timer advances just while the foe is in reach, because
        // AttackIsDue itself adds the frame's time.
        if (AttackIsDue())
            Attack();
    }
    FaceWalkingDirection();
}

void BossController::Wander()
{
    if ((timeWait += Time::Delta()) > kWanderPause) {
        timeWait = 0;
        // The point is taken around the spot, not around where the boss is now, so that strolls
        // cannot add up and carry it away.
        RunTo(startPosition + Random::InsideUnitCircle() * kWanderRadius);
    }
    FaceWalkingDirection();
}

void BossController::GoHome()
{
    if (MathUtils::GetDistanceX(Position(), startPosition) > kHomeTolerance) {
        RunTo(startPosition);
        return;
    }
    StandStill();
    DropTarget();
    timeUpdate = kRested;
}

void BossController::RunTo(Vec2 point)
{
    // It does not run on the spot when the point is off the ground.
    SetRunning(navAgent->SetDestination(point));
}

void BossController::StandingState()
{
    StandStill();
    TargetFinding();
}

void BossController::TargetFinding()
{
    if (hasTarget || isAnimationRunning)
        return;
    const Ref<SceneObject> nearest = gameManager->FindClosesSoldier(Object());
    if (!nearest)
        return;
    TargetableObject(nearest);
    typeTarget = TargetType::Unit;
    // AimAtCastle reads the target and overwrites the type, so it must come after both have been
    // set.
    if (nearest == gameManager->_campA)
        AimAtCastle();
    currentState = State::Chasing;
}

void BossController::ChasingState()
{
    if (!target) {
        currentState = State::Standing;
        return;
    }
    // A castle, a tower or a unit that was pushed may stand off the ground that it can walk on.
    RunTo(NavArea::ClosestValidPoint(typeTarget == TargetType::Castle ? goal : Vec2(target->Position())));
    // This may stop the agent, so it follows RunTo, which would otherwise hand the agent a new
    // destination.
    TryToEngage();
}

void BossController::AttackingState()
{
    StandStill();
    // The target is tested first because IsTargetTooFar reads its position.
    if (!target || !RaycastChecking() || IsTargetTooFar())
        Disengage();
    if (AttackIsDue())
        Attack();
}

void BossController::OnTargetDeath()
{
    Disengage();
}

void BossController::OnDestinationReached()
{
    if (!target)
        SetRunning(false);
    else if (IsTargetTooFar())
        Disengage();
}

void BossController::Attack()
{
    isSpecialAtk = SkillIsDue();
    if (isSpecialAtk) {
        // BeginFrame adds to this clock. A skill starts it again from 0, while an ordinary attack
        // lets it run on.
        timeElapsed = 0;
        SpecialAttack();
    } else {
        ManualAttack();
    }
}

void BossController::ManualAttack()
{
    if (IsOneOf(selfID, {12018, 13006, 13007, 13016, 13018, 20008, 20010}))
        animator->SetTrigger(EitherAttack());
    else if (IsOneOf(selfID, {20001, 20002, 20003, 20014, 20016}))
        animator->SetTrigger(Constant::ATK1_ANIMATOR_TRIGGER);
}

// On a skill turn 12018 draws one of three skills, 13018 and 20014 set no trigger, and the others
// fall back on their ordinary attack.
void BossController::SpecialAttack()
{
    if (selfID == EnumID::MonsterID::ID_12018)
        animator->SetTrigger(AnySkill());
    else if (!IsOneOf(selfID, {13018, 20014}))
        ManualAttack();
}

void BossController::Trigger(Move move)
{
    Perform(*iAttack, move);
    ReflectOffTarget(static_cast<float>(atk) / 2);
}

void BossController::EventAttack()
{
    Perform(*iAttack, SelectedMove());
    ReflectOffTarget(static_cast<float>(atkMax));
}

void BossController::Dead()
{
    if (isDead)
        return;
    SoundManager::Play(Constant::SFX_DEAD);
    Collapse();
    LeaveField();
    EndLife();
    ResetAllEffect();
}

void BossController::Poison()
{
    // The share is worked out at each hit from what is left then: at 1000 hit points it asks for
    // 200, and at 800 for 160.
    PoisonFor(kBossPoisonTime, 1, [this] { iHealth->ApplyDamage(currentHp * kPoisonShare); });
}

} // namespace qv
