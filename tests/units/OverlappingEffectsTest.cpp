/*
 * Starts timed effects on one unit so that they overlap, and checks that its values are right
 * while they run and exactly its own once they are over. One test goes through ordered pairs of
 * effects for a soldier, a monster, a boss and the hero, comparing snapshots taken before and
 * after. The others follow single combinations along a timeline and check the values in between.
 * Together they show that effects are applied to the unit's own values in the order in which they
 * started, so ending one leaves the others in force.
 */
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "hero/HeroField.h"
#include "units/BossController.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// The seconds by which the second effect of a pair starts after the first.
constexpr float kLag = 0.5f;
/// Longer than any effect below lasts.
constexpr float kAllOver = 11;

/// The values that effects change, as they are now.
struct Values {
    // A factor: 1 is the normal pace, 0 a stun, 0.5 a slow and 2 a haste.
    float clips;
    float walk;
    float attackGap;
    int armor;
    int atkMin;
    int atkMax;

    explicit Values(const Fighter& unit)
        : clips(unit.animator->speed), walk(unit.navAgent->maxSpeed), attackGap(unit.atkSpeed), armor(unit.armor),
          atkMin(unit.atkMin), atkMax(unit.atkMax)
    {
    }

    // Compares the floats exactly. An effect undone by dividing by its factor could leave a
    // rounding error, and that counts as a failure here.
    bool operator==(const Values&) const = default;
};

// Googletest uses this to print both sides of a failed comparison, so that the value left behind
// can be seen.
std::ostream& operator<<(std::ostream& out, const Values& values)
{
    return out << "clips " << values.clips << ", walk " << values.walk << ", attack gap " << values.attackGap
               << ", armour " << values.armor << ", attack " << values.atkMin << " to " << values.atkMax;
}

struct Effect {
    const char* name;
    std::function<void(Fighter&)> start;
};

const Effect kSlow{"slow", [](Fighter& unit) { unit.AsUnit().Slow(); }};
const Effect kHaste{"haste", [](Fighter& unit) { unit.AsUnit().SpeedUp(); }};
const Effect kStun{"stun", [](Fighter& unit) { unit.AsUnit().Stun(2); }};
const Effect kFreeze{"freeze", [](Fighter& unit) { unit.AsUnit().Freeze(); }};
const Effect kLock{"lock", [](Fighter& unit) { unit.AsUnit().Lock(2); }};
// The lambda fetches the snare from the director when the effect starts. These constants are
// initialised before a battle exists, so it could not be stored here.
const Effect kSnare{"snare",
                    [](Fighter& unit) { unit.AsUnit().Rope(2.5f, 0, TestBattle::Director().effectSnare, {}); }};
const Effect kDragon{"dragon buff", [](Fighter& unit) { unit.AsUnit().BuffDragon(4); }};
const Effect kMist{"mist", [](Fighter& unit) { unit.AsUnit().Mist(20, 2); }};
const Effect kBreak{"armour break", [](Fighter& unit) { unit.AsUnit().ArmorBreaking(2.5f); }};
const Effect kWrath{"wrath", [](Fighter& unit) { unit.AsUnit().Wrath(); }};
const Effect kMonsterDefence{"defence increase", [](Fighter& unit) { unit.AsUnit().IncreaseDef(50, 3); }};
const Effect kMonsterDamage{"damage increase", [](Fighter& unit) { unit.AsUnit().IncreaseDamage(50, 3); }};
// Goes through the hero's own class. The cast to a reference throws std::bad_cast for another
// unit, so this effect belongs in the hero's list alone.
const Effect kHeroDefence{"defence increase",
                          [](Fighter& unit) { dynamic_cast<PlayerController&>(unit.AsUnit()).IncreaseDefense(); }};

/// Every pair of the effects, in both orders, the second starting while the first runs; some end inside the other
/// and some after it. Each pair leaves the unit with the values it had before.
void ExpectEveryPairUndone(TestBattle& battle, Fighter& unit, const std::vector<Effect>& effects)
{
    // Taken once, before the first pair. What one pair leaves behind therefore also fails the
    // pairs after it, and the first failure reported is the one to look at.
    const Values own(unit);
    for (const Effect& first : effects) {
        for (const Effect& second : effects) {
            // Compares addresses, as both loops run over the same vector. It leaves out an effect
            // overlapping itself.
            if (&first == &second)
                continue;
            first.start(unit);
            battle.Seconds(kLag);
            second.start(unit);
            // Counted from the start of the second effect, so both have ended. Nine effects make
            // 72 pairs of 11.5 seconds each.
            battle.Seconds(kAllOver);
            EXPECT_EQ(Values(unit), own) << first.name << ", then " << second.name;
        }
    }
}

/// Gives it some armour and attack, which effects can halve.
void Arm(Fighter& unit)
{
    // Odd numbers, so that halving loses something: 31 becomes 15, and an undo by doubling would
    // end at 30 and be noticed.
    unit.armor = 31;
    unit.atkMin = 45;
    unit.atkMax = 55;
    // Without this the three values would not be the unit's own, and the end of an effect would
    // not bring them back.
    unit.TakeOwnValues();
}

TEST(OverlappingEffects, EndWithTheSoldierMonsterBossAndHeroAtTheirOwnValues)
{
    HeroField field(90001);
    const auto soldier = field.DummySoldier({-2, 0});
    Arm(*soldier);
    const auto monster = field.DummyMonster({2, 0});
    Arm(*monster);
    const auto boss = field.Enemy<BossController>(TemplateRef::Load("npc/boss/20014"), {3, 0});
    // With its controller off the boss does not act by itself, while effects can still be started
    // on it.
    boss->SetEnabled(false);
    field.Steps();

    {
        SCOPED_TRACE("soldier");
        ExpectEveryPairUndone(field, *soldier, {kSlow, kHaste, kStun, kLock, kSnare, kDragon, kMist, kBreak, kWrath});
    }
    {
        SCOPED_TRACE("monster");
        ExpectEveryPairUndone(field, *monster,
                              {kSlow, kStun, kFreeze, kSnare, kBreak, kMonsterDefence, kMonsterDamage});
    }
    {
        SCOPED_TRACE("boss");
        ExpectEveryPairUndone(field, *boss, {kSlow, kFreeze, kSnare, kMonsterDamage});
    }
    {
        SCOPED_TRACE("hero");
        ExpectEveryPairUndone(field, *field.hero,
                              {kSlow, kHaste, kStun, kLock, kSnare, kDragon, kBreak, kWrath, kHeroDefence});
    }
}

TEST(OverlappingEffects, AnOwnValueChangedWhileEffectsRunShowsWithThemAtOnceAndOutlastsThem)
{
    TestBattle battle;
    const auto monster = battle.DummyMonster();
    Arm(*monster);
    monster->Slow();
    monster->ArmorBreaking(2.5f);
    // Changes the value beneath the running effects: the slow makes 1 of the walk of 2, and the
    // break makes 20 of the armour of 40. When they end, the new values appear and not those from
    // before.
    monster->SetOwn(Stat::Walk, 2);
    monster->SetOwn(Stat::Armor, 40);
    EXPECT_FLOAT_EQ(monster->navAgent->maxSpeed, 1);
    EXPECT_EQ(monster->armor, 20);
    battle.Seconds(kAllOver);
    EXPECT_FLOAT_EQ(monster->navAgent->maxSpeed, 2);
    EXPECT_EQ(monster->armor, 40);
}

TEST(OverlappingEffects, AStunDuringASlowOrAHasteLeavesTheOtherToRunItsCourse)
{
    HeroField field(90001);
    const auto monster = field.DummyMonster();
    const auto soldier = field.DummySoldier({-2, 0});
    monster->Slow();
    soldier->SpeedUp();
    field.Seconds(kLag);
    monster->Stun(1);
    soldier->Stun(1);
    EXPECT_EQ(monster->animator->speed, 0);
    // Now 1.6 seconds after the slow and the haste began. The stun is over and both must show
    // again, as the stun neither ended them nor set the pace to 1.
    field.Seconds(1.1f);
    EXPECT_EQ(monster->animator->speed, 0.5f);
    EXPECT_EQ(monster->navAgent->maxSpeed, monster->moveSpeed / 2);
    EXPECT_EQ(soldier->animator->speed, 2);
    EXPECT_EQ(soldier->navAgent->maxSpeed, 2 * soldier->moveSpeed);
    field.Seconds(7);
    // The casts give both units the common type that the braced list needs.
    for (const Fighter* unit : {static_cast<Fighter*>(monster.Get()), static_cast<Fighter*>(soldier.Get())}) {
        EXPECT_EQ(unit->animator->speed, 1);
        EXPECT_EQ(unit->navAgent->maxSpeed, unit->moveSpeed);
    }
}

TEST(OverlappingEffects, ArmourComesBackFromBreaksMistsBuffsAndDefenceInEitherOrder)
{
    HeroField field(90007);
    const int own = field.hero->armor;
    // With armour 1 or less the half would be 0, and doubling it would show nothing.
    ASSERT_GT(own, 1);
    field.hero->ArmorBreaking(3);
    field.Seconds(kLag);
    field.hero->BuffDragon(1);
    // The break came first, so its whole-number half is doubled: 7 gives 3 and then 6. After both
    // have ended it must be 7 again.
    EXPECT_EQ(field.hero->armor, own / 2 * 2);
    field.Seconds(1.1f);
    EXPECT_EQ(field.hero->armor, own / 2);
    field.Seconds(2);
    EXPECT_EQ(field.hero->armor, own);

    // A break that begins late in a defence increase and ends after it.
    field.SpawnHero(90001);
    const int knight = field.hero->armor;
    field.hero->IncreaseDefense();
    field.Seconds(9);
    field.hero->ArmorBreaking(3);
    // The increase came first, so the armour is doubled and then halved, which returns the same
    // number even when it is odd. At 10.1 seconds the increase is over and the break's half
    // remains.
    EXPECT_EQ(field.hero->armor, knight);
    field.Seconds(1.1f);
    EXPECT_EQ(field.hero->armor, knight / 2);
    field.Seconds(2);
    EXPECT_EQ(field.hero->armor, knight);

    for (const bool mistFirst : {true, false}) {
        const auto soldier = field.DummySoldier({-2, 0});
        soldier->armor = 3;
        soldier->TakeOwnValues();
        mistFirst ? soldier->Mist(20, 2) : soldier->ArmorBreaking(2);
        field.Seconds(kLag);
        mistFirst ? soldier->ArmorBreaking(2) : soldier->Mist(20, 2);
        // The order of starting decides: mist first gives (3 + 20) / 2 = 11, break first gives 3 /
        // 2 + 20 = 21, in whole numbers.
        EXPECT_EQ(soldier->armor, mistFirst ? 11 : 21);
        field.Seconds(3);
        EXPECT_EQ(soldier->armor, 3) << mistFirst;
    }
}

TEST(OverlappingEffects, TheArchersHasteWithAStunInsideEndsAtItsOwnPace)
{
    HeroField field(90002);
    field.Request(2);
    // The request takes effect after a while, so the test waits for the doubled pace before it
    // stuns.
    ASSERT_TRUE(field.Until([&] { return field.hero->animator->speed == 2; }, 3));
    field.hero->Stun(1);
    field.Seconds(1.1f);
    EXPECT_EQ(field.hero->animator->speed, 2);
    field.Seconds(8);
    EXPECT_EQ(field.hero->animator->speed, 1);
    EXPECT_EQ(field.hero->navAgent->maxSpeed, field.hero->moveSpeed);
    EXPECT_EQ(field.hero->atkSpeed, HeroField::kNever);
}

TEST(OverlappingEffects, AMonstersHealsEachRunTheirCourse)
{
    HeroField field(90001);
    const auto monster = field.DummyMonster();
    // Far enough below the maximum that none of the six heals is cut off.
    monster->currentHp = 1000;
    // The first ends after 2 heals, while the second has 2 of its 4 to go.
    monster->RecoverHp(2, 1, 10);
    field.Seconds(kLag);
    monster->RecoverHp(4, 1, 10);
    field.Seconds(5);
    // Two heals and four heals of 10 make 60. If the second call replaced the first, or the first
    // one's end stopped both, the sum would be smaller.
    EXPECT_EQ(monster->currentHp, 1000 + 6 * 10);
}

} // namespace
} // namespace qv
