/*
 * Starts status effects on units and checks what they do to hit points, speed, armor and flags,
 * both while they run and once they are over. Some tests let an effect run out, others cut it off
 * by death, and the last takes the same units from their pools again to see that nothing came
 * along. MarksOn adds a check that the visible marks have gone as well.
 */
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class StatusEffect : public testing::Test, public TestBattle {};

/// The pooled marks that are showing on a unit.
size_t MarksOn(const Unit& unit)
{
    const auto pooled = unit.Object().GetComponentsInChildren<IReusable>();
    return std::ranges::count_if(pooled, [](const Ref<IReusable>& part) {
        const auto component = part.As<Component>();
        // Units are left out, so that only what hangs on them is counted.
        return !part.As<Unit>() && component->Object().IsActiveSelf();
    });
}

TEST_F(StatusEffect, TicksAddUp)
{
    const auto soldier = DummySoldier({-1, 0});
    const auto poisoned = DummyMonster({1, 0});
    const auto bound = DummyMonster({2, 0});
    soldier->armor = 100;
    soldier->TakeOwnValues();
    soldier->Poison(20);
    soldier->Poison(500);
    poisoned->Poison(20);
    poisoned->Poison();
    bound->Rope(2, 5, {}, {});
    Seconds(4);
    // Three times 20: neither the second poison of 500 nor the armor shows in the loss.
    EXPECT_EQ(Lost(*soldier), 60);
    EXPECT_EQ(Lost(*poisoned), 300);
    EXPECT_EQ(Lost(*bound), 20);

    // Ten points each half second for 2 seconds give back 40, which brings the loss from 60 down
    // to 20.
    soldier->RecoverHp(2, 0.5f, 10);
    Seconds(3);
    EXPECT_EQ(Lost(*soldier), 20);
    EXPECT_EQ(MarksOn(*soldier) + MarksOn(*poisoned), 0);
}

TEST_F(StatusEffect, ChangesDoNotStackAndAreUndoneAtTheEnd)
{
    const auto soldier = DummySoldier();
    soldier->armor = 7;
    FixRoll(*soldier, 10);
    // Each effect is begun twice on purpose. If they stacked, the speed would be a quarter, the
    // roll 40 and the armor 1, instead of a half, 20 and 3.
    for (int time = 0; time < 2; ++time) {
        soldier->Slow();
        soldier->Wrath();
        soldier->ArmorBreaking(2);
        soldier->Importal(2);
    }
    soldier->iHealth->ApplyDamage(50);
    EXPECT_EQ(Lost(*soldier), 0);
    EXPECT_EQ(soldier->navAgent->maxSpeed, soldier->moveSpeed / 2);
    EXPECT_EQ(soldier->Roll(), 20);
    EXPECT_EQ(soldier->armor, 3);
    EXPECT_EQ(MarksOn(*soldier), 2);

    Seconds(8.1f);
    EXPECT_EQ(soldier->navAgent->maxSpeed, soldier->moveSpeed);
    EXPECT_EQ(soldier->animator->speed, 1);
    EXPECT_EQ(soldier->Roll(), 10);
    EXPECT_EQ(soldier->armor, 7);
    EXPECT_FALSE(soldier->isImportal);
    EXPECT_EQ(MarksOn(*soldier), 0);
}

TEST_F(StatusEffect, ARopeBegunDuringAFreezeOrAStunLetsTheMonsterWalkAgain)
{
    for (const bool frozen : {true, false}) {
        const auto monster = Monster(11001);
        frozen ? monster->Freeze() : monster->Stun(4);
        monster->Rope(5, 0, {}, {});
        // This outlasts both the stun of 4 seconds and the rope of 5. A rope that put back the
        // speed it found at its start would leave the monster standing.
        Seconds(5.1f);
        EXPECT_EQ(monster->navAgent->maxSpeed, monster->moveSpeed) << frozen;
        EXPECT_EQ(monster->animator->speed, 1) << frozen;
        monster->Dead();
    }
}

TEST_F(StatusEffect, OneThatEndsAsItBeginsDoesNotBlockTheNext)
{
    const auto soldier = DummySoldier();
    // With no duration it is over within the call, and must not still count as running when the
    // next one asks to begin.
    soldier->Importal(0);
    EXPECT_FALSE(soldier->isImportal);
    soldier->Importal(5);
    EXPECT_TRUE(soldier->isImportal);

    // Its first tick kills.
    const auto monster = Monster(11001);
    monster->Poison(kDummyHp);
    // No time has passed since the call, so the first tick falls inside it, and the poison must
    // not be registered after the death that ended it.
    EXPECT_TRUE(monster->isDead);
    EXPECT_FALSE(monster->effects.IsRunning(Status::Poison));
}

TEST_F(StatusEffect, APushWaitsOutAPause)
{
    const auto soldier = DummySoldier();
    Time::SetScale(0);
    Steps();
    soldier->PushAndStun(1, true);
    // Frames go by while the clock stands still, so a push counted in frames would already have
    // moved the soldier.
    Steps(30);
    EXPECT_EQ(soldier->Position(), At({}));
    Time::SetScale(1);
    Seconds(2.1f);
    EXPECT_NEAR(soldier->Position().x - At({}).x, 2.4f, 0.05f);
}

TEST_F(StatusEffect, NoneReachesIntoTheNextLife)
{
    const auto soldier = Soldier(51001, {-3, 0});
    const auto monster = Monster(11013, {3, 0});
    Steps();
    soldier->Lock(20);
    soldier->LifeSteal();
    soldier->Importal(20);
    soldier->Rope(20, 0, Director().effectSnare, {});
    soldier->isGodFire = true;
    soldier->Dead();
    monster->Hypnotize();
    monster->Stun(20);
    // Its first tick kills.
    monster->Poison(kDummyHp);
    ASSERT_TRUE(Until([&] { return !soldier->Object().IsActive() && !monster->Object().IsActive(); }, 2));

    // Getting the same objects back is what makes the checks below speak of a second life.
    ASSERT_EQ(Soldier(51001, {-1, 0}), soldier);
    ASSERT_EQ(Monster(11013, {1, 0}), monster);
    EXPECT_EQ(MarksOn(*soldier) + MarksOn(*monster), 0);
    EXPECT_FALSE(soldier->isLifeSteal || soldier->isGodFire || soldier->isImportal);
    EXPECT_TRUE(monster->effects.Accepts(Status::Poison));
    // Both must lose hit points, which they could not do if a lock, a stun or the change of sides
    // still held.
    EXPECT_TRUE(Until([&] { return Lost(*soldier) > 0 && Lost(*monster) > 0; }, 5));
}

} // namespace
} // namespace qv
