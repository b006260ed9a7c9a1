/*
 * Sets bosses against dummy soldiers and checks their blows, special turns, broods and return to
 * the pool. Some tests let a boss run by itself; others use a disabled puppet that moves when the
 * test calls its attack. The roll is fixed at 10, so a loss of 20 reads as two rolls. Rounds
 * inside one test share a battle, and what an earlier round leaves on the field would spoil later
 * counts, so most rounds end by clearing it.
 */
#include "attacks/bosses/BossEffects.h"
#include "core/PoolManager.h"
#include "engine/io/Content.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"
#include "units/BossController.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

class Bosses : public testing::Test, public TestBattle {
protected:
    /// It rolls 10 and has no special turns.
    static Ref<BossController> Boss(int id)
    {
        const auto boss = Enemy<BossController>(TemplateRef::Load("npc/boss/" + std::to_string(id)));
        FixRoll(*boss, 10);
        boss->cdSkill = 0;
        return boss;
    }

    /// One that faces its target and makes only the moves that the test makes for it.
    Ref<BossController> Puppet(int id, Ref<SceneObject> target)
    {
        const auto boss = Boss(id);
        // Disabled before the first step, so it cannot begin a turn of its own before the test's
        // first move.
        boss->SetEnabled(false);
        Steps();
        boss->Flip();
        boss->TargetableObject(target);
        return boss;
    }

    /// Kills all but the castles, and lets what is in the air come down.
    void ClearField()
    {
        // The second pass catches units that appear during the first wait, such as monsters
        // brought by effects that were still falling. The damage is far above a dummy's health
        // because it has to fell bosses too.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& unit : World::Current().FindAll<Unit>()) {
                if (!unit->isTower && unit->Object().IsActive())
                    unit->iHealth->ApplyDamage(kDummyHp * 10);
            }
            Seconds(1.6f);
        }
    }

    // Pooled objects are switched off rather than destroyed, so those at rest must be left out of
    // the count.
    template <class T>
    static int CountActive()
    {
        const auto all = World::Current().FindAll<T>();
        return static_cast<int>(std::ranges::count_if(all, [](const Ref<T>& one) { return one->Object().IsActive(); }));
    }

    /// What a special turn has just done, in words.
    static std::string Outcome(const SoldierController& target, size_t newMonsters)
    {
        // Words are joined in a fixed order: a loss of exactly 10 and three new monsters give
        // "blow 3 called". Any other loss adds no word, so an empty string means that nothing
        // listed here was seen.
        std::string words = Lost(target) == 10 ? "blow " : "";
        for (const auto& [count, name] : {std::pair{static_cast<int>(newMonsters), "called"},
                                          {CountActive<FireEffect>(), "fires"},
                                          {CountActive<Skill2_13006>(), "drops"},
                                          {CountActive<Skill1_13007>(), "comet"},
                                          {CountActive<ArrowGreenEffect>(), "green"},
                                          {CountActive<PushArrowEffect>(), "push"}}) {
            if (count > 0)
                words += std::to_string(count) + " " + name;
        }
        // Poison replaces the whole text, so a poisoning turn reads the same whatever else it did.
        return target.effects.IsRunning(Status::Poison) ? "poison" : words;
    }
};

TEST_F(Bosses, EachFightsDiesAndLeavesTheFieldInTwoLives)
{
    struct Case {
        std::vector<int> ids;
        /// What its first blow may cost its target.
        std::set<float> blows;
    };
    const Case cases[] = {
        {{13006, 13007, 13016, 13018, 20001, 20002, 20003, 20004, 20005, 20007, 20008, 20009, 20011,
          20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019, 20020, 20021, 20022, 20023, 20033},
         {10}},
        {{12018, 20010}, {10, 20}},
    };
    for (const Case& kind : cases) {
        for (const int id : kind.ids) {
            // It guards in its first pooled life and hunts in its second.
            Ref<BossController> earlier;
            for (const bool hunting : {false, true}) {
                SCOPED_TRACE(testing::Message() << id << (hunting ? " hunting" : " guarding"));
                const int kills = GameStatic::TrackingBossDestroyed;
                const auto dummy = DummySoldier({-2.5f, 0});
                const auto boss = Boss(id);
                // The second life must get the very object that died in the first, or the checks
                // below would say nothing about state carried over by the pool.
                ASSERT_TRUE(!hunting || boss == earlier);
                earlier = boss;
                boss->isLastWave = hunting;
                // A reused boss must start with full health, although its first life ended at
                // none.
                EXPECT_EQ(boss->currentHp, boss->hp);
                ASSERT_TRUE(Until([&] { return Lost(*dummy) > 0; }, 12));
                EXPECT_TRUE(kind.blows.contains(Lost(*dummy))) << Lost(*dummy);
                const float first = Lost(*dummy);
                // A second loss shows that the boss goes on attacking after its opening blow.
                EXPECT_TRUE(Until([&] { return Lost(*dummy) > first; }, 9));

                ClearField();
                EXPECT_FALSE(boss->Object().IsActive());
                EXPECT_EQ(std::ranges::count(Director().listCampB, Ref(&boss->Object())), 0);
                // Exactly one more, although the clearing makes two passes over the field.
                EXPECT_EQ(GameStatic::TrackingBossDestroyed, kills + 1);
            }
        }
    }
}

TEST_F(Bosses, MovesDealTheirMultiplesOfTheRoll)
{
    // Expected losses are totals for one whole move at a roll of 10. Boss 20004's first skill,
    // with 15, 0 and 15, deals one and a half rolls on both sides of the boss but does not reach
    // the second soldier in front.
    struct Case {
        int id;
        Move move;
        float onTarget;
        /// On one who stands 0.55 behind the target, and on one behind the boss.
        float onNext = 0;
        float onRear = 0;
    };
    for (const Case& move :
         {Case{12018, Move::Attack1, 20}, Case{12018, Move::Skill1, 22, 22, 22}, Case{12018, Move::Skill2, 60, 60},
          Case{12018, Move::Skill3, 10, 10, 10}, Case{20004, Move::Attack2, 13}, Case{20004, Move::Skill1, 15, 0, 15},
          Case{20007, Move::Skill1, 10}, Case{20008, Move::Attack1, 10}, Case{20008, Move::Attack2, 10, 10},
          Case{20010, Move::Attack1, 20}, Case{20010, Move::Attack2, 10, 10}, Case{20019, Move::Skill1, 10, 0, 10},
          Case{20021, Move::Skill1, 20}}) {
        SCOPED_TRACE(testing::Message() << move.id << " move " << static_cast<int>(move.move));
        // Target and second soldier stand in line on one side, 0.7 and 1.25 away, and the third
        // stands 0.7 away on the other side.
        const auto target = DummySoldier({-0.7f, 0});
        const auto next = DummySoldier({-1.25f, 0});
        const auto rear = DummySoldier({0.7f, 0});
        Perform(*Puppet(move.id, &target->Object())->iAttack, move.move);
        EXPECT_NEAR(Lost(*target), move.onTarget, 0.02f);
        EXPECT_NEAR(Lost(*next), move.onNext, 0.02f);
        EXPECT_NEAR(Lost(*rear), move.onRear, 0.02f);
        ClearField();
    }
}

TEST_F(Bosses, ASpecialTurnBringsOneOfItsSkills)
{
    const std::map<int, std::set<std::string>> skills{
        {13006, {"3 drops", "5 fires", "3 called", "1 green"}},
        {13007, {"blow 1 comet", "blow 3 called"}},
        {13016, {"poison", "blow 1 green", "blow 3 called"}},
        {13018, {"blow 3 called", "blow 5 fires", "blow 1 push"}},
        {20001, {"3 called", "poison"}},
        {20002, {"3 called", "8 called"}},
        {20003, {"1 called"}},
        {20008, {"3 called"}},
        {20010, {"3 called", ""}},
        {20016, {"", "5 fires", "1 push"}},
    };
    for (const auto& [id, expected] : skills) {
        std::set<std::string> seen;
        // The skill is picked at random, so turns repeat until as many different outcomes were
        // seen as are expected, or 40 turns have passed. An outcome outside the list also fills
        // the set, and the comparison then fails.
        for (int turn = 0; turn < 40 && seen.size() < expected.size(); ++turn) {
            const auto target = DummySoldier({-0.6f, 0});
            const auto boss = Puppet(id, &target->Object());
            // Taken after the puppet has joined the list, so the difference holds the called
            // monsters without the boss.
            const size_t before = Director().listCampB.size();
            boss->isSpecialAtk = true;
            boss->iAttack->Attack1();
            seen.insert(Outcome(*target, Director().listCampB.size() - before));
            ClearField();
            // Effects still running would be counted as the work of the next turn, so they get
            // time to end.
            Seconds(2);
        }
        EXPECT_EQ(seen, expected) << id;
    }
}

TEST_F(Bosses, NoneBringsANewBroodWhileItsBoundLives)
{
    struct Case {
        int id;
        /// The most that one turn brings: three called, eight skeletons, or an egg, which counts for its ten spiders.
        int batch;
    };
    for (const Case& brooder : {Case{20001, 3}, Case{20002, 8}, Case{20003, 10}, Case{20005, 10}, Case{20008, 3},
                                Case{20010, 3}, Case{13006, 3}, Case{13007, 3}, Case{13016, 3}, Case{13018, 3}}) {
        SCOPED_TRACE(brooder.id);
        // The limit comes from the boss's own data, so the test follows it when that value is
        // tuned.
        const int bound = Content::Load(fmt::format("npc/boss/{0}#Attack{0}", brooder.id)).Find("broodLimit")->AsInt();
        const auto target = DummySoldier({-0.6f, 0});
        // Recorded before the boss is made; later arrivals other than the boss itself count as its
        // brood.
        const std::vector<Ref<SceneObject>> others = Director().listCampB;
        const auto boss = Puppet(brooder.id, &target->Object());
        const auto brood = [&] { return BroughtSince(others, boss->Object()); };
        const auto turn = [&] {
            boss->isSpecialAtk = true;
            // The bone weaver lays hers in a move of its own.
            brooder.id == 20005 ? boss->iAttack->Skill1() : boss->iAttack->Attack1();
        };
        size_t most = 0;
        // Enough turns for the rarest of the calls to come often, and the last egg's time to hatch.
        for (int half = 0; half < 140; ++half) {
            if (half < 120)
                turn();
            Seconds(0.5f);
            most = std::max(most, brood().size());
        }
        // A boss may call while its brood is below the limit, so one batch can overshoot it. With
        // a limit of 6 and batches of three, a call at 5 living gives 8, and 9 would mean a call
        // made at the limit.
        EXPECT_GE(most, static_cast<size_t>(bound));
        EXPECT_LT(most, static_cast<size_t>(bound + brooder.batch));

        // Once they have fallen it brings more.
        for (const Ref<SceneObject>& monster : brood())
            monster->GetComponent<Unit>()->iHealth->ApplyDamage(kDummyHp * 10);
        Seconds(2);
        for (int half = 0; half < 60 && brood().empty(); ++half) {
            turn();
            Seconds(0.5f);
        }
        EXPECT_FALSE(brood().empty());
        ClearField();
    }
}

TEST_F(Bosses, TheDragonsFireDropsLeaveNoMonsterOnceTheBattleIsDecided)
{
    const auto target = DummySoldier({-0.6f, 0});
    const auto dragon = Puppet(13006, &target->Object());
    for (int turn = 0; turn < 40 && CountActive<Skill2_13006>() == 0; ++turn) {
        dragon->isSpecialAtk = true;
        dragon->iAttack->Attack1();
    }
    ASSERT_EQ(CountActive<Skill2_13006>(), 3);
    // The result falls while the three drops are still in the air, so their landing comes after
    // the decision.
    GameManager::DeclareResult(true);
    // Set after the result is declared, so that the five seconds below pass at normal speed and
    // the drops can land.
    Time::SetScale(1);
    Seconds(5);
    const auto monsters = World::Current().FindAll<MonsterController>();
    EXPECT_TRUE(std::ranges::none_of(monsters, [](const Ref<MonsterController>& monster) {
        return monster->Object().IsActive() && monster->selfID == EnumID::MonsterID::ID_13001;
    }));
}

TEST_F(Bosses, TheToadstoolAndTheDragonNeverStrikeTheCastleButTheScorpionDoes)
{
    // The scorpion alone is given a special turn, and its 20 is two rolls; the other two make
    // their plain attack.
    for (const auto& [id, damage] : {std::pair{20001, 0.0f}, {13006, 0.0f}, {20010, 20.0f}}) {
        // Read anew each round because the castle keeps its losses. Earlier puppets stay on the
        // field, but disabled, so they add nothing.
        const float before = GameStatic::CurrentHpCampA();
        const auto boss = Puppet(id, Director()._campA);
        boss->isSpecialAtk = id == 20010;
        boss->iAttack->Attack1();
        EXPECT_EQ(before - GameStatic::CurrentHpCampA(), damage) << id;
    }
}

TEST_F(Bosses, TheHammerDemonsClipsLetHisSkillsThrough)
{
    for (const bool hunting : {false, true}) {
        // The one added is the boss about to be made. On an empty field the value is 1, and a boss
        // with three called monsters makes 4.
        const size_t alone = Director().listCampB.size() + 1;
        DummySoldier({-0.8f, 0});
        // Not a puppet: the skills must come out of moves that the boss starts and plays by
        // itself.
        const auto boss = Boss(13018);
        boss->isLastWave = hunting;
        // Boss() turns the skills off with a zero, so they need a cooldown again.
        boss->cdSkill = 4;
        const auto usedSkill = [alone] {
            return CountActive<FireEffect>() + CountActive<PushArrowEffect>() > 0 ||
                   Director().listCampB.size() > alone;
        };
        EXPECT_TRUE(Until(usedSkill, 12)) << hunting;
        ClearField();
    }
}

TEST_F(Bosses, AFallingFireBurnsOneSoldierOnce)
{
    const auto first = DummySoldier();
    const auto second = DummySoldier();
    const auto fire =
        PoolManager::instance()->Reuse<FireEffect>(TemplateRef::Load("effects/_bosses#falling-fire"), At({}));
    fire->damage = 10;
    EXPECT_EQ(fire->Position().y, 4);
    ASSERT_TRUE(Until([&] { return !fire->Object().IsActive(); }, 3));
    // Both soldiers stand on the same spot, so the sum tells the cases apart: 10 is one soldier
    // burnt once, 20 would be both, or one burnt twice.
    EXPECT_EQ(Lost(*first) + Lost(*second), 10);
}

TEST_F(Bosses, AWaveThrowsSoldiersBackAndItsSweepEndsWithIt)
{
    const auto soldier = DummySoldier({-1, 0});
    const auto wave = PoolManager::instance()->Reuse<ArrowGreenEffect>(TemplateRef::Load("effects/_bosses#green-wave"),
                                                                       At({0, 0.3f}));
    wave->damage = 10;
    wave->isFlip = true;
    // The sweep may go as far as -5, but the wave's own life ends near -3, and it must stop there.
    wave->Sweep(-1, At({-5, 0}).x);
    Seconds(5);
    EXPECT_FALSE(wave->Object().IsActive());
    EXPECT_NEAR(wave->Position().x, At({-3, 0}).x, 0.05f);
    EXPECT_GE(Lost(*soldier), 10);
    // He started at -1, so he has been thrown back by at least 0.9.
    EXPECT_LT(soldier->Position().x, At({-1.9f, 0}).x);
}

} // namespace
} // namespace qv
