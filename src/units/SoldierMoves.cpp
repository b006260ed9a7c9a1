// Which clip a soldier plays for an attack, and what the clip's events do.

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "state/Constant.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

using Constant::ATK1_ANIMATOR_TRIGGER;
using Constant::ATK2_ANIMATOR_TRIGGER;

constexpr int kHealPerAttack = 100;

/// Null for a kind without a plain attack.
const char* PlainMove(const SoldierController& soldier)
{
    const EnumID::SoldierID id = soldier.selfID;
    // Reads `target` unchecked, so PlainMove may be called only with a target set, as ManualAttack
    // does. A target at exactly the limit still counts as close.
    const auto isClose = [&soldier] {
        return Distance(soldier.Position(), soldier.target->Position()) <= kCloseQuarters * soldier.atkRange;
    };
    if (IsOneOf(id, {50001, 51001, 51002, 51004, 52001, 52002, 52003, 53001, 61016, 61020, 62001, 62003, 62006, 62007,
                     62008, 63005}))
        return ATK1_ANIMATOR_TRIGGER;
    if (IsOneOf(id, {51005, 51006, 51007, 51008, 61003}))
        return isClose() ? ATK2_ANIMATOR_TRIGGER : ATK1_ANIMATOR_TRIGGER;
    // The reverse of the group above: here the first clip is the one for close quarters.
    if (IsOneOf(id, {52004, 52005, 52006, 52007, 52008, 53005, 53006, 53007, 53008, 62002, 62004, 63002, 63004}))
        return isClose() ? ATK1_ANIMATOR_TRIGGER : ATK2_ANIMATOR_TRIGGER;
    // Has to stand before the next group, which holds 61005 too and would pick one of the other
    // two clips by chance.
    if (id == EnumID::SoldierID::ID_61005 && soldier.isGodFire)
        return Constant::ATK3_ANIMATOR_TRIGGER;
    if (IsOneOf(id, {51003, 53002, 53003, 53004, 61001, 61002, 61004, 61005, 62005, 63001, 63003}))
        return Random::Range(0, 2) == 0 ? ATK1_ANIMATOR_TRIGGER : ATK2_ANIMATOR_TRIGGER;
    return nullptr;
}

} // namespace

bool SoldierController::HasTimedSkill(EnumID::SoldierID id)
{
    // These two start their skills when their health runs low.
    return IsSummonable(id) && !IsOneOf(id, {61002, 62003});
}

void SoldierController::ManualAttack()
{
    if (const char* trigger = target ? PlainMove(*this) : nullptr)
        animator->SetTrigger(trigger);
}

void SoldierController::SpecialAttack()
{
    // Kind 61004 also needs a foe; the other kinds with a timed skill start the clip without that
    // check.
    if (HasTimedSkill(selfID) && (selfID != EnumID::SoldierID::ID_61004 || Foe()))
        animator->SetTrigger(Constant::SKILL1_ANIMATOR_TRIGGER);
}

void SoldierController::OnAnimationEnd()
{
    isAnimationRunning = false;
    // Only a clip that began with the skill ready restarts the wait. After a plain attack the
    // count runs on, so plain attacks do not put off the next skill.
    if (isSpecialAtk)
        timeElapsed = 0;
}

void SoldierController::Trigger(Move move)
{
    // Heals half of `atk` for each triggered move, whatever damage the move deals: an `atk` of 50
    // gives 25.
    if (isLifeSteal)
        iHealth->AdditionHealth(RoundToInt(static_cast<float>(atk) / 2));
    ReflectOffTarget();
    Perform(*iAttack, move);
    SoundManager::Play(Constant::SFX_MELEE_ATTACK);
}

void SoldierController::EventAttack()
{
    // The event comes while the clip is playing, when the target may be gone. Then there is
    // neither a blow nor a heal.
    if (!target || !Foe())
        return;
    Perform(*iAttack, SelectedMove());
    if (isRecoverHp) {
        gameManager->CreateTextHP({centerPoint(), 0}, kHealPerAttack);
        iHealth->AdditionHealth(kHealPerAttack);
    }
    ReflectOffTarget();
}

void SoldierController::ReflectOffTarget()
{
    // The amount is this soldier's `atkMax`, not what the blow has dealt, so it does not depend on
    // the move.
    if (_soldierBase && _soldierBase->isReflect)
        _soldierBase->ReflectDamage(Object(), static_cast<float>(atkMax));
}

} // namespace qv
