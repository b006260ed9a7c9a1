/*
 * Fires shots in a simulated battle and checks whom they hurt, how much, and when they go back to
 * their pool. The first two tests take a shot with Take and launch it by hand, while the other two
 * wait for a shooter to fire on its own. Time moves through Seconds, Steps and Until, and damage
 * is read back as the hit points that a unit has lost.
 */
#include "core/PoolManager.h"
#include "support/TestBattle.h"
#include "units/BulletBase.h"
#include "units/SoldierBullet.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Projectiles : public testing::Test, public TestBattle {
protected:
    static TemplateRef Bullet(std::string_view components)
    {
        // The doubled braces come out as single ones, so the list of components becomes the body
        // of one object.
        return Read<TemplateRef>(Content::Adopt(fmt::format("{{ {} }}", components)));
    }

    static Ref<BulletBase> Take(TemplateRef source, Vec2 place)
    {
        return PoolManager::instance()->Reuse<BulletBase>(source, At(place));
    }
};

TEST_F(Projectiles, AMonsterShotBackInItsPoolKeepsNothingOfItsLastFlight)
{
    const auto source = Bullet(R"("MonsterBullet": { "damage": 4, "radiusAoe": 0.2 })");
    // The later checks mean something only if the same shot comes back, so the pool starts with
    // one and each new Take is asserted to return it.
    PoolManager::instance()->CreatePool(source, 1);
    const auto soldier = DummySoldier({0.5f, 0});

    // A short flight returns it soon after the hit, and its first life's timer must not end its second.
    const auto shot = Take(source, {});
    shot->LinearLaunch(At({}), At({0.5f, 0.1f}), 7);
    Seconds(0.5f);
    EXPECT_FALSE(shot->Object().IsActive());
    EXPECT_EQ(Lost(*soldier), 4);
    ASSERT_EQ(Take(source, {-1, 0}), shot);
    // Now 1.4 seconds have passed since the first Take but only 0.9 since the second. A timer left
    // over from the first life would have ended the shot by now; its own does so before 1.3.
    Seconds(0.9f);
    EXPECT_TRUE(shot->Object().IsActive());
    Seconds(0.4f);
    EXPECT_FALSE(shot->Object().IsActive());

    // A long flight is cut short by the timer, and does not drag the next use along.
    shot->Object().SetActive(false);
    ASSERT_EQ(Take(source, {-2, 0}), shot);
    shot->LinearLaunch(At({}), At({10, 0}), 7);
    Seconds(1.3f);
    EXPECT_FALSE(shot->Object().IsActive());
    ASSERT_EQ(Take(source, {-2, 1}), shot);
    Seconds(0.5f);
    // A launch still at work would have moved the shot away from where Take put it. The soldier's
    // loss is still the 4 of the first flight.
    EXPECT_EQ(shot->Position(), At({-2, 1}));
    EXPECT_EQ(Lost(*soldier), 4);
}

TEST_F(Projectiles, AShotWithoutALauncherIsThePlayersInTheArenaToo)
{
    StartArena();
    const auto opponent = ArenaSoldier(50001, true, {0.5f, 0});
    const auto own = ArenaSoldier(50001, false, {0.6f, 0});
    Steps();
    for (const auto& unit : {opponent, own})
        unit->SetEnabled(false);

    for (const char* kind : {R"("SoldierBullet": {})",
                             R"("LightBullet": { "animator": "." },
                                "Animator": { "states": { "fly": { "clip": "" }, "play": { "on": "play", "clip": "" } } })"}) {
        SCOPED_TRACE(kind);
        // The opponent keeps its loss from the first kind, so the second is measured from here.
        const float before = Lost(*opponent);
        const auto shot = Take(Bullet(kind), {-1, 0});
        shot->damage = 8;
        // The shot lands between the two soldiers, about 0.11 from each, so the radius covers both
        // and only their sides can tell them apart.
        shot->radiusAoe = 0.3f;
        shot->LinearLaunch(At({-1, 0.1f}), At({0.55f, 0.1f}), 7);
        Seconds(1);
        EXPECT_GT(Lost(*opponent), before);
        EXPECT_EQ(Lost(*own), 0);
    }
}

TEST_F(Projectiles, AShotFightsForTheSideThatFiredItThoughItsShooterIsCharmedWhileItFlies)
{
    StartArena();
    const auto shooter = ArenaSoldier(51006, false, {-1.5f, 0});
    const auto target = ArenaSoldier(50001, true, {1, 0});
    const auto mate = ArenaSoldier(50001, false, {1.05f, 0});
    Steps();
    for (const auto& dummy : {target, mate}) {
        dummy->SetEnabled(false);
        dummy->armor = 0;
        dummy->TakeOwnValues();
    }
    FixRoll(*shooter, 40);
    // A shot lying inactive in the scene does not count as fired.
    const auto inFlight = [] {
        const auto shots = World::Current().FindAll<SoldierBullet>();
        return std::ranges::any_of(shots, [](const Ref<SoldierBullet>& shot) { return shot->Object().IsActive(); });
    };
    ASSERT_TRUE(Until(inFlight, 5));
    shooter->Hypnotize();
    // Switched off, the shooter adds no second shot to the exact 40 expected below.
    shooter->SetEnabled(false);
    // A loss on either soldier ends the wait, so a hit on the wrong one fails below instead of
    // running out of time.
    ASSERT_TRUE(Until([&] { return Lost(*target) + Lost(*mate) > 0; }, 3));
    EXPECT_EQ(Lost(*target), 40);
    EXPECT_EQ(Lost(*mate), 0);
}

TEST_F(Projectiles, ShotsAndTheGuardsBoltSpareAMonsterCharmedOntoThePlayersSide)
{
    // 0 is the guard tower, whose bolt hits for 150 on the first stage.
    const struct {
        int shooter;
        float damage;
    } cases[] = {{51005, 35}, {51008, 35}, {53007, 35}, {62001, 35}, {0, 150}};
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.shooter);
        const auto foe = DummyMonster({1, 0});
        const auto charmed = DummyMonster({1.05f, 0});
        charmed->Hypnotize();
        Ref<Unit> shooter;
        if (shot.shooter == 0) {
            shooter = Instantiate(TemplateRef::Load("npc/towers/guard"), At({}))->GetComponent<Unit>();
        } else {
            const auto soldier = Soldier(shot.shooter);
            FixRoll(*soldier, static_cast<int>(shot.damage));
            // The Tree Warrior throws boulders until his vines are ready.
            soldier->timeElapsed = 0;
            soldier->cdSkill = 100;
            shooter = soldier;
        }
        ASSERT_TRUE(Until([&] { return Lost(*foe) > 0; }, 5));
        // A stray hit on the charmed monster gets a moment longer to show.
        Seconds(0.1f);
        EXPECT_EQ(Lost(*foe), shot.damage);
        EXPECT_EQ(Lost(*charmed), 0);

        // The next case puts its units in the same places, so this one's are struck down and given
        // time to go.
        shooter->iHealth->ApplyDamage(kDummyHp);
        for (const auto& monster : {foe, charmed})
            monster->iHealth->ApplyDamage(kDummyHp);
        Seconds(3);
    }
}

} // namespace
} // namespace qv
