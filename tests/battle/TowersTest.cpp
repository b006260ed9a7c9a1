/*
 * Checks the towers of both sides in a battle without a player: how hard and how often the guns
 * hit, how towers fall, how the gate calls monsters, and what stops once the battle is decided.
 * The fixture clears the stage's own towers, and each test builds those it needs from their
 * templates. Time is advanced with Steps, Seconds or Until, and results are read from the damage
 * taken, the lists of both sides and the counters in GameStatic.
 */
#include "battle/towers/Tower.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// On the tenth stage, whose map's own towers are taken away so that only the test's fight.
class Towers : public testing::Test, public TestBattle {
protected:
    // The stage is given as an index from 0, so 9 is the tenth. The steps at the end let the
    // removal of the towers take effect before a test begins.
    Towers() : TestBattle(9)
    {
        for (const Ref<Unit>& unit : World::Current().FindAll<Unit>())
            if (unit->GetComponent<Tower>())
                unit->Object().Destroy();
        Steps();
    }

    static Ref<Unit> Build(const std::string& kind, Vec2 place = {})
    {
        return Instantiate(TemplateRef::Load("npc/towers/" + kind), At(place))->GetComponent<Unit>();
    }
};

TEST_F(Towers, EachGunHitsForItsDamageAtItsPace)
{
    struct Case {
        const char* kind;
        float damage;
        float firstHit;
        float interval;
    };
    for (const Case& gun : {Case{"guard", 213, 0.15f, 1}, Case{"arrow", 543, 0.15f, 2}, Case{"mortar", 712, 5.2f, 5}}) {
        SCOPED_TRACE(gun.kind);
        const auto tower = Build(gun.kind);
        // A soldier and a monster stand on the same spot, so the gun has a foe in reach whichever
        // side it belongs to.
        const auto soldier = DummySoldier({-1.9f, 0});
        const auto monster = DummyMonster({-1.9f, 0});
        const bool isOurs = static_cast<bool>(tower->GetComponent<SoldierBase>());
        const Fighter& foe = isOurs ? static_cast<Fighter&>(*monster) : *soldier;
        // Stops 0.15 s before the second hit is due, and the next wait goes 0.15 s past it. For
        // the mortar that means looking at 10.05 s and 10.35 s, with hits at 5.2 s and 10.2 s.
        Seconds(gun.firstHit + gun.interval - 0.15f);
        EXPECT_EQ(Lost(foe), gun.damage);
        Seconds(0.3f);
        // Summed over both, so that a blast that also hurt the gun's own side would exceed two
        // hits.
        EXPECT_EQ(Lost(*soldier) + Lost(*monster), 2 * gun.damage);
        // Clears the spot, so that the next gun meets only its own pair.
        tower->iHealth->ApplyDamage(kDummyHp);
        soldier->Dead();
        monster->iHealth->ApplyDamage(kDummyHp);
    }
}

TEST_F(Towers, EachIsStormedFallsOnceAndLeavesTheField)
{
    for (const auto& [kind, hp] : {std::pair{"guard", 1139}, {"arrow", 1241}, {"mortar", 569}, {"gate", 931}}) {
        SCOPED_TRACE(kind);
        const auto tower = Build(kind);
        const bool isOurs = static_cast<bool>(tower->GetComponent<SoldierBase>());
        const auto& side = isOurs ? Director().listCampA : Director().listCampB;
        // Taken before the tower has joined its side, which happens in the steps below. The
        // attacker is on the other side, so the one extra entry is the tower.
        const size_t listed = side.size();
        const int counted = GameStatic::TrackingTowerDestroyed;
        EXPECT_EQ(tower->GetComponent<Tower>()->_hp, hp);

        const Ref<Unit> attacker =
            isOurs ? Ref<Unit>(Monster(11003, {2, -0.5f})) : Ref<Unit>(Soldier(51001, {-2, -0.5f}));
        Fighter& fighter = *attacker->GetComponent<Fighter>();
        Steps();
        EXPECT_EQ(side.size(), listed + 1);
        fighter.hp = fighter.currentHp = kDummyHp;
        FixRoll(fighter, 200);
        ASSERT_TRUE(Until([&] { return tower->isDead; }, 20));
        // A blow to the fallen tower must neither remove a second entry nor count it as destroyed
        // again. Only enemy towers are counted.
        tower->iHealth->ApplyDamage(1, 1);
        EXPECT_EQ(side.size(), listed);
        EXPECT_EQ(GameStatic::TrackingTowerDestroyed, counted + (isOurs ? 0 : 1));
        EXPECT_FALSE(fighter.target == Ref(&tower->Object()));
        EXPECT_TRUE(Until([&] { return !tower; }, 2));
        attacker->iHealth->ApplyDamage(10 * kDummyHp);
    }
}

TEST_F(Towers, TheMortarSparesThoseNearItOrBehindIt)
{
    Build("mortar");
    const auto near = DummySoldier({-0.9f, 0});
    const auto behind = DummySoldier({3, 0});
    // Well past the 5.2 s that the mortar needs for its first hit on a target 1.9 units in front
    // of it.
    Seconds(8);
    EXPECT_EQ(Lost(*near) + Lost(*behind), 0);
}

TEST_F(Towers, TheGateCallsFourMonstersEveryTenSecondsOfTheBattle)
{
    const auto gate = Build("gate");
    // Longer than the gate's interval, but the battle has not started, so nothing may come yet.
    Seconds(11);
    const size_t before = Director().listCampB.size();
    EXPECT_FALSE(World::Current().FindFirst<MonsterController>());
    // The director would begin to send its waves.
    EventManager::RemoveListeners(Director());
    EventManager::TriggerEvent(EventID::GameState::START);
    Seconds(9.9f);
    EXPECT_EQ(Director().listCampB.size(), before);
    Seconds(2);
    EXPECT_EQ(Director().listCampB.size(), before + 4);

    // The next call is under way when the battle is lost.
    const Ref<Animator> animator = gate->GetComponent<Animator>();
    // Waits until the gate's calling animation plays, so that the result falls in the middle of a
    // call and not between two.
    ASSERT_TRUE(Until([&] { return animator->CurrentState() == Constant::SKILL1_ANIMATOR_TRIGGER; }, 10));
    GameManager::DeclareResult(false);
    Time::SetScale(1);
    Seconds(11);
    EXPECT_EQ(Director().listCampB.size(), before + 4);
}

TEST_F(Towers, NoGunFiresOnceTheBattleIsDecided)
{
    GameManager::DeclareResult(true);
    Time::SetScale(1);
    // Placed after the result, which takes the losing side off the field.
    const auto soldier = DummySoldier({-1.9f, 0});
    const auto monster = DummyMonster({-1.9f, 0});
    for (const char* kind : {"guard", "arrow", "mortar"}) {
        SCOPED_TRACE(kind);
        const auto tower = Build(kind);
        // Long enough for a first shot from each of the guns, the slowest needing 5.2 s.
        Seconds(8);
        EXPECT_EQ(Lost(*soldier) + Lost(*monster), 0);
        tower->Object().Destroy();
        Steps();
    }
}

TEST_F(Towers, NeitherTheEnemyCastleNorATowerFallsOnceTheBattleIsLost)
{
    const auto arrow = Build("arrow");
    Steps();
    GameManager::DeclareResult(false);
    const int counted = GameStatic::TrackingTowerDestroyed;
    for (const Ref<Unit>& enemy : {arrow, Director()._campB->GetComponent<Unit>()})
        enemy->iHealth->ApplyDamage(kDummyHp);
    EXPECT_FALSE(arrow->isDead);
    EXPECT_GT(GameStatic::CurrentHpCampB, 0);
    EXPECT_EQ(GameStatic::TrackingTowerDestroyed, counted);
}

TEST_F(Towers, TheGuardIsCreditedWithItsKillsAndAHitOnItCanLoseTheBattle)
{
    const auto guard = Build("guard");
    const int kills = GameStatic::TrackingEnemiesDestroyedByTower;
    // With 1 point of life left, the guard's first hit kills it.
    DummyMonster({1.5f, 0})->currentHp = 1;
    Seconds(0.5f);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedByTower, kills + 1);

    // The same hit is dealt twice. Without the objective it decides nothing; with the objective in
    // force, a single point of damage loses the battle.
    guard->iHealth->ApplyDamage(1);
    EXPECT_FALSE(GameManager::IsDecided());
    Director().LockMission(MissionKind::kTowersUnharmed);
    guard->iHealth->ApplyDamage(1);
    EXPECT_EQ(GameStatic::IsWinOrLose(), 0);
}

} // namespace
} // namespace qv
