// The hero's life: its statistics, its step and its death.

#include "hero/PlayerController.h"

#include "arena/PVPController.h"
#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "core/DebugLog.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Input.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"
#include "units/SoldierController.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kVerticalRays = 3;

constexpr float kSecondsUntilRegeneration = 5;
constexpr float kRegenerationInterval = 2;
constexpr float kRegenerationShare = 0.1f;
constexpr int kHealPerAttack = 100;

} // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(Schema<PlayerController>& schema)
{
    schema.Base<SoldierBase>()
        .Required("selfID", &PlayerController::selfID)
        .Required("datable", &PlayerController::datable)
        .Required("skillable", &PlayerController::skillable)
        .Required("centerPivot", &PlayerController::centerPivot)
        .Required("layerMask", &PlayerController::layerMask)
        .Field("isStop", &PlayerController::isStop)
        .Operation("OnAnimationStart", &PlayerController::OnAnimationStart)
        .Operation("OnAnimationEnd", &PlayerController::OnAnimationEnd)
        .Operation("EventAttack", &PlayerController::EventAttack)
        .Operation("EventSkill", &PlayerController::EventSkill)
        .Operation("DeadEventComplete", &PlayerController::DeadEventComplete);
}

void PlayerController::OnLoad()
{
    AllyFighter::OnLoad();
    FindBody(kVerticalRays);
    // Null for a hero without such a component, so it is tested before each question about the
    // dragon.
    traits = GetComponent<IHeroTraits>();
    isPlayer = true;
}

void PlayerController::OnEnable()
{
    // A clip that took the hero out of the scene never reached its end.
    isAnimationRunning = isUseSkill = isInvokeQueue = false;
    // The running flag follows the agent's events, so code that moves the hero only has to set a
    // destination.
    navAgent->navigationStarted.Add(*this, [this] { SetRunning(true); });
    navAgent->destinationReached.Add(*this, [this] { OnDestinationReached(); });
    navAgent->destinationInvalid.Add(*this, [this] { SetRunning(false); });
    EventManager::RegisterListener<&PlayerController::OnAttackSkill>(SkillKey(), *this);
}

void PlayerController::OnDisable()
{
    // A press that comes while a skill has the hero out of the scene waits for his return. In the arena he asks for
    // his skills himself, and only while he is there.
    if (GameStatic::isPVPMode)
        EventManager::RemoveListeners(*this);
}

void PlayerController::OnStart()
{
    gameManager = GameManager::Instance;
    cameraManager = CameraManager::Main();
    // Its effects must run out even while a skill has it out of the scene. Outside a battle it never leaves.
    if (gameManager)
        effects.RunTimersOn(*gameManager);
    Initialize();
}

void PlayerController::Initialize()
{
    // The arena brings its own level; elsewhere it is that of the selected hero.
    const int level = GameStatic::isPVPMode ? levelPVP : GameStatic::HeroPrefs.at(GameStatic::heroSelected).m_level;
    hp = static_cast<float>(Formula::CalcHpHero(datable->baseHp, datable->baseHpRatio, level));
    armor = Formula::CalcArmorHero(datable->baseArmor, level);
    atk = Formula::CalcAtkHero(datable->baseAtk, datable->baseAtkRatio, level);
    atkMin = Formula::CalcAtkMinHero(datable->baseAtk, datable->baseAtkRatio, level);
    atkMax = Formula::CalcAtkMaxHero(datable->baseAtk, datable->baseAtkRatio, level);
    if (GameStatic::isPVPMode)
        _pvpController->AddTeamHealth(isEnemy, hp);

    // Turns attacks per second into seconds per attack: 2 in the table becomes a wait of 0.5.
    atkSpeed = 1 / datable->atkSpeed;
    moveSpeed = datable->moveSpeed;
    atkRange = datable->atkRange;
    // A zero in the table means that the skill shares the attack range, so atkRange has to be set
    // before this.
    rangeSkill = datable->rangeSkill == 0 ? atkRange : datable->rangeSkill;
    lookRange = datable->lookRange;
    ApplySeedBonus();

    // Comes after the seed bonus, so that a change it makes to hp is part of the starting health.
    SetCurrentHp(hp);
    TakeOwnValues();
    navAgent->closerPointOnInvalid = false;
    EventManager::TriggerEvent(EventID::Player::ACTIVE);
    SetUpTagPVP();
    ResetAllEffect();
}

void PlayerController::SetUpTagPVP()
{
    // Being marked as an enemy is not enough: outside these two modes the hero does not join as an
    // opponent.
    const bool isOpponent = (GameStatic::isPVPMode || GameStatic::isArenaMode) && isEnemy;
    JoinSide(isOpponent);
    if (isOpponent)
        layerMask = targetLayerMask;
}

void PlayerController::SetCurrentHp(float value)
{
    currentHp = value;
    // Listeners get the maximum as a whole number, while hp itself may hold a fraction.
    EventManager::TriggerEvent(EventID::Player::HP_CHANGED, HitPoints{currentHp, RoundToInt(hp)});
}

// A stop, a decided battle, and death or a lock each end the update early. Pending skills,
// regeneration and taps are handled even while a clip runs; walking and the three states wait
// until it is over.
void PlayerController::OnUpdate()
{
    if (isStop)
        return;
    if (GameManager::IsDecided()) {
        StandStill();
        return;
    }
    if (isDead || isLock)
        return;

    if (GameStatic::isPVPMode && PVPController::isStart) {
        // In the arena the stand state also clears the flag, so the hero does not depend on
        // OnAnimationEnd alone to act again.
        if (animator->CurrentState() == "stand")
            isAnimationRunning = false;
        // Asked before CastPendingSkill, so that a skill that falls due now can be cast in the
        // same update.
        RequestDueSkill();
    }
    CastPendingSkill();
    Regenerate();
    if (!GameStatic::isPVPMode && !isEnemy && Input::PointerUp()) {
        // A tap that belongs to the interface or the camera gives no order, and the states pause
        // for this one frame.
        if (IsTapTaken())
            return;
        OnTap(Input::PointerWorldPosition());
    }
    if (isAnimationRunning)
        return;

    // A walk ordered by the player outranks the states: the hero neither seeks nor fights until
    // OnDestinationReached clears the flag.
    if (isMouseTarget)
        WalkToTap();
    else if (currentState == State::Attacking)
        AttackingState();
    else if (currentState == State::Chasing)
        ChasingState();
    else
        StandingState();
    FaceWalkingDirection();
}

// Runs on two clocks. The first has to reach 5 seconds and is not reset here; from then on the
// second allows a heal every 2 seconds. Starting from zero, the first heal comes after about 7
// seconds.
void PlayerController::Regenerate()
{
    timeWaitAutoHP += Time::Delta();
    if (timeWaitAutoHP < kSecondsUntilRegeneration)
        return;
    timeAutoHP += Time::Delta();
    if (timeAutoHP < kRegenerationInterval)
        return;
    timeAutoHP = 0;
    if (currentHp >= hp)
        return;
    const int amount = RoundToInt(hp * kRegenerationShare * gameManager->PercentRecoverOfHero());
    // Keeps the heal from passing the maximum: with hp 1000, health 970 and a recovery factor of
    // 1, the amount is 100 but only the missing 30 are given.
    const int missing = RoundToInt(hp) - RoundToInt(currentHp);
    iHealth->AdditionHealth(missing > 0 ? std::min(missing, amount) : amount);
}

void PlayerController::HealOnAttack()
{
    if (!isRecoverHp)
        return;
    gameManager->CreateTextHP(centerPivot->Position(), kHealPerAttack);
    iHealth->AdditionHealth(kHealPerAttack);
}

void PlayerController::OnAnimationEnd()
{
    isAnimationRunning = false;
    EndSkill();
    // Other clips report their end here too, so the animator is asked which one it was. Only the
    // dragon's death removes the hero at this point.
    if (animator->CurrentState() == "dead_1")
        Destroy();
}

void PlayerController::Dead()
{
    // Must come before DropTarget, which clears monsterBase. Otherwise the foe's later death would
    // still call OnTargetDeath and set a dead hero's state.
    if (monsterBase)
        monsterBase->OnKilled.Remove(*this);
    DropTarget();
    isDead = true;
    boxCollider->SetEnabled(false);
    // Its own position as the destination ends any walk that is under way.
    navAgent->SetDestination(Position());
    // A dragon gets this trigger as well as the flag below; OnAnimationEnd looks for a state of
    // the same name.
    if (traits && traits->IsDragon())
        animator->SetTrigger("dead_1");
    animator->SetBool("deadbool", true);

    // Done before the event, so that its listeners find the list without this hero.
    std::erase(gameManager->listCampA, Ref(&Object()));
    EventManager::TriggerEvent(EventID::Player::DEAD);
    SoundManager::Play(fmt::format("{}DeadSFX", static_cast<int>(selfID)));
    AnnounceKilled();
    if (GameStatic::isPVPMode)
        LeaveArena();
    ResetAllEffect();
}

void PlayerController::LeaveArena()
{
    // Initialize added the hero's health to the team's total. If he dies with 300 left, those 300
    // are reported as damage, so that the total does not keep them.
    if (currentHp > 0) {
        DebugLog::Info(fmt::format("ID_{} va {}", static_cast<int>(selfID), currentHp));
        _pvpController->MakeDamage(isEnemy, currentHp);
    }
    // The list is emptied before the loop, which walks over the old contents. A summon's death can
    // therefore not change the list being walked.
    for (const Ref<SceneObject>& summon : std::exchange(summoners, {})) {
        if (!summon)
            continue;
        const auto soldier = summon->GetComponent<SoldierController>();
        // A living soldier on the field dies in the regular way. One that is dead or inactive, or
        // a summon that is no soldier, is removed directly.
        if (soldier && !soldier->isDead && summon->IsActive())
            soldier->Dead();
        else
            summon->Destroy();
    }
    std::erase(isEnemy ? gameManager->listPVPEnemy : gameManager->listPVPPlayer, Ref(&Object()));
    // Reported once the hero is off his side's list.
    ReportArenaDeath();
}

} // namespace qv
