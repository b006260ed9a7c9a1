// From a request for a skill to its clip, and from the clip's event to the kit.

#include "arena/PVPController.h"
#include "core/DebugLog.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "hero/PlayerController.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

using EnumID::PlayerID;

constexpr std::array<std::string_view, kHeroSkillCount> kStates{"skill1", "skill2", "skill3", "skill4"};
constexpr std::array<std::string_view, kHeroSkillCount> kBools{"skill1bool", "skill2bool", "skill3bool", "skill4bool"};

/// When a requested skill starts.
enum Timing {
    AtOnce,
    /// When the hero has a target within reach.
    InReach,
    /// The same, but at once while its bool is still set.
    InReachUnlessSet,
};

/// How its clip is started.
enum Cue {
    /// By its bool, unless another skill's is set.
    Polite,
    /// By its bool in any case.
    Insistent,
    ByTrigger,
};

// Clips count from 1 and arrays from 0, hence the subtraction; `at` throws for a clip outside 1 to
// 4.
struct SkillRule {
    std::string_view StateName() const { return kStates.at(clip - 1); }
    std::string_view BoolName() const { return kBools.at(clip - 1); }

    /// The number in the name of the animator's state; several skills may share one.
    size_t clip;
    Timing timing;
    Cue cue = Polite;
};

const SkillRule& RuleOf(PlayerID hero, int skill)
{
    // One row per hero in the order of their ids, one column per skill. The number in an entry is
    // the clip, not the skill: in the second row skill 4 plays "skill3". An entry without a cue is
    // Polite.
    static constexpr std::array<std::array<SkillRule, kHeroSkillCount>, kHeroCount> kRules{{
        {{{1, InReachUnlessSet}, {2, AtOnce}, {2, AtOnce}, {2, AtOnce}}},
        {{{1, InReachUnlessSet}, {2, AtOnce}, {1, AtOnce}, {3, AtOnce}}},
        {{{1, InReachUnlessSet}, {2, InReachUnlessSet}, {3, AtOnce}, {4, AtOnce}}},
        {{{1, AtOnce}, {1, AtOnce}, {1, AtOnce}, {4, AtOnce, ByTrigger}}},
        {{{1, InReach, Insistent}, {2, InReach}, {1, InReach, Insistent}, {2, AtOnce}}},
        {{{1, AtOnce, Insistent}, {3, AtOnce}, {2, InReach}, {1, AtOnce, Insistent}}},
        {{{1, InReach, Insistent}, {2, InReach}, {3, AtOnce}, {4, AtOnce}}},
    }};
    return kRules.at(static_cast<int>(hero) - kFirstHeroId).at(skill - 1);
}

} // namespace

// In the arena the key contains the hero's id, so that a request goes only to listeners for that
// id. RequestDueSkill must send under the same key.
EventKey PlayerController::SkillKey() const
{
    if (GameStatic::isPVPMode)
        return "SKILLID_" + std::to_string(static_cast<int>(selfID));
    return EventID::Player::SKILL;
}

int PlayerController::Cooldown(int skill) const
{
    return skillable.at(skill - 1)->cooldown;
}

void PlayerController::OnAttackSkill(const EventParam& param)
{
    const Pick* pick = param.Get<Pick>();
    // An event without a Pick is a cancellation. It drops both the skill waiting for a foe and the
    // press not yet taken on; in the arena it does nothing.
    if (!pick) {
        if (!GameStatic::isPVPMode) {
            queueSkillAction = nullptr;
            pendingSkill.reset();
        }
        return;
    }
    // A hero that is bought back at once is on the field while the fallen one still listens.
    if (isDead)
        return;
    if (GameStatic::isPVPMode) {
        // The hero asks again by himself.
        if (!isUseSkill)
            TakeSkill(*pick);
        return;
    }
    // The player's press is never lost: its button shows it picked until the hero casts it.
    pendingSkill = *pick;
    // The press is stored before it is tried, so one that cannot start yet stays pending, and a
    // later press replaces it.
    CastPendingSkill();
}

void PlayerController::CastPendingSkill()
{
    // The exchange empties the slot before TakeSkill runs, so one press is taken on only once.
    if (pendingSkill && !isUseSkill && CanStartSkill(pendingSkill->number))
        TakeSkill(*std::exchange(pendingSkill, std::nullopt));
}

void PlayerController::TakeSkill(const Pick& pick)
{
    const int skill = pick.number;
    // Holds copies of the button's callback and the seconds, because it may run long after `pick`
    // is gone.
    const Action startCooldown = [action = pick.action, seconds = Cooldown(skill)] {
        if (action)
            action(seconds);
    };
    const SkillRule& rule = RuleOf(selfID, skill);
    if (rule.timing == InReach || (rule.timing == InReachUnlessSet && !animator->GetBool(rule.BoolName()))) {
        // This skill reaches farther than a normal attack. The wider range lasts until
        // RunQueuedSkill restores the one from `datable`.
        if (selfID == PlayerID::ID_90003 && skill == 1)
            atkRange = rangeSkill;
        // The cooldown starts inside the queued action, so waiting for a foe uses up none of it.
        // There is one slot: a newer skill replaces the one that waits.
        queueSkillAction = [this, skill, startCooldown] {
            AttackSkill(skill);
            startCooldown();
        };
        return;
    }
    // In the arena even an immediate skill goes through the queue, which RunQueuedSkill holds back
    // until the match has started. Its cooldown starts right here, though.
    if (GameStatic::isPVPMode)
        queueSkillAction = [this, skill] { AttackSkill(skill); };
    else
        InvokeQueue(skill);
    startCooldown();
}

// Halts the walk and any chase before the clip starts. EndSkill lowers `isInvokeQueue` again.
void PlayerController::InvokeQueue(int skill)
{
    DebugLog::Info("use Skill" + std::to_string(skill));
    isMouseTarget = false;
    isInvokeQueue = true;
    navAgent->Stop();
    currentState = State::Standing;
    AttackSkill(skill);
}

// Outside the arena the queued skill needs a foe that is no tower; in the arena the started match
// is enough. `target` is dereferenced afterwards, so the caller must have one by then.
void PlayerController::RunQueuedSkill()
{
    if (!queueSkillAction || !(GameStatic::isPVPMode ? PVPController::isStart : Foe() && !Foe()->isTower))
        return;
    isMouseTarget = false;
    navAgent->Stop();
    currentState = State::Standing;
    // The slot is cleared before the action runs, so the skill cannot run a second time.
    std::exchange(queueSkillAction, nullptr)();
    LookTarget(*target);
    atkRange = datable->atkRange;
}

void PlayerController::AttackSkill(int typeSkill)
{
    // Checked again here, since a queued skill may run long after it was requested and the
    // animator may have moved on.
    if (!CanStartSkill(typeSkill))
        return;
    const SkillRule& rule = RuleOf(selfID, typeSkill);
    indexSkill = typeSkill;
    isUseSkill = true;
    if (rule.cue == ByTrigger)
        animator->SetTrigger(rule.StateName());
    else
        animator->SetBool(rule.BoolName(), true);
}

// A clip that is already playing is not started again. Only Polite skills also give way to the
// bools of others; Insistent and ByTrigger skip that check.
bool PlayerController::CanStartSkill(int typeSkill) const
{
    const SkillRule& rule = RuleOf(selfID, typeSkill);
    return animator->CurrentState() != rule.StateName() && (rule.cue != Polite || !CheckSkillBool(typeSkill));
}

bool PlayerController::CheckSkillBool(int type) const
{
    return std::ranges::any_of(kBools, [this, own = kBools.at(type - 1)](std::string_view name) {
        // HasParameter comes first, so that GetBool is asked only for bools this animator has.
        return name != own && animator->HasParameter(name) && animator->GetBool(name);
    });
}

void PlayerController::EventSkill()
{
    static constexpr std::array kSkills{&IAttack::Skill1, &IAttack::Skill2, &IAttack::Skill3, &IAttack::Skill4};
    // 0 means that no skill has been started yet; then only the healing remains.
    if (indexSkill != 0) {
        // During a match the count starts anew from the full cooldown at the clip's event,
        // replacing what is left of the count begun when the skill was taken on.
        if (GameStatic::isPVPMode && PVPController::isStart)
            coutdownSkill.at(indexSkill - 1) = static_cast<float>(Cooldown(indexSkill));
        std::invoke(kSkills.at(indexSkill - 1), *iAttack);
    }
    HealOnAttack();
}

// Releases the hero for the next skill. Only the bool named like the state now playing is lowered;
// one set for a state not yet entered stays, so that its clip can still start.
void PlayerController::EndSkill()
{
    isUseSkill = isInvokeQueue = false;
    for (size_t i = 0; i < kStates.size(); ++i) {
        if (animator->CurrentState() == kStates[i] && animator->HasParameter(kBools[i]))
            animator->SetBool(kBools[i], false);
    }
}

// Sends at most one request per call, with lower numbers first. The return also means that the
// timers behind the requested skill do not advance in that call. A skill is due only below 0, so a
// timer at 0 becomes due with the next bit of elapsed time.
void PlayerController::RequestDueSkill()
{
    for (size_t i = 0; i < coutdownSkill.size(); ++i) {
        if (coutdownSkill[i] >= 0)
            coutdownSkill[i] -= Time::Delta();
        if (coutdownSkill[i] >= 0 || animator->CurrentState() == kStates[i])
            continue;
        // The hero may be gone by the time the cooldown is reported, so the callback holds a Ref
        // and tests it.
        const auto restart = [self = Ref(this), i](int cooldown) {
            if (self)
                self->coutdownSkill[i] = static_cast<float>(cooldown);
        };
        EventManager::TriggerEvent(SkillKey(), Pick{static_cast<int>(i) + 1, restart});
        return;
    }
}

} // namespace qv
