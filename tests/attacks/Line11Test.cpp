#include "engine/io/Content.h"
#include "support/TestBattle.h"
#include "units/SpiderEgg.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Line11 : public testing::Test, public TestBattle {
protected:
    /// A monster that rolls 10 and opens with its skill.
    static Ref<MonsterController> WithSkillDue(int id, Vec2 place)
    {
        const auto monster = Monster(id, place);
        FixRoll(*monster, 10);
        // The whole cooldown counts as already passed.
        monster->timeElapsed = monster->cdSkill;
        return monster;
    }
};

TEST_F(Line11, SkillsDealTheirMultiplesOfTheRoll)
{
    struct Case {
        int id;
        float onTarget;
        float onOneBehind;
        // Status::Count stands for no effect to check.
        Status effect = Status::Count;
    };
    // At a roll of 10, 50 is five rolls, and 20 / 1.5 is about 13.33, hence the tolerance. The
    // second soldier stands on the monster's other side, so 30 and 30 means a skill that strikes
    // both ways.
    for (const Case& skill : {Case{11008, 50, 0}, Case{11009, 30, 30}, Case{11010, 20 / 1.5f, 10 / 1.5f},
                              Case{11011, 15, 0, Status::Stun}, Case{11014, 10, 0, Status::Slow}}) {
        SCOPED_TRACE(skill.id);
        const auto target = DummySoldier({-0.5f, 0});
        const auto behind = DummySoldier({0.6f, 0});
        const auto monster = WithSkillDue(skill.id, {});
        // Waits for the animation to end as well, since the first loss may be only a part of what
        // the skill deals.
        ASSERT_TRUE(Until([&] { return Lost(*target) > 0 && !monster->isAnimationRunning; }, 3));
        EXPECT_NEAR(Lost(*target), skill.onTarget, 0.02f);
        EXPECT_NEAR(Lost(*behind), skill.onOneBehind, 0.02f);
        EXPECT_TRUE(skill.effect == Status::Count || target->effects.IsRunning(skill.effect));
        target->Dead();
        behind->Dead();
        monster->Dead();
    }
}

TEST_F(Line11, TheBonecallerRaisesFiveSkeletonsAndTheBroodSpiderLaysAnEgg)
{
    DummySoldier({-0.5f, 0});
    const size_t before = Director().listCampB.size();
    const auto caller = WithSkillDue(11006, {});
    // One above the old count is the caller itself, so the wait ends when skeletons join. The six
    // are the caller and all five, which must arrive together.
    ASSERT_TRUE(Until([&] { return Director().listCampB.size() > before + 1; }, 3));
    EXPECT_EQ(Director().listCampB.size(), before + 6);
    EXPECT_LE(Distance(Director().listCampB.back()->Position(), caller->Position()), 1);

    // Her one try may fall off the lane, so she gets several.
    const auto spider = WithSkillDue(11016, {});
    spider->cdSkill = 0.1f;
    EXPECT_TRUE(Until([] { return static_cast<bool>(World::Current().FindFirst<SpiderEgg>()); }, 15));
}

TEST_F(Line11, ASummonerWhoseMovesRunByThemselvesBringsNoNewBroodWhileItsBoundLives)
{
    struct Case {
        int id;
        /// What one move brings: five zombies, or an egg, which counts for the ten spiders it hatches.
        int batch;
    };
    for (const Case& summoner : {Case{11019, 5}, Case{11017, 10}}) {
        SCOPED_TRACE(summoner.id);
        const int bound =
            Content::Load(fmt::format("npc/monster/{0}#Attack{0}", summoner.id)).Find("broodLimit")->AsInt();
        DummySoldier({-0.5f, 0});
        const std::vector<Ref<SceneObject>> others = Director().listCampB;
        const auto caller = Monster(summoner.id, {});
        const auto brood = [&] { return BroughtSince(others, caller->Object()); };
        size_t most = 0;
        for (int second = 0; second < 60; ++second) {
            Seconds(1);
            most = std::max(most, brood().size());
        }
        // The brood may overshoot by less than one batch: with a limit of 10 and five zombies a
        // move, a call at 9 living gives 14, never 15.
        EXPECT_GE(most, static_cast<size_t>(bound));
        EXPECT_LT(most, static_cast<size_t>(bound + summoner.batch));

        // Once they have fallen it brings more.
        for (const Ref<SceneObject>& monster : brood())
            monster->GetComponent<Unit>()->iHealth->ApplyDamage(kDummyHp);
        EXPECT_TRUE(Until([&] { return !brood().empty(); }, 15));
        // The summoner dies before its brood, or it could replace the fallen and carry them into
        // the next round.
        caller->Dead();
        for (const Ref<SceneObject>& monster : brood())
            monster->GetComponent<Unit>()->iHealth->ApplyDamage(kDummyHp);
        Seconds(3);
    }
}

TEST_F(Line11, WhatACharmedBroodSpiderLaysFightsForThePlayerWhileTheCharmLasts)
{
    DummyMonster({1.5f, 0});
    const std::vector<Ref<SceneObject>> others = Director().listCampB;
    const auto layer = WithSkillDue(11016, {});
    layer->Hypnotize();
    // Counts living monsters that are neither the spider herself nor older than the snapshot,
    // split by whether they are charmed.
    const auto brought = [&](bool charmed) {
        int count = 0;
        for (const auto& unit : World::Current().FindAll<MonsterBase>()) {
            count += unit->Object().IsActive() && !unit->isDead && unit != Ref<MonsterBase>(layer) &&
                     std::ranges::find(others, Ref(&unit->Object())) == others.end() && unit->isHypnotize == charmed;
        }
        return count;
    };
    // Her egg hatches within the charm.
    int most = 0;
    int enemies = 0;
    // 95 steps of 0.1 are 9.5 seconds, still within the charm; the extra second further down goes
    // past its end.
    for (int step = 0; step < 95; ++step) {
        Seconds(0.1f);
        enemies = std::max(enemies, brought(false));
        most = std::max(most, brought(true));
    }
    EXPECT_EQ(enemies, 0);
    EXPECT_GE(most, 10);
    // While charmed, neither the spider nor her young stand in the enemy camp's list.
    EXPECT_EQ(Director().listCampB.size(), others.size());

    // The spiders that outlive it go back with her.
    Seconds(1);
    EXPECT_EQ(brought(true), 0);
    EXPECT_GE(brought(false), 10);
    // Eleven are the spider and the ten that hatched from one egg.
    EXPECT_GE(Director().listCampB.size(), others.size() + 11);
}

TEST_F(Line11, AHypnotisedArcherShootsMonstersAndSparesSoldiers)
{
    // Both dummies share one spot, so the arrow reaches the two together and must choose by side,
    // not by place.
    const auto monster = DummyMonster({1.5f, 0});
    const auto soldier = DummySoldier({1.5f, 0});
    Monster(11004)->Hypnotize();
    ASSERT_TRUE(Until([&] { return Lost(*monster) > 0; }, 5));
    EXPECT_EQ(Lost(*soldier), 0);
}

} // namespace
} // namespace qv
