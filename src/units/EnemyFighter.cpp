/*
 * Gives enemies their shared fighting behaviour: stats scaled by stage and difficulty, a state
 * machine, targeting, and reactions to status effects. A derived class calls BeginFrame and then
 * RunState, and supplies the states. Chasing leads through TryToEngage to attacking, and Disengage
 * leads back to standing. Hypnosis swaps the side that the unit belongs to and the one it hunts,
 * so targeting looks for monsters or soldiers by that flag. OnObjectReuse must run before a life
 * begins, as it sets the stats and the game manager used elsewhere.
 */
#include "units/EnemyFighter.h"

#include "battle/GameManager.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "core/MathUtils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/Sides.h"
#include "units/SoldierBase.h"

namespace qv {
namespace {

/// By star mode, from 1.
constexpr std::array kDifficulty{1.0f, 1.2f, 1.5f};

constexpr float kEnemySlowTime = 3;
constexpr float kRopeInterval = 0.5f;
constexpr float kHypnosisTime = 10;
constexpr float kFreezeTime = 4;
constexpr float kThunderDamage = 150;

} // namespace

void EnemyFighter::Describe(Schema<EnemyFighter>& schema)
{
    schema.Base<Unit>()
        .Required("monsterItemBase", &EnemyFighter::monsterItemBase)
        .Operation("Dead", &EnemyFighter::Dead)
        .Operation("EventDeadComplete", &EnemyFighter::EventDeadComplete);
    DescribeClipEvents(schema);
}

EnemyFighter::EnemyFighter(int rays) : Fighter(static_cast<Unit&>(*this)), totalVerticalRays(rays)
{
    // The rays are spread from the foot to the top of the box, so it takes two.
    if (rays < 2 || rays > kMostRays)
        throw std::logic_error("an enemy casts from 2 to 4 rays");
}

void EnemyFighter::OnLoad()
{
    Unit::OnLoad();
    FindBody(totalVerticalRays);
    selfID = static_cast<EnumID::MonsterID>(monsterItemBase->id);
}

void EnemyFighter::OnEnable()
{
    EventManager::RegisterListener<&EnemyFighter::GameEnded>(EventID::GameState::END, *this);
    navAgent->destinationReached.Add(*this, [this] { OnDestinationReached(); });
}

void EnemyFighter::OnDisable()
{
    // This also covers listeners that a derived class registered for the same object.
    EventManager::RemoveListeners(*this);
    if (navAgent)
        navAgent->destinationReached.Remove(*this);
}

void EnemyFighter::OnObjectReuse()
{
    MonsterBase::OnObjectReuse();
    gameManager = GameManager::Instance;
    // Mode 2 gives index 1 and so 1.2. Mode 0 wraps round to a huge index, fails the test and
    // leaves the factor as it was.
    if (const auto mode = static_cast<size_t>(GameStatic::curStageMode - 1); mode < kDifficulty.size())
        _diffMode = kDifficulty[mode];

    const MonsterItemBase& data = *monsterItemBase;
    hp = currentHp = static_cast<float>(AtDifficulty(Formula::CalcHpMonster(data.baseHp, GameStatic::curStageNum)));
    atk = AtDifficulty(Formula::CalcAtkMonster(data.baseAtk, GameStatic::curStageNum));
    ResetDamageBounds();
    armor = StageArmor();
    atkRange = data.atkRange;
    atkSpeed = data.atkSpeed;
    moveSpeed = data.moveSpeed;
    cdSkill = data.cdSkill;

    ResetBody();
    // Besides clearing the flag, this restores the monsters' layer and the target mask, drops the
    // old target and returns to standing, so nothing of a charmed former life remains.
    SetHypnotized(false);
    probIndex = 0;
}

int EnemyFighter::AtDifficulty(int value) const
{
    // A value of 103 at factor 1.2 is 123.6 and becomes 124.
    return RoundToInt(_diffMode * static_cast<float>(value));
}

void EnemyFighter::ResetDamageBounds()
{
    atkMin = AtDifficulty(Formula::CalcAtkMinMonster(monsterItemBase->baseAtk, GameStatic::curStageNum));
    atkMax = AtDifficulty(Formula::CalcAtkMaxMonster(monsterItemBase->baseAtk, GameStatic::curStageNum));
}

int EnemyFighter::StageArmor() const
{
    return AtDifficulty(Formula::CalcArmorMonster(monsterItemBase->baseArmor, GameStatic::curStageNum));
}

Vec2 EnemyFighter::centerPoint() const
{
    // One ray gap above the foot: half the height of the box with three rays, a third of it with
    // four.
    return Vec2(Position()) + Vec2(0, verticalDistanceBetweenRays);
}

bool EnemyFighter::BeginFrame()
{
    if (GameManager::IsDecided()) {
        NoneState();
        return false;
    }
    if (!isDead)
        timeElapsed += Time::Delta();
    return !isDead;
}

void EnemyFighter::RunState()
{
    switch (currentState) {
    case State::None:
        return NoneState();
    case State::Standing:
        return StandingState();
    case State::Chasing:
        // Chasing and attacking pause while a clip holds the unit; standing has no such check
        // here.
        if (!isAnimationRunning)
            ChasingState();
        return;
    case State::Attacking:
        if (!isAnimationRunning)
            AttackingState();
        return;
    }
}

void EnemyFighter::NoneState()
{
    StandStill();
}

void EnemyFighter::TargetableObject(Ref<SceneObject> object)
{
    target = object;
    // If the object is still the remembered foe, it returns before asking for a second watch on
    // the same death.
    if (const Ref<Unit> known = StrictFoe(); known && &known->Object() == object.Get())
        return;
    if (isHypnotize)
        monsterBase = object->GetComponent<MonsterBase>();
    else
        soldierBase = object->GetComponent<SoldierBase>();
    if (const Ref<Unit> found = StrictFoe())
        WatchDeathOf(*found, [this] { OnTargetDeath(); });
}

Ref<Unit> EnemyFighter::StrictFoe() const
{
    return isHypnotize ? Ref<Unit>(monsterBase) : Ref<Unit>(soldierBase);
}

bool EnemyFighter::HasNonTowerTarget() const
{
    return (soldierBase && !soldierBase->isTower) || (monsterBase && !monsterBase->isTower);
}

void EnemyFighter::AimAtCastle()
{
    typeTarget = TargetType::Castle;
    // The random height spreads attackers along the wall. It is drawn once per aiming, so that the
    // walk and the distance test use the same point.
    goal = Vec2(target->Position()) + Vec2(0.2f, Random::Range(-1.4f, 0.0f));
}

bool EnemyFighter::RaycastChecking() const
{
    std::array<Vec2, kMostRays> origins;
    // In a box 3 high, four rays start at heights 0, 1, 2 and 3. With fewer rays the rest of the
    // array stays unused, and the span below leaves it out.
    for (int ray = 0; ray < totalVerticalRays; ++ray)
        origins[ray] = Vec2(Position()) + Vec2(0, static_cast<float>(ray) * verticalDistanceBetweenRays);
    return Physics::RaycastAny(std::span(origins).first(totalVerticalRays), {Forward(), 0}, atkRange, targetLayerMask);
}

void EnemyFighter::TryToEngage()
{
    FaceWalkingDirection();
    // This flag means that the unit has engaged its target, not merely chosen one; it is still
    // false during the chase.
    if (hasTarget)
        return;
    if (RaycastChecking()) {
        hasTarget = true;
        navAgent->Stop();
        SetAvoidance(0, 0);
        currentState = State::Attacking;
    } else if ((timeRefreshFinding += Time::Delta()) > kPatience) {
        // After waiting too long without a hit it searches afresh, so it does not chase one foe
        // for ever while another is nearer. The search can go ahead because hasTarget is still
        // false here.
        timeRefreshFinding = 0;
        DropTarget();
        TargetFinding();
    }
}

bool EnemyFighter::IsTargetTooFar() const
{
    const Vec2 aim = typeTarget == TargetType::Castle ? goal : Vec2(target->Position());
    // Twice the reach leaves some slack: with a range of 1.5 the foe is too far beyond 3, counted
    // across only. Unless the aim is the castle, a target must be set.
    return MathUtils::GetDistanceX(Position(), aim) > 2 * atkRange;
}

void EnemyFighter::DropTarget()
{
    // Leaves hasTarget and currentState alone. Disengage resets them itself, and SetHypnotized
    // does so right after calling this.
    target = {};
    soldierBase = {};
}

void EnemyFighter::Disengage()
{
    hasTarget = false;
    target = {};
    // Gives back the avoidance that TryToEngage set to 0 for the fight.
    SetAvoidance(_lookAheadDistance, _avoidRadius);
    currentState = State::Standing;
}

bool EnemyFighter::AttackIsDue()
{
    // Each call adds a frame's time, so call it at most once a frame. atkSpeed is thus the pause
    // between attacks in seconds, and a larger value means slower attacks.
    timeUpdate += Time::Delta();
    if (timeUpdate <= atkSpeed)
        return false;
    timeUpdate = 0;
    return true;
}

void EnemyFighter::ReflectOffTarget(float damage)
{
    if (soldierBase && soldierBase->isReflect)
        soldierBase->ReflectDamage(Object(), damage);
}

void EnemyFighter::LeaveField()
{
    std::erase(gameManager->listCampB, Ref(&Object()));
    gameManager->minimapController->RemoveObjectInMap(&Object());
}

void EnemyFighter::Slow()
{
    if (!effects.Accepts(Status::Slow))
        return;
    ChangePace(Status::Slow, 0.5f);
    effects.Hold(Status::Slow, kEnemySlowTime);
}

void EnemyFighter::PushAndSlow()
{
    KnockBack(-Forward());
}

void EnemyFighter::Rope(float time, float damagePer, TemplateRef /*effect*/, Attacker attacker)
{
    if (!effects.Accepts(Status::Rope))
        return;
    isRope = true;
    ChangePace(Status::Rope, 0);
    // The values are captured by copy, since the ticks come after Rope has returned. A boss gets
    // the damage call even when the amount is 0.
    const auto squeeze = [this, damagePer, attacker] {
        if (damagePer > 0 || isBoss)
            Hurt(*iHealth, attacker, damagePer);
    };
    effects.Tick(Status::Rope, time, kRopeInterval, squeeze, [this] { isRope = false; });
}

void EnemyFighter::Hypnotize()
{
    Charm(kHypnosisTime);
}

float EnemyFighter::CharmLeft() const
{
    return isHypnotize ? std::max(0.0f, static_cast<float>(charmEnds - Time::Now())) : 0;
}

void EnemyFighter::Charm(float seconds)
{
    if (seconds <= 0 || !effects.Accepts(Status::Hypnotize))
        return;
    SetHypnotized(true);
    charmEnds = Time::Now() + seconds;
    // While charmed it is not listed among the monsters. The handler below lists it again when the
    // charm ends, but not if it has died, or a dead unit would be back in the list.
    std::erase(gameManager->listCampB, Ref(&Object()));
    effects.Hold(Status::Hypnotize, seconds, [this] {
        SetHypnotized(false);
        if (!isDead)
            gameManager->AddToMonsterContainer(&Object());
    });
}

void EnemyFighter::SetHypnotized(bool value)
{
    static const LayerMask kPlayerSide = BattleSide::Soldiers().layer | Layer(Constant::PLAYER_LAYER);
    const Layer monsters = BattleSide::Monsters().layer;
    isHypnotize = value;
    // On the default layer neither side finds it.
    Object().SetLayer(value ? Layer() : monsters);
    targetLayerMask = value ? LayerMask(monsters) : kPlayerSide;
    // The old target belongs to what is now its own side, so the search has to begin again.
    DropTarget();
    hasTarget = false;
    currentState = State::Standing;
}

void EnemyFighter::Freeze()
{
    if (!effects.Accepts(Status::Freeze))
        return;
    effects.Mark(Status::Freeze, gameManager->effectFreeze, useableHeight);
    ChangePace(Status::Freeze, 0);
    // It thaws after its fourth tick of a second.
    effects.Tick(Status::Freeze, kFreezeTime, 1, [] {});
}

void EnemyFighter::Thunder()
{
    // No attacker is passed, so a kill by thunder is credited to no one.
    iHealth->ApplyDamage(kThunderDamage);
}

void EnemyFighter::IncreaseDamage(float percent, float time)
{
    if (!effects.Accepts(Status::IncreaseDamage))
        return;
    effects.Mark(Status::IncreaseDamage, gameManager->addDamageEffect({}, &Object()));
    // Each bound grows by a rounded share of itself: 20% adds 10 to a lower bound of 52 and 14 to
    // an upper bound of 68.
    const auto raise = [percent](Stat stat, int bound) {
        return StatChange{.stat = stat,
                          .add = static_cast<float>(RoundToInt(percent / 100 * static_cast<float>(bound)))};
    };
    effects.Change(Status::IncreaseDamage, {raise(Stat::AtkMin, atkMin), raise(Stat::AtkMax, atkMax)});
    effects.Hold(Status::IncreaseDamage, time);
}

} // namespace qv
