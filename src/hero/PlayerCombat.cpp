// How the hero moves and fights: the player's taps, and its three states.

#include "arena/PVPController.h"
#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "core/MathUtils.h"
#include "core/PoolManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "hero/PlayerController.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"
#include "units/Moves.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

using EnumID::PlayerID;

// Shares of its reach: how far it can hit, how close it walks up, and how far a target may drift along the lane.
constexpr float kHitReach = 1.1f;
// With an atkRange of 3 the hero hits within 3.3, and follows a foe once it is more than 3.9 away
// along x.
constexpr float kApproach = 2.0f / 3;
// Longer than the hit reach, because reach is tested against a foe's collider and drift against
// its position.
constexpr float kLeash = 1.3f;
/// The archer strikes with her bow within this share of her sight.
constexpr float kArcherMeleeShare = 0.2f;

} // namespace

bool PlayerController::IsTapTaken() const
{
    return PointerUtils::IsPointerOverUi() ||
           (cameraManager && (cameraManager->hasTouch || cameraManager->hasDrag || cameraManager->hasClick));
}

void PlayerController::OnTap(Vec2 point)
{
    const auto mark = [](TemplateRef marker, Vec2 at) { PoolManager::instance()->ReuseObject(marker, {at, 0}); };
    // A foe comes before the closed ground that it may stand on or reach into.
    const Collider* foe = Physics::OverlapPoint(point, targetLayerMask);
    const Collider* hit = foe ? foe : Physics::OverlapPoint(point, layerMask);
    if (!hit) {
        // A running clip keeps its target. Otherwise the old target is dropped, so that WalkToTap
        // heads for the tapped point and not for the foe.
        if (!isAnimationRunning) {
            isMouseTarget = true;
            DropTarget();
            navAgent->Stop();
            mouseTargetPosition = point;
        }
        mark(gameManager->navYesPrefab, mouseTargetPosition);
    } else if (hit->Object().tag == Constant::MONSTER_TAG || hit->Object().tag == Constant::CAMPB_TAG) {
        isMouseTarget = true;
        mouseTargetPosition = hit->Position();
        mark(gameManager->navTargetPrefab, point);
        // With the target set, WalkToTap follows the foe's present position, even if it moves
        // after the tap.
        TargetableObject(&hit->Object());
    } else {
        mark(gameManager->navNoPrefab, point);
    }
}

void PlayerController::WalkToTap()
{
    // Done if the agent accepts the destination, or if there is no target to fall back on.
    // Otherwise the foe's centre was refused, and the hero walks to the near edge of its collider:
    // for a foe at x 5 that is 2 wide, a hero on the left goes to x 4.
    if (navAgent->SetDestination(target ? Vec2(target->Position()) : mouseTargetPosition) || !target)
        return;
    const Vec2 place = target->Position();
    const float side = place.x > Position().x ? 1.0f : -1.0f;
    navAgent->SetDestination({place.x - side * target->GetComponent<Collider>()->Size().x / 2, place.y});
    Face(side);
}

void PlayerController::OnDestinationReached()
{
    SetRunning(false);
    // Only a walk ordered by a tap ends in Standing. A chase also arrives here, and its state must
    // stay as it is. Clearing the flag lets OnUpdate return to the three states.
    if (std::exchange(isMouseTarget, false))
        currentState = State::Standing;
}

void PlayerController::StandingState()
{
    StandStill();
    // While a skill is queued the hero looks for no new target.
    if (!isInvokeQueue)
        TargetFinding();
}

void PlayerController::TargetFinding()
{
    if (isAnimationRunning)
        return;
    // Outside the arena the search is limited to lookRange. In the arena it waits for the fight to
    // start and takes no range.
    if (!GameStatic::isPVPMode)
        target = gameManager->FindClosesEnemyWithRange(Object(), lookRange, isEnemy);
    else if (PVPController::isStart)
        target = gameManager->FindClosestEnemy(Object(), isEnemy);
    if (!target)
        return;
    TargetableObject(target);
    StartChase(!GameStatic::isPVPMode && target->tag == Constant::CAMPB_TAG);
}

void PlayerController::StartChase(bool targetIsCastle)
{
    isTargetCastle = targetIsCastle;
    // The spot lies 1 to the left of the castle, at a random height from 1 below to 0.4 above it.
    // It is drawn once per chase, so that the aim does not jump from frame to frame.
    if (targetIsCastle)
        goal = Vec2(target->Position()) + Vec2(-1, Random::Range(-1.0f, 0.4f));
    currentState = State::Chasing;
}

void PlayerController::TargetableObject(Ref<SceneObject> object)
{
    target = object;
    // The mode decides which component is remembered. In an arena fight that has not started, the
    // target stays set but gets no death listener.
    if (!GameStatic::isPVPMode)
        monsterBase = object->GetComponent<MonsterBase>();
    else if (PVPController::isStart)
        _soldierBase = object->GetComponent<SoldierBase>();
    else
        return;
    if (const Ref<Unit> foe = Foe())
        foe->OnKilled.Add(*this, [this] { OnTargetDeath(); });
}

void PlayerController::ChasingState()
{
    if (isInvokeQueue)
        return;
    if (!target || !target->IsActive()) {
        DropTarget();
        currentState = State::Standing;
        return;
    }
    // When this fails, the target may already be another foe within reach, and Approach then walks
    // to that one.
    if (!RaycastChecking()) {
        Approach();
        return;
    }
    // A broad foe is within reach before the hero is near enough to stay on it. One that has only crossed its way
    // must not be walked past, towards the aim point of another.
    const bool isChosenFoe = Foe() && &Foe()->Object() == target.Get();
    // The order of the tests matters: Approach sets a new destination only for a foe that has
    // drifted, and the path is asked for after that. A hero without a path or without speed stays
    // and fights from where it stands.
    if (isChosenFoe && HasDrifted() && Approach() && navAgent->HasPath() && navAgent->maxSpeed > 0)
        return;
    RunQueuedSkill();
    navAgent->Stop();
    SetAvoidance(0, 0);
    currentState = State::Attacking;
}

Vec2 PlayerController::AimPoint() const
{
    return isTargetCastle ? goal : Vec2(target->Position());
}

bool PlayerController::HasDrifted() const
{
    return MathUtils::GetDistanceX(Position(), AimPoint()) > kLeash * atkRange;
}

bool PlayerController::Approach()
{
    const Vec2 aim = AimPoint();
    const float fromLeft = isTargetCastle ? -kApproach : -1;
    // With an atkRange of 3 and an aim at x 10, a hero from the left stops at 7 for a unit and at
    // 8 for a castle. From the right it stops at 12 for both.
    return navAgent->SetDestination({aim.x + (aim.x < Position().x ? kApproach : fromLeft) * atkRange, aim.y});
}

void PlayerController::AttackingState()
{
    if (GameStatic::isPVPMode && PVPController::isStart && target) {
        // It spares the soldiers of its own team, also while they are hypnotised.
        const auto soldier = target->GetComponent<SoldierController>();
        if (soldier && soldier->isEnemy == isEnemy)
            target = nullptr;
    }
    // A foe that RaycastChecking has just swapped in is dropped as well, so StandingState begins a
    // fresh search.
    if (!target || !RaycastChecking()) {
        target = nullptr;
        currentState = State::Standing;
        return;
    }

    RunQueuedSkill();
    StandStill();
    // Changes the state but keeps the target, which the lines below still need.
    if (HasDrifted())
        Disengage();

    // atkSpeed is the number of seconds between two attacks, not a rate.
    timeAtkWaiting += Time::Delta();
    if (timeAtkWaiting <= atkSpeed)
        return;
    timeAtkWaiting = 0;
    LookTarget(*target);
    if (traits && traits->IsDragon()) {
        // EventAttack turns this index into the move, so it must match the clip that is triggered.
        atkIndex = 2;
        animator->SetTrigger(Constant::ATK3_ANIMATOR_TRIGGER);
        return;
    }
    atkIndex = ChooseAttack();
    // Each ordinary attack puts this hero's range back to the table's value. The dragon branch
    // returns earlier and leaves the range alone.
    if (selfID == PlayerID::ID_90003)
        atkRange = datable->atkRange;
    if (atkIndex < 2)
        animator->SetTrigger(atkIndex == 0 ? Constant::ATK1_ANIMATOR_TRIGGER : Constant::ATK2_ANIMATOR_TRIGGER);
}

int PlayerController::ChooseAttack()
{
    // No chance is involved for this hero: with a lookRange of 5, a target up to 1 away gets
    // attack 1 and a farther one attack 0.
    if (selfID == PlayerID::ID_90002)
        return Distance(Position(), target->Position()) <= kArcherMeleeShare * lookRange ? 1 : 0;
    const std::array probsAtk{datable->chanceOfAtk1, datable->chanceOfAtk2, datable->chanceOfAtk3};
    return RandomUtils::Choose(probsAtk);
}

void PlayerController::EventAttack()
{
    // The move was chosen when AttackingState started the clip; this runs later, as an operation,
    // and relies on atkIndex being unchanged.
    Perform(*iAttack, static_cast<Move>(atkIndex));
    HealOnAttack();
}

// Looks for the target in a circle of 1.1 times atkRange, not along a ray. It also turns the hero
// and may change the target, so a call is never a mere question.
bool PlayerController::RaycastChecking()
{
    const Hits inReach = Physics::OverlapCircle(Position(), kHitReach * atkRange, targetLayerMask);
    for (const Collider* foe : inReach) {
        if (&foe->Object() == target.Get()) {
            LookTarget(*target);
            return true;
        }
    }
    // The last foe found becomes the target, but the answer is still false; a later call can
    // confirm it. With nobody in reach the old target stays, so that a chase can go on.
    if (!inReach.empty())
        target = &inReach[inReach.size() - 1]->Object();
    return false;
}

void PlayerController::DropTarget()
{
    target = nullptr;
    monsterBase = nullptr;
    _soldierBase = nullptr;
}

void PlayerController::Disengage()
{
    // Gives back the avoidance that ChasingState set to zero for the fight.
    SetAvoidance(_lookAheadDistance, _avoidRadius);
    currentState = State::Standing;
}

void PlayerController::OnTargetDeath()
{
    DropTarget();
    Disengage();
}

} // namespace qv
