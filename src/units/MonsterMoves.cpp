// Which clip a monster plays for an attack, and what the clip's events do.

#include "battle/GameManager.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "state/Constant.h"
#include "units/MonsterController.h"
#include "units/SoldierBase.h"

namespace qv {
namespace {

using Constant::ATK1_ANIMATOR_TRIGGER;
using Constant::ATK2_ANIMATOR_TRIGGER;

constexpr const char* kSkill = Constant::SKILL1_ANIMATOR_TRIGGER;
constexpr float kSpecialArmorBreakTime = 12;

// With 51, the draws 0 to 50 give the second clip, which is about half of them.
const char* SecondWithChance(int percent)
{
    return Random::Range(0, 100) < percent ? ATK2_ANIMATOR_TRIGGER : ATK1_ANIMATOR_TRIGGER;
}

/// Null when it has no plain attack to make.
const char* PlainMove(const MonsterController& monster)
{
    const EnumID::MonsterID id = monster.selfID;
    if (IsOneOf(id, {11001, 11002, 11003, 11006, 11007, 11009, 11013, 11014, 11015, 11016, 11021, 11023, 12001,
                     12002, 12003, 12005, 12006, 12007, 12011, 13001, 13002, 13003, 13009, 13014, 13017}))
        return ATK1_ANIMATOR_TRIGGER;
    // Kinds with a far and a near attack. With a reach of 5 the border is 5 * 0.2 = 1: a gap of 3
    // plays the first clip, a gap of 0.8 the second. The gap is measured along x alone.
    if (IsOneOf(id, {11004, 11005, 12004})) {
        if (!monster.target || (!monster.soldierBase && !monster.monsterBase))
            return nullptr;
        const float gap = MathUtils::GetDistanceX(monster.Position(), monster.target->Position());
        return gap > kCloseQuarters * monster.atkRange ? ATK1_ANIMATOR_TRIGGER : ATK2_ANIMATOR_TRIGGER;
    }
    if (IsOneOf(id, {11008, 11010, 11011, 11012, 12009, 13004, 13005, 13008, 13012}))
        return SecondWithChance(51);
    if (IsOneOf(id, {12008, 13021}))
        return SecondWithChance(71);
    // The skill clip takes over once `DoExplosive` has set `isBomb`.
    if (id == EnumID::MonsterID::ID_12012)
        return monster.isBomb ? kSkill : ATK1_ANIMATOR_TRIGGER;
    return nullptr;
}

/// Null for a kind without a timed skill. Where it is the first clip, the attack component tells the two apart.
const char* SkillMove(EnumID::MonsterID id, bool againstUnit)
{
    // Against a tower or a castle these kinds fall back on the first clip.
    if (IsOneOf(id, {11006, 11008, 11009, 11010, 13017}))
        return againstUnit ? kSkill : ATK1_ANIMATOR_TRIGGER;
    if (IsOneOf(id, {11007, 11011, 11016, 12002, 12006, 13002, 13003, 13004}))
        return ATK1_ANIMATOR_TRIGGER;
    if (IsOneOf(id, {11014, 12007, 12011, 13005}))
        return kSkill;
    return nullptr;
}

} // namespace

bool MonsterController::HasTimedSkill(EnumID::MonsterID id)
{
    // Whether the result is null depends on the id alone, so either value of `againstUnit` would
    // do.
    return SkillMove(id, true) != nullptr;
}

void MonsterController::ManualAttack()
{
    // Without a trigger the blow is skipped and the animator is left as it is.
    if (const char* trigger = PlainMove(*this))
        animator->SetTrigger(trigger);
}

void MonsterController::SpecialAttack()
{
    if (const char* trigger = SkillMove(selfID, isSpecialAtk && HasNonTowerTarget()))
        animator->SetTrigger(trigger);
}

void MonsterController::OnAnimationEnd()
{
    EnemyFighter::OnAnimationEnd();
    // The end of any clip, not just a skill's, restarts the wait for the timed skill.
    timeElapsed = 0;
}

void MonsterController::Trigger(Move move)
{
    PerformMove(move);
    // Converted before halving, so an odd attack keeps its half: 25 reflects 12.5.
    ReflectOffTarget(static_cast<float>(atk) / 2);
    SoundManager::Play(Constant::SFX_MELEE_ATTACK);
}

void MonsterController::EventAttack()
{
    const Move move = SelectedMove();
    const Ref<Unit> foe = StrictFoe();
    // Some kinds play the first clip for their skill too, so the move alone can't tell a skill
    // from a plain blow; `isSpecialAtk` does.
    if (move == Move::Attack1 && isSpecialAtk && foe && !foe->isTower) {
        gameManager->addArmorBreakingEffect(foe->Position());
        foe->ArmorBreaking(kSpecialArmorBreakTime);
    }
    // `IsSkill` is also true of `Move::Count`, so without this test a hypnotized monster would
    // strike for an index that names no move.
    if (move != Move::Count)
        PerformMove(move);
}

// Under hypnosis a skill turns into one rolled hit on `monsterBase`; with no such foe it does
// nothing.
void MonsterController::PerformMove(Move move)
{
    // Its skills would work for the wrong side, so under hypnosis they are plain blows.
    if (!isHypnotize || !IsSkill(move))
        Perform(*iAttack, move);
    else if (monsterBase)
        monsterBase->iHealth->ApplyDamage(static_cast<float>(Roll()));
}

} // namespace qv
