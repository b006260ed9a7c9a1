/*
 * Runs a soldier as a state machine for both the campaign and the arena: standing picks a goal,
 * chasing walks towards the nearest foe, and attacking strikes on a timer. Setup happens in
 * `OnObjectReuse`, which `OnStart` calls itself for a soldier that has not been through it.
 * `target`, `monsterBase` and `_soldierBase` describe one foe and are cleared together by
 * `DropTarget`. Death takes one of two ways out, through the battle's lists or the arena's, and
 * both end in `AnnounceDeath`.
 */
#include "units/SoldierController.h"

#include "arena/PVPController.h"
#include "battle/GameManager.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/World.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"

namespace qv {
namespace {

constexpr int kSoldierRays = 5;
/// The level that the objective of raised soldiers gives at least.
constexpr int kRaisedLevel = 30;
/// It walks at a point beyond its target, by its reach divided by this.
constexpr float kOvershootDivisor = 1.5f;

void ScaleWithStage(Fighter& soldier, const SoldierItemBase& data)
{
    // Read at setup, so the soldier keeps the strength of the stage it was set up in.
    const int stage = GameStatic::curStageNum;
    soldier.hp = static_cast<float>(Formula::CalcHpUnit(data.baseHp, stage));
    soldier.atk = Formula::CalcAtkUnit(data.baseAtk, stage);
    soldier.atkMin = Formula::CalcAtkMinUnit(data.baseAtk, stage);
    soldier.atkMax = Formula::CalcAtkMaxUnit(data.baseAtk, stage);
    soldier.armor = Formula::CalcArmorUnit(data.baseArmor, stage);
}

void ScaleWithLevel(Fighter& soldier, const SoldierItemBase& data, int level)
{
    soldier.hp = static_cast<float>(Formula::CalcHpSoldier(data.baseHp, level));
    soldier.atk = Formula::CalcAtkSoldier(data.baseAtk, level);
    soldier.atkMin = Formula::CalcMinAtkSoldier(data.baseAtk, level);
    soldier.atkMax = Formula::CalcMaxAtkSoldier(data.baseAtk, level);
    soldier.armor = Formula::CalcArmorSoldier(data.baseArmor, level);
}

/// A hero's summon grows with the selected hero, and has a part of such a hero's attack and armour.
void ScaleWithHero(Fighter& summon, const SoldierItemBase& data, float attackDivisor, int armorDivisor)
{
    constexpr float kHpRatio = 1.054f;
    constexpr float kAtkRatio = 1.055f;
    constexpr float kHpFactor = 1.3f;
    // The selected hero must have a record, since `at` doesn't create one.
    const int level = GameStatic::HeroPrefs.at(GameStatic::heroSelected).m_level;
    // Cut towards zero: an attack of 25 gives 12 with a divisor of 2, and 16 with 1.5.
    const auto part = [attackDivisor](int value) { return TruncateToInt(static_cast<float>(value) / attackDivisor); };
    // Health is raised, not divided like attack and armour: 1000 by the formula becomes 1300.
    summon.hp = static_cast<float>(Formula::CalcHpHero(data.baseHp, kHpRatio, level)) * kHpFactor;
    summon.atk = part(Formula::CalcAtkHero(data.baseAtk, kAtkRatio, level));
    summon.atkMin = part(Formula::CalcAtkMinHero(data.baseAtk, kAtkRatio, level));
    summon.atkMax = part(Formula::CalcAtkMaxHero(data.baseAtk, kAtkRatio, level));
    summon.armor = Formula::CalcArmorHero(data.baseArmor, level) / armorDivisor;
}

int LevelOf(const SoldierController& soldier)
{
    // In the arena the level comes with the soldier; the player's own records and objectives have
    // no say.
    if (GameStatic::isPVPMode)
        return soldier.levelPVP;
    const SoldierPrefs* soldierPref = GameStatic::getSoldierPref(static_cast<int>(soldier.selfID));
    const int level = soldierPref ? soldierPref->m_level : 1;
    // Only a battle's objective raises it.
    const bool raised = soldier.gameManager && !soldier.gameManager->GetMissionStatus(MissionKind::kRaisedSoldierLevel);
    // The objective lifts low levels and leaves high ones alone: 12 becomes 30, 45 stays 45.
    return raised ? std::max(level, kRaisedLevel) : level;
}

} // namespace

REGISTER_COMPONENT(SoldierController);

bool IsSummonable(EnumID::SoldierID id)
{
    const int line = static_cast<int>(id) / 1000;
    const int rank = static_cast<int>(id) % 1000;
    return line >= 61 && line <= 63 && rank >= 1 && rank <= 5;
}

void SoldierController::Describe(Schema<SoldierController>& schema)
{
    schema.Base<SoldierBase>()
        .Required("datable", &SoldierController::datable)
        .Field("levelPVP", &SoldierController::levelPVP)
        .Operation("EventDeadComplete", &SoldierController::EventDeadComplete);
    DescribeClipEvents(schema);
}

void SoldierController::OnLoad()
{
    Unit::OnLoad();
    FindBody(kSoldierRays);
    selfID = static_cast<EnumID::SoldierID>(datable->id);
    navAgent->closerPointOnInvalid = true;
}

void SoldierController::OnEnable()
{
    // Paired with the removal in `OnDisable`, so that switching the soldier off and on doesn't
    // leave two handlers.
    navAgent->destinationReached.Add(*this, [this] { OnDestinationReached(); });
}

void SoldierController::OnDisable()
{
    // The agent may already be gone when the object is being torn down.
    if (navAgent)
        navAgent->destinationReached.Remove(*this);
}

void SoldierController::OnStart()
{
    if (isDead)
        return;
    // A summon charmed before its first frame has already changed sides, and joining its own team
    // here would undo that.
    if (!isHypnotize)
        SetUpTagPVP();
    // A pooled soldier has been through `OnObjectReuse` by now; one placed in the scene gets its
    // setup here.
    if (!isSetUp) {
        // The arena has already turned the opponent's team to face the player's.
        const bool facedLeft = isFacing;
        OnObjectReuse();
        Face(facedLeft ? -1 : 1);
    }
    // Comes after the setup, because it reports the `hp` calculated there.
    CaclulateHealthPVP();
}

void SoldierController::OnObjectReuse()
{
    // Tells `OnStart` that the setup is done, so it isn't repeated on the first frame.
    isSetUp = true;
    gameManager = GameManager::Instance;
    ForgetLastLife();
    // Old effects are undone before the new stats are calculated; undone later, they would alter
    // the stats of the new life.
    ResetAllEffect();
    CalculateStats();
    ResetBody();
    FindNewTarget();
    probIndex = 0;
    // Needs the cooldown that `CalculateStats` has just drawn. Starting at its full value makes a
    // skill ready from the first frame.
    timeElapsed = cdSkill;
    isReflect = isRecoverHp = isImportal = isGodFire = isShield = false;
    // No life starts charmed, but in the arena a summon may have followed its charmed parent before its first frame.
    if (!GameStatic::isPVPMode) {
        isHypnotize = false;
        summoners.clear();
        if (gameManager)
            gameManager->minimapController->AddObjectAToMap(&Object());
    }
}

void SoldierController::CalculateStats()
{
    const SoldierItemBase& data = *datable;
    // The free squad is tested first, since it has no saved record from which `LevelOf` could read
    // a level.
    if (isUnit)
        ScaleWithStage(*this, data);
    else if (selfID == EnumID::SoldierID::ID_61016)
        ScaleWithHero(*this, data, 2, 1);
    else if (selfID == EnumID::SoldierID::ID_61020)
        ScaleWithHero(*this, data, 1.5f, 2);
    else
        ScaleWithLevel(*this, data, LevelOf(*this));
    // Follows the scaling, so that the life starts at full health.
    currentHp = hp;

    // Uneven reaches keep the free squad from standing on one line.
    const auto spread = [this] { return isUnit ? Random::Range(0.8f, 1.3f) : 1.0f; };
    atkRange = data.atkRange * spread();
    rangeSkill = data.rangeSkill * spread();
    rangeNormal = data.atkRange * spread();
    atkSpeed = data.atkSpeed;
    moveSpeed = data.moveSpeed;
    // A cooldown of 10 s becomes 7 to 15 s. Zero stays as it is, and `Attack` takes it to mean
    // that there is no timed skill.
    cdSkill = data.cdSkill > 0 ? data.cdSkill * Random::Range(0.7f, 1.5f) : data.cdSkill;
    ApplySeedBonus();
}

void SoldierController::SetUpTagPVP()
{
    if (GameStatic::isPVPMode && isEnemy)
        JoinSide(true);
}

void SoldierController::CaclulateHealthPVP()
{
    // The flag lets each soldier add its health to the team just once, and outside the arena it
    // isn't touched.
    if (!GameStatic::isPVPMode || std::exchange(isInTeamHealth, true))
        return;
    if (!_pvpController)
        _pvpController = World::Current().FindFirst<PVPController>();
    _pvpController->AddTeamHealth(isEnemy, hp);
}

void SoldierController::OnUpdate()
{
    if (!GameStatic::isPVPMode && GameManager::IsDecided()) {
        StandStill();
        return;
    }
    if (isDead || isLock)
        return;

    timeElapsed += Time::Delta();
    // Set before the state runs, because `RaycastChecking` and `Beyond` both measure with
    // `atkRange`.
    atkRange = (timeElapsed >= cdSkill && rangeSkill > 0) || isGodFire ? rangeSkill : rangeNormal;
    switch (currentState) {
    case State::Standing:
        return StandingState();
    case State::Chasing:
        return ChasingState();
    case State::Attacking:
        return AttackingState();
    }
}

void SoldierController::StandingState()
{
    navAgent->Stop();
    SetRunning(false);
    TargetFinding();
}

void SoldierController::TargetFinding()
{
    // An engaged target is kept, and a running clip is allowed to end first.
    if (hasTarget || isAnimationRunning)
        return;
    // Outside a battle, as on a film strip, there is nothing to march on.
    if (!gameManager)
        return;
    if (!GameStatic::isPVPMode) {
        target = gameManager->_campB;
        goal = gameManager->campBPos;
    } else if (PVPController::isStart) {
        TargetFirstOf(isEnemy ? gameManager->listPVPPlayer : gameManager->listPVPEnemy);
    }
    // Entered even if no target was found, as before the arena match starts; `ChasingState` then
    // returns to standing and the search repeats.
    currentState = State::Chasing;
}

void SoldierController::TargetFirstOf(const std::vector<Ref<SceneObject>>& side)
{
    if (side.empty() || !side.front())
        return;
    target = side.front();
    // A copy of the place, not a link to the foe: it serves the march while nobody is in scan
    // range.
    goal = target->Position();
}

void SoldierController::ChasingState()
{
    if (!target) {
        currentState = State::Standing;
        return;
    }
    SetRunning(true);
    if (const Collider* nearest = Physics::NearestInCircle(Position(), kScanRadius, targetLayerMask)) {
        CheckTarget(nearest->Object());
        navAgent->SetDestination(Beyond(target->Position()));
        SetAvoidance(0, 0);
    } else if (!navAgent->HasPath()) {
        // The march is planned only when there is no path, not on each frame.
        MarchTo(Beyond(goal));
    }
    FaceWalkingDirection();

    if (hasTarget)
        return;
    if (RaycastChecking()) {
        // From here on `TargetFinding` leaves the target alone until `FindNewTarget` clears this.
        hasTarget = true;
        navAgent->Stop();
        SetAvoidance(0, 0);
        currentState = State::Attacking;
    } else if ((timeRefreshFinding += Time::Delta()) > kPatience) {
        // Too long without contact: it forgets the foe and starts again from the castle or the
        // first opponent. The time adds up over chasing frames without contact.
        timeRefreshFinding = 0;
        DropTarget();
        TargetFinding();
    }
}

Vec2 SoldierController::Beyond(Vec2 point) const
{
    const float overshoot = atkRange / kOvershootDivisor;
    // With a reach of 3 the overshoot is 3 / 1.5 = 2: from x 0, a target at 10 gives 12 and one at
    // -10 gives -12. An equal x counts as lying to the right.
    return {point.x < Position().x ? point.x - overshoot : point.x + overshoot, point.y};
}

void SoldierController::CheckTarget(SceneObject& nearest)
{
    // The goal is a spot one unit left of the castle at a random height, so soldiers spread out: a
    // castle at (20, 0) gives x 19 and y from -1 to 0.4.
    if (nearest.tag == Constant::CAMPB_TAG)
        goal = Vec2(nearest.Position()) + Vec2(-1, Random::Range(-1.0f, 0.4f));
    TargetableObject(&nearest);
}

void SoldierController::TargetableObject(Ref<SceneObject> object)
{
    target = object;
    // Chasing comes through here on each frame with a foe in range, and without this check each
    // would add another death watch on the same foe.
    if (const Ref<Unit> known = Foe(); known && &known->Object() == object.Get())
        return;
    if (!GameStatic::isPVPMode)
        monsterBase = object->GetComponent<MonsterBase>();
    else if (PVPController::isStart)
        _soldierBase = object->GetComponent<SoldierBase>();
    if (const Ref<Unit> foe = Foe())
        WatchDeathOf(*foe, [this] { OnTargetDeath(); });
}

bool SoldierController::RaycastChecking() const
{
    return target && Physics::CircleTouches(Position(), atkRange, targetLayerMask, *target);
}

void SoldierController::AttackingState()
{
    // The attack timer stands still during a clip, so with `atkSpeed` 1 and a clip of 0.5 s the
    // blows come about 1.5 s apart. `atkSpeed` is a pause in seconds, so a larger one means slower
    // blows.
    if (isAnimationRunning)
        return;
    if (!target) {
        FindNewTarget();
        return;
    }
    StandStill();
    // This clears `target`, which is why it is tested again before the blow.
    if (!RaycastChecking())
        NullTarget();
    timeUpdate += Time::Delta();
    if (timeUpdate <= atkSpeed)
        return;
    timeUpdate = 0;
    if (target)
        Attack();
}

void SoldierController::Attack()
{
    // Can be true against a tower or castle too, although the plain attack is then chosen below.
    isSpecialAtk = cdSkill > 0 && timeElapsed >= cdSkill;
    if (GameStatic::isPVPMode) {
        if (!PVPController::isStart || !_soldierBase)
            return;
        // A hypnosis has put the two on one side.
        if (_soldierBase->Object().tag == selfTag)
            return NullTarget();
    }
    const Ref<Unit> foe = Foe();
    if (isSpecialAtk && foe && !foe->isTower)
        SpecialAttack();
    else
        ManualAttack();
}

// Leaves `hasTarget` and the state alone, unlike `FindNewTarget`, so chasing can drop a foe and
// pick the next in one frame.
void SoldierController::DropTarget()
{
    target = {};
    monsterBase = {};
    _soldierBase = {};
}

void SoldierController::FindNewTarget()
{
    DropTarget();
    hasTarget = false;
    currentState = State::Standing;
}

void SoldierController::OnTargetDeath()
{
    FindNewTarget();
    // Chasing and engaging set the avoidance to zero; the usual values must come back before the
    // next march.
    SetAvoidance(_lookAheadDistance, _avoidRadius);
}

void SoldierController::NullTarget()
{
    navAgent->Stop();
    OnTargetDeath();
}

void SoldierController::OnDestinationReached()
{
    // It has arrived without touching the target, which is given up so that standing can choose
    // afresh.
    if (target && !RaycastChecking())
        NullTarget();
}

void SoldierController::Dead()
{
    // A second call must not take the soldier off the lists or announce its death again.
    if (isDead)
        return;
    BeginDeath();
    if (GameStatic::isPVPMode) {
        LeaveArena();
    } else {
        std::erase(gameManager->listCampA, Ref(&Object()));
        gameManager->minimapController->RemoveObjectInMap(&Object());
    }
    AnnounceDeath();
}

void SoldierController::BeginDeath()
{
    SoundManager::Play(Constant::SFX_DEAD);
    DropTarget();
    Collapse();
}

void SoldierController::LeaveArena()
{
    // Its full `hp` went into the team's total at the start, so health left at death, say 80, has
    // to be taken off as well.
    if (currentHp > 0)
        _pvpController->MakeDamage(isEnemy, currentHp);
    LeaveArenaLists();
    // Its summons are back on its team before the match is judged.
    if (isHypnotize)
        RemoveSummonerHyp();
    ReportArenaDeath();
}

void SoldierController::LeaveArenaLists()
{
    // Erased from both lists, whichever holds it, since hypnosis can change a soldier's side;
    // erasing what isn't there does nothing.
    std::erase(gameManager->listPVPPlayer, Ref(&Object()));
    std::erase(gameManager->listPVPEnemy, Ref(&Object()));
}

void SoldierController::AnnounceDeath()
{
    EndLife();
    ResetAllEffect();
    // The event is named by the kind, not by this soldier, so a listener learns which kind lost
    // one.
    if (IsSummonable(selfID))
        EventManager::TriggerEvent(selfID);
}

void SoldierController::EventDeadComplete(int hasPool)
{
    if (hasPool == 0)
        Destroy();
    else
        Object().Destroy();
}

} // namespace qv
