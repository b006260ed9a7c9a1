/*
 * Runs wave monsters through a test battle, largely against dummy soldiers, and reads health,
 * armour, effects and speed after simulated time. Some monsters are left to act by themselves;
 * those made by Facing are disabled, so that the test can fire a single move or see what goes on
 * without their own control. Rolls are fixed, mostly at 10, which lets the expected damage be read
 * as a multiple of the roll. The tests look into the Director's camp B list, so units and brood
 * left by one case have to be taken off before the next one counts or measures.
 */
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class WaveMonsters : public testing::Test, public TestBattle {
protected:
    /// A monster that rolls 10 and moves only when the test says so, with a dummy for its target.
    static Ref<MonsterController> Facing(int id, Ref<SoldierController> target, Vec2 place = {})
    {
        const auto monster = Monster(id, place);
        FixRoll(*monster, 10);
        // Disabled, the monster starts no fight of its own while time passes, apart from moves
        // that run by themselves, as those of 11017 and 11019 do.
        monster->SetEnabled(false);
        monster->Flip();
        monster->TargetableObject(&target->Object());
        return monster;
    }

    // Switches the objects off instead of killing them, so that nothing that follows a death, such
    // as a lava burst, reaches the next case.
    static void Remove(std::initializer_list<Ref<Unit>> units)
    {
        for (const Ref<Unit>& unit : units)
            unit->Object().SetActive(false);
    }

    /// Takes away what the monsters brought, such as eggs and zombies, which would fight the next test's dummies.
    static void ClearTheBrood()
    {
        for (const Ref<SceneObject>& brood : Director().listCampB)
            brood->SetActive(false);
        // This empties the whole list, not just the brood, so whatever a test wants to know from
        // it has to be checked before.
        Director().listCampB.clear();
    }

    bool LeavesTheField(Ref<MonsterController> monster)
    {
        // The list is looked at after the wait has succeeded; a monster that is inactive but still
        // listed would remain a target for searches.
        return Until([&] { return !monster->Object().IsActive(); }, 2) &&
               std::ranges::count(Director().listCampB, Ref(&monster->Object())) == 0;
    }
};

TEST_F(WaveMonsters, EachFightsASoldierAndTheCastleAndLeavesTheFieldInTwoPooledLives)
{
    // The castle's x as an offset from the origin that At uses, so that the dummy at +2.5 stands
    // halfway between the castle and the monster at +5.
    const float castleSide = Director().campAPos.x - At({}).x;
    for (const std::string& path : Content::List("npc/monster", ".json")) {
        if (path.ends_with("egg"))
            continue;
        SCOPED_TRACE(path);
        // Takes the file name after the last slash; stoi stops at the first character that is not
        // a digit.
        const int id = std::stoi(path.substr(path.rfind('/') + 1));
        // The porter has no blow; the widow, the gravedigger and the slime go round theirs by themselves.
        const bool attacks = id != 11018;
        // A pool of its own with one copy, so that the second life is that of the same object.
        const auto source = Read<TemplateRef>(Content::Adopt(R"({ "name": "twice", "extends": ")" + path + "\" }"));
        PoolManager::instance()->CreatePool(source, 1);
        Ref<MonsterController> earlier;
        for (int life = 0; life < 2; ++life) {
            // Full health again for each life, so that the blows of earlier monsters cannot add up
            // to a fallen castle.
            GameStatic::SetCurrentHpCampA(GameStatic::HpCampA());
            const auto dummy = DummySoldier({castleSide + 2.5f, 0});
            const auto monster = Enemy<MonsterController>(source, {castleSide + 5, -0.4f});
            ASSERT_TRUE(life == 0 || monster == earlier);
            earlier = monster;
            FixRoll(*monster, 5);
            monster->cdSkill = monster->rangeSkill = 0;
            // For 11018 the expected answer is false, so the wait runs its full 10 seconds to show
            // that no damage comes.
            EXPECT_EQ(Until([&] { return Lost(*dummy) > 0; }, 10), attacks);

            dummy->Dead();
            // Read once the dummy is dead, so that a drop from here on shows the monster has
            // turned to the castle.
            const float castleHp = GameStatic::CurrentHpCampA();
            // The hag's water only hurts units, and the kraken spawn's lash, which it often swings in place of a
            // blow, only soldiers: a single blow shows that it fights the castle.
            EXPECT_EQ(Until([&] { return GameStatic::CurrentHpCampA() < castleHp; }, 15), attacks && id != 11014);
            monster->iHealth->ApplyDamage(kDummyHp);
            // An assertion that stops the test, because the pool's one copy must be back before
            // the second life can get the same object. It also has to precede ClearTheBrood, which
            // would empty the list it checks.
            ASSERT_TRUE(LeavesTheField(monster));
            ClearTheBrood();
        }
    }
}

TEST_F(WaveMonsters, TheWidowAndTheGravediggerGoRoundTheirMovesByThemselvesWhileTheyStand)
{
    struct Case {
        int id;
        size_t brood;
    };
    // Before the egg hatches and before the zombies reach the dummy, each has brought its own and struck twice.
    constexpr float kRound = 7.2f;
    for (const Case& restless : {Case{11017, 1}, Case{11019, 5}}) {
        SCOPED_TRACE(restless.id);
        const auto target = DummySoldier({-6, 0});
        const auto monster = Facing(restless.id, target);
        // Counted after Facing, so that the monster itself is not taken for part of its brood.
        const size_t before = Director().listCampB.size();
        Seconds(kRound);
        EXPECT_EQ(Director().listCampB.size() - before, restless.brood);
        // Two strikes of the fixed roll of 10, although the monster is disabled and no move is
        // called here.
        EXPECT_EQ(Lost(*target), 20);
        Remove({target, monster});
        ClearTheBrood();
    }
}

TEST_F(WaveMonsters, TheBlowsOfTheLaterPeoplesDealTheirMultiplesOfTheRoll)
{
    struct Case {
        int id;
        void (IAttack::*move)();
        // Expected losses for a roll of 10: 14 stands for 1.4 times the roll, 50 for five times.
        float onTarget;
        /// One that stands 0.3 behind the target, so 0.15 from its centre.
        float onNeighbour;
        // What the monster gets back from its own blow. It starts 20 short, so a heal of 5 leaves
        // it 15 short.
        float healed = 0;
    };
    constexpr auto kOne = &IAttack::Attack1;
    constexpr auto kTwo = &IAttack::Attack2;
    for (const Case& blow : {Case{12004, kOne, 10, 10, 5}, Case{12004, kTwo, 10, 0, 10}, Case{12005, kOne, 10, 10, 5},
                             Case{12008, kTwo, 10, 10}, Case{12009, kOne, 14, 0}, Case{12009, kTwo, 10, 10},
                             Case{12012, &IAttack::Skill1, 50, 50}, Case{13004, kOne, 12, 0}, Case{13004, kTwo, 10, 10},
                             Case{13005, kOne, 10, 10}, Case{13005, &IAttack::Skill1, 10, 10}, Case{13008, kTwo, 10, 0},
                             Case{13019, kTwo, 12, 0}, Case{13021, kOne, 10, 0}, Case{13021, kTwo, 15, 15}}) {
        SCOPED_TRACE(blow.id);
        const auto target = DummySoldier({-0.6f, 0});
        const auto neighbour = DummySoldier({-0.9f, 0});
        const auto monster = Facing(blow.id, target);
        // Wounded first, so that there is room for the largest heal in the table, 10.
        monster->currentHp -= 20;
        (*monster->iAttack.*blow.move)();
        Seconds(0.6f);
        EXPECT_NEAR(Lost(*target), blow.onTarget, 0.02f);
        EXPECT_NEAR(Lost(*neighbour), blow.onNeighbour, 0.02f);
        EXPECT_EQ(Lost(*monster), 20 - blow.healed);
        Remove({target, neighbour, monster});
    }
}

TEST_F(WaveMonsters, ThoseOfTheLaterPeoplesOpenAFightWithTheirSpecials)
{
    struct Case {
        int id;
        Status effect;
        float damage;
    };
    for (const Case& special :
         {Case{12002, Status::ArmorBreaking, 0}, Case{12006, Status::Rope, 0}, Case{13002, Status::Silent, 10},
          Case{13003, Status::Silent, 10}, Case{13004, Status::Stun, 20}, Case{13017, Status::Lock, 10}}) {
        SCOPED_TRACE(special.id);
        const auto target = DummySoldier({-2, 0});
        // The free squad cannot be silenced, and armour of 0 cannot be broken.
        target->isUnit = false;
        // Armour stays 0 in the cases that expect damage, so that the loss equals the roll or, for
        // the stun, twice the roll.
        target->armor = special.effect == Status::ArmorBreaking ? 10 : 0;
        target->TakeOwnValues();
        const auto monster = Monster(special.id);
        FixRoll(*monster, 10);
        // Counts the skill's waiting time as already over, so that the monster opens with the
        // special and not with a plain blow.
        monster->timeElapsed = monster->cdSkill;
        // Returns as soon as the effect runs, which leaves no time for a second blow to blur the
        // damage checked next.
        ASSERT_TRUE(Until([&] { return target->effects.IsRunning(special.effect); }, 5));
        EXPECT_EQ(Lost(*target), special.damage);
        Remove({target, monster});
    }
}

TEST_F(WaveMonsters, TheScorpionStingsFiveTimesAndLetsGoWhenEitherDies)
{
    const auto pin = [this](Ref<SoldierController> prey) {
        const auto scorpion = Monster(13017);
        FixRoll(*scorpion, 10);
        scorpion->timeElapsed = scorpion->cdSkill;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this lambda
        // has to return the scorpion.
        EXPECT_TRUE(Until([&] { return Lost(*prey) > 0; }, 5));
        return scorpion;
    };
    const auto prey = DummySoldier({-1.5f, 0});
    auto scorpion = pin(prey);
    ASSERT_TRUE(Until([&] { return !scorpion->isAnimationRunning; }, 5.2f));
    EXPECT_EQ(Lost(*prey), 50);
    Remove({scorpion});

    // Back to full health, or pin would see the earlier loss and return before the new scorpion
    // has stung.
    prey->currentHp = prey->hp;
    scorpion = pin(prey);
    scorpion->Dead();
    EXPECT_TRUE(LeavesTheField(scorpion));
    // Still the first sting alone: the time the dying scorpion takes to leave has brought no
    // second one.
    EXPECT_EQ(Lost(*prey), 10);

    prey->currentHp = prey->hp;
    scorpion = pin(prey);
    prey->Dead();
    EXPECT_TRUE(Until([&] { return scorpion->animator->CurrentState() == "run"; }, 0.2f));
}

TEST_F(WaveMonsters, TheHermitHealsInItsShellAndComesOutAgainUnlessItDies)
{
    for (const bool dies : {false, true}) {
        const auto hermit = Monster(13014);
        FixRoll(*hermit, 10);
        const int armor = hermit->armor;
        hermit->currentHp = 20;
        // A hit of 0 leaves health at 20 but still goes through the damage path, where the hermit
        // reacts to being low.
        hermit->iHealth->ApplyDamage(0);
        // Doubled armour is the sign that it is in its shell; killing it before this point would
        // test an ordinary death.
        ASSERT_TRUE(Until([&] { return hermit->armor == 2 * armor; }, 1));
        if (dies) {
            hermit->Dead();
            EXPECT_TRUE(LeavesTheField(hermit));
            continue;
        }
        ASSERT_TRUE(Until([&] { return hermit->armor == armor; }, 3.5f));
        // The shell gives back 33, and the 20 set above shows that nothing else changed its
        // health.
        EXPECT_EQ(hermit->currentHp, 20 + 33);
        EXPECT_TRUE(Until([&] { return hermit->animator->CurrentState() == "run"; }, 0.5f));
    }
}

TEST_F(WaveMonsters, TheHurtBomberTakesHisTargetWithHim)
{
    const auto target = DummySoldier({-2.5f, 0});
    const auto bomber = Monster(12012);
    FixRoll(*bomber, 10);
    bomber->currentHp = 5;
    bomber->iHealth->ApplyDamage(0);
    // The test never kills him: he has to reach the dummy 2.5 away and die by his own burst.
    ASSERT_TRUE(Until([&] { return bomber->isDead; }, 5));
    EXPECT_EQ(Lost(*target), 50);
    EXPECT_TRUE(LeavesTheField(bomber));
}

TEST_F(WaveMonsters, TheHurtBomberRunsTwiceAsFastFromTheHitOnHoweverOftenHeIsHit)
{
    const auto bomber = Monster(12012);
    const float speed = bomber->moveSpeed;
    // Reads the limit the agent really walks by, which a slow changes while moveSpeed keeps the
    // unslowed value.
    const auto walk = [&] { return bomber->navAgent->maxSpeed; };
    EXPECT_FLOAT_EQ(walk(), speed);
    bomber->currentHp = bomber->currentHp / 4;
    bomber->iHealth->ApplyDamage(0);
    EXPECT_FLOAT_EQ(bomber->moveSpeed, 2 * speed);
    EXPECT_FLOAT_EQ(walk(), 2 * speed);

    // More hits under a slow: the slow halves the doubled speed, and takes nothing more when it ends.
    bomber->Slow();
    // If each hit doubled the speed again, these two would leave the slowed bomber at four times
    // his first speed instead of once.
    for (int hit = 0; hit < 2; ++hit)
        bomber->iHealth->ApplyDamage(0);
    EXPECT_FLOAT_EQ(walk(), speed);
    ASSERT_TRUE(Until([&] { return !bomber->effects.IsRunning(Status::Slow); }, 3.5f));
    EXPECT_FLOAT_EQ(walk(), 2 * speed);
}

TEST_F(WaveMonsters, ThingsOfLavaBurstAfterTheirDeath)
{
    for (const int id : {13019, 13021}) {
        const auto near = DummySoldier({0.9f, 0});
        const auto far = DummySoldier({-1.3f, 0});
        const auto monster = Facing(id, far);
        monster->Dead();
        // Expected to time out: the burst must not come in the first quarter of a second after the
        // death.
        EXPECT_FALSE(Until([&] { return Lost(*near) > 0; }, 0.25f));
        ASSERT_TRUE(LeavesTheField(monster));
        EXPECT_EQ(Lost(*near), 10);
        EXPECT_TRUE(near->effects.IsRunning(Status::Slow));
        // It was the monster's target, yet at 1.3 it is out of reach, while the dummy at 0.9 is
        // hit.
        EXPECT_EQ(Lost(*far), 0);
        Remove({near, far});
    }
}

TEST_F(WaveMonsters, AreasAndTheAuraHelpTheMonstersWithinThemForAWhile)
{
    const auto soldier = DummySoldier({-0.5f, 0});
    const auto near = DummyMonster({1, 0});
    const auto far = DummyMonster({2.5f, 0});
    // The list's type is spelled out because soldiers and monsters have different pointer types.
    // The missing 100 makes healing visible.
    for (Fighter* unit : std::initializer_list<Fighter*>{soldier.Get(), near.Get(), far.Get()})
        unit->currentHp -= 100;
    const int atkMax = near->atkMax;
    Facing(12007, soldier)->iAttack->Skill1();
    Facing(12011, soldier)->iAttack->Skill1();
    const auto warden = Facing(13012, soldier);
    Steps(2);
    EXPECT_GT(near->atkMax, atkMax);
    EXPECT_EQ(far->atkMax, atkMax);
    // The warden is expected to be under its own aura; of the three, the dummy at 2.5 alone goes
    // without.
    for (const auto& unit : {near, far, warden})
        EXPECT_EQ(unit->effects.IsRunning(Status::IncreaseDef), unit != far);

    Remove({warden});
    Seconds(7.2f);
    EXPECT_EQ(near->atkMax, atkMax);
    EXPECT_FALSE(near->effects.IsRunning(Status::IncreaseDef));
    // The first of the ten pulses comes before the area has been placed.
    EXPECT_EQ(Lost(*near), 100 - 9 * 5);
    EXPECT_EQ(Lost(*far), 100);
    // Closer to the middle than the helped monster, the soldier gets nothing, so the side counts
    // and not just the distance.
    EXPECT_EQ(Lost(*soldier), 100);
}

} // namespace
} // namespace qv
