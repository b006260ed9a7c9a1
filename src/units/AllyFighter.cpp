/*
 * Gives soldiers and heroes their side in the battle, their changes of health and their status
 * effects. JoinSide sets the tag and layers from which the unit's present side and its foes are
 * told. LoseHp and GainHp also report to the arena's controller when the arena mode is on. A
 * status effect goes through the shared `effects`, where one Status ties together the changed
 * statistics, the mark on the figure and the time it lasts. The public effects first ask whether
 * the status is accepted, while the protected helpers leave that to their caller.
 */
#include "units/AllyFighter.h"

#include "arena/PVPController.h"
#include "battle/GameManager.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "state/CastlePowers.h"
#include "state/GameStatic.h"
#include "units/MonsterBase.h"
#include "units/Sides.h"

namespace qv {
namespace {

constexpr float kSlowTime = 3;
constexpr float kPoisonTime = 3;
constexpr float kHasteTime = 8;
constexpr float kWrathTime = 8;
constexpr float kHealOnAttackTime = 10;
constexpr float kLifeStealTime = 15;
/// Between two ticks of a poison or a snare.
constexpr float kTickInterval = 0.5f;

// The values of SeedPrefs::type: a fire rune adds to attack, a water rune to armour and a wind
// rune to health.
enum SeedType { kAttackSeed = 0, kArmorSeed = 1, kHealthSeed = 2 };

} // namespace

// SoldierBase comes before Fighter in the list of bases, so the Unit part already exists when
// Fighter receives it.
AllyFighter::AllyFighter() : Fighter(static_cast<Unit&>(*this))
{
    _lookAheadDistance = 0.5f;
    _avoidRadius = 0.1f;
    targetLayerMask = BattleSide::Monsters().layer;
}

Vec2 AllyFighter::centerPoint() const
{
    return Vec2(Position()) + Vec2(0, verticalDistanceBetweenRays);
}

Ref<Unit> AllyFighter::Foe() const
{
    return GameStatic::isPVPMode ? Ref<Unit>(_soldierBase) : Ref<Unit>(monsterBase);
}

void AllyFighter::JoinSide(bool enemySide)
{
    const BattleSide& side = BattleSide::Of(enemySide);
    Object().tag = selfTag = side.tag;
    Object().SetLayer(side.layer);
    selfLayerMask = side.layer;
    targetLayerMask = BattleSide::Of(!enemySide).layer;
}

bool AllyFighter::IsOnEnemySide() const
{
    // The tag is the record of the present side, so JoinSide must have set it. JoinSide leaves
    // `isEnemy` alone, and the arena goes on counting the unit's health for its first team.
    return Object().tag == BattleSide::Monsters().tag;
}

std::string_view AllyFighter::FoeTag() const
{
    return BattleSide::Of(!IsOnEnemySide()).tag;
}

void AllyFighter::LoseHp(float damage)
{
    const float effective = DamageAfterArmor(damage, armor);
    // The arena hears only of health that the unit still had, while its own health may fall below
    // zero. With 30 left, a hit of 50 after armour leaves -20 and reports 30.
    const float lost = std::min(effective, currentHp);
    currentHp -= effective;
    if (GameStatic::isPVPMode)
        _pvpController->MakeDamage(isEnemy, lost);
}

void AllyFighter::GainHp(float amount)
{
    const float before = std::exchange(currentHp, std::min(currentHp + amount, hp));
    // Healing is reported as negative damage, and only the part that fitted under the maximum. At
    // 90 of 100, a gain of 20 reports -10.
    if (GameStatic::isPVPMode)
        _pvpController->MakeDamage(isEnemy, before - currentHp);
}

void AllyFighter::ApplySeedBonus()
{
    const SeedPrefs* seed = GameStatic::GetSeedPrefSelected();
    if (!seed)
        return;
    const int bonus = kRuneBonusPerLevel.at(seed->type) * seed->level;
    if (seed->type == kHealthSeed) {
        hp += static_cast<float>(bonus);
        // Fills the unit up to its new maximum, so this belongs in the setup, before it takes
        // damage. Each call adds the bonus again.
        currentHp = hp;
    } else if (seed->type == kArmorSeed) {
        armor += bonus;
    } else if (seed->type == kAttackSeed) {
        for (int* value : {&atk, &atkMin, &atkMax})
            *value += bonus;
    }
}

void AllyFighter::ReportArenaDeath() const
{
    _pvpController->CheckEndAfterStep();
}

void AllyFighter::Slow()
{
    // Asked before the mark is made, or a refused slow would still leave one on the figure.
    if (!effects.Accepts(Status::Slow))
        return;
    // The mark is drawn for a unit that walks left, and turns with the figure.
    const Ref<SceneObject> mark = gameManager->addSlowEffect(rootMotion);
    mark->SetLocalScale({-1, 1});
    effects.Mark(Status::Slow, mark);
    ChangePace(Status::Slow, 0.5f);
    effects.Hold(Status::Slow, kSlowTime);
}

void AllyFighter::Poison(float health)
{
    // `health` is the damage of a single tick. It goes through ApplyDamage because LoseHp leaves
    // death to its caller.
    PoisonFor(kPoisonTime, kTickInterval, [this, health] { iHealth->ApplyDamage(health); });
}

void AllyFighter::BuffDragon(float time)
{
    if (!effects.Accepts(Status::BuffDragon))
        return;
    // The figures are factors: clips run at double speed, the gap between attacks halves and
    // armour doubles.
    effects.Change(Status::BuffDragon, {{Stat::Clips, 2}, {Stat::AttackGap, 0.5f}, {Stat::Armor, 2}});
    effects.Mark(Status::BuffDragon, gameManager->effectSpeedUp);
    effects.Hold(Status::BuffDragon, time);
}

void AllyFighter::Wrath()
{
    if (!effects.Accepts(Status::Wrath))
        return;
    effects.Change(Status::Wrath, {{Stat::AtkMin, 2}, {Stat::AtkMax, 2}});
    effects.Mark(Status::Wrath, gameManager->effectWrath, 1, centerPoint() - Vec2(Position()));
    effects.Hold(Status::Wrath, kWrathTime);
}

void AllyFighter::RecoverHp()
{
    // Only the hero can have both kinds of healing at once.
    const Status status = isPlayer ? Status::RecoverHpOnAttack : Status::RecoverHp;
    if (!effects.Accepts(status))
        return;
    // Adds no health itself; it only raises the flag, which the function given to Hold lowers at
    // the end.
    isRecoverHp = true;
    effects.Hold(status, kHealOnAttackTime, [this] { isRecoverHp = false; });
}

void AllyFighter::RecoverHp(float time, float rate, int amount)
{
    if (!effects.Accepts(Status::RecoverHp))
        return;
    effects.Mark(Status::RecoverHp, gameManager->supportHpEffect);
    // `rate` is the interval between two ticks, so a smaller one heals more often, by `amount`
    // each time.
    effects.Tick(Status::RecoverHp, time, rate, [this, amount] { iHealth->AdditionHealth(amount); });
}

void AllyFighter::ArmorBreaking(float time)
{
    BreakArmor(time);
}

void AllyFighter::LifeSteal()
{
    if (!effects.Accepts(Status::LifeSteal))
        return;
    isLifeSteal = true;
    effects.Mark(Status::LifeSteal, gameManager->effectLifeSteal, useableHeight);
    effects.Hold(Status::LifeSteal, kLifeStealTime, [this] { isLifeSteal = false; });
}

void AllyFighter::Hasten(float factor)
{
    ChangePace(Status::SpeedUp, factor);
    // The gap shrinks as the pace grows: a factor of 2 halves it. The factor must not be zero.
    effects.Change(Status::SpeedUp, {{Stat::AttackGap, 1 / factor}});
    effects.Mark(Status::SpeedUp, gameManager->effectSpeedUp);
    effects.Hold(Status::SpeedUp, kHasteTime);
}

void AllyFighter::Snare(float time, float damagePer, TemplateRef effect, Attacker attacker, bool holdsLookAhead)
{
    isRope = true;
    effects.Change(Status::Rope, {{Stat::Walk, 0}});
    if (holdsLookAhead)
        effects.Change(Status::Rope, {{Stat::LookAhead, 0}});
    if (effect)
        effects.Mark(Status::Rope, GameManager::AddRopeEffect(effect, {}, &Object(), time));
    // The ticks run after this call has returned, so the damage and the attacker are captured by
    // value. A snare without damage still needs its ticking effect, whose end clears `isRope`.
    const auto squeeze = [this, damagePer, attacker] {
        if (damagePer > 0)
            Hurt(*iHealth, attacker, damagePer);
    };
    effects.Tick(Status::Rope, time, kTickInterval, squeeze, [this] { isRope = false; });
}

void AllyFighter::LockFor(float time)
{
    isLock = true;
    effects.Change(Status::Lock, {{Stat::Clips, 0}, {Stat::Walk, 0}});
    LockHold().Begin();
    effects.Hold(Status::Lock, time, [this] {
        isLock = false;
        // LockHold builds a new value on each call; the same object and cause let this End match
        // the Begin above.
        LockHold().End();
    });
}

SkillHold AllyFighter::LockHold()
{
    return {Ref(&Object()), SkillHold::Cause::Lock};
}

void AllyFighter::Shove(Status status, float time, float step)
{
    // Each frame starts from the current position, so the push adds to other movement. A negative
    // step goes left.
    effects.Slide(status, time, [this, step](float) { PushTo(Position() + Vec3(step, 0, 0)); });
}

} // namespace qv
