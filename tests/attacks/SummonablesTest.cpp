/*
 * Tries the summonable soldiers in the campaign and on both arena sides: plain attacks, skills,
 * summons, charms and what happens at low health. SummonableFight hides the differences between
 * the sides by mirroring places and choosing the right kind of dummy, so one test body serves all
 * three. Tests steer the soldier through its cooldown fields, where zero stops further skills and
 * an elapsed time equal to the cooldown makes one due. Expected losses follow from the fixed roll
 * of 30.
 */
#include "arena/PVPController.h"
#include "attacks/soldiers/SoldierSkills.h"
#include "core/PoolManager.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"
#include "units/BulletBase.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

enum class Side { Campaign, ArenaPlayer, ArenaOpponent };

constexpr int kSummonableRoll = 30;
/// More than an execution takes.
constexpr float kSturdyDummyHp = 4000000;

/// One soldier with a fixed roll, a dummy foe in front of it and a dummy friend at its side.
class SummonableFight : public TestBattle {
public:
    SummonableFight(Side chosen, int id) : side(chosen)
    {
        // The arena has to be started before any unit is made for it.
        if (side != Side::Campaign)
            StartArena();
        // An opponent fights towards lower x, so the places are mirrored: its foe stands at -2.5
        // instead of 2.5.
        const float ahead = IsOpponent() ? -1 : 1;
        foe = Dummy(!IsOpponent(), {ahead * 2.5f, 0});
        // The friend stands just short of the foe and slightly aside, where a blow that ignores
        // sides would catch it too.
        ally = Dummy(IsOpponent(), {ahead * 2.2f, 0.3f});
        soldier = side == Side::Campaign ? Soldier(id) : ArenaSoldier(id, IsOpponent());
        Steps(2);
        // Fixed after the first steps, so nothing the soldier sets while starting up can replace
        // it.
        FixRoll(*soldier, kSummonableRoll);
    }

    bool IsOpponent() const { return side == Side::ArenaOpponent; }
    float FoeLost() const { return Lost(*foe); }
    /// The living soldiers of that kind on the soldier's side.
    std::vector<Ref<SoldierController>> Comrades(int id) const
    {
        GameManager& director = Director();
        const auto& arenaTeam = IsOpponent() ? director.listPVPEnemy : director.listPVPPlayer;
        std::vector<Ref<SoldierController>> found;
        for (const Ref<SceneObject>& object : side == Side::Campaign ? director.listCampA : arenaTeam) {
            const auto other = object->GetComponent<SoldierController>();
            // The friend's tag stands for the soldier's side, so a unit of the right kind under
            // another tag is left out.
            if (other && static_cast<int>(other->selfID) == id && object->tag == ally->AsUnit().Object().tag)
                found.push_back(other);
        }
        return found;
    }

    Side side;
    Ref<SoldierController> soldier;
    Ref<Fighter> foe;
    Ref<Fighter> ally;

private:
    Ref<Fighter> Dummy(bool isEnemy, Vec2 place)
    {
        if (side == Side::Campaign)
            return isEnemy ? Ref<Fighter>(DummyMonster(place)) : Ref<Fighter>(DummySoldier(place));
        const auto dummy = ArenaSoldier(50001, isEnemy, place);
        dummy->OnStart();
        dummy->SetEnabled(false);
        // The arena also keeps a health total for each team. It is raised well above the dummy's
        // own, so that heavy hits on the dummy do not use it up.
        dummy->_pvpController->AddTeamHealth(isEnemy, kSturdyDummyHp);
        // Set after OnStart, so the dummy's health is the fixed value and not one from its start.
        dummy->hp = dummy->currentHp = kDummyHp;
        return dummy;
    }
};

class Summonables : public testing::TestWithParam<Side> {};

TEST_P(Summonables, PlainAttacksHitTheFoeForOneRollAndInTheCampaignTheCastle)
{
    for (const int id : {61001, 61002, 61003, 61004, 61005, 61016, 61020, 62001, 62002, 62003,
                         62004, 62005, 62006, 62007, 62008, 63001, 63002, 63003, 63004, 63005}) {
        SCOPED_TRACE(id);
        SummonableFight fight(GetParam(), id);
        // With both values at zero no skill comes between the plain attacks.
        fight.soldier->cdSkill = fight.soldier->rangeSkill = 0;
        for (int hits = 1; hits <= 3; ++hits) {
            // Waits for any loss beyond the earlier hits, then asks for the exact total: the
            // second hit must bring it from 30 to 60, so a double hit or a wrong amount fails.
            ASSERT_TRUE(fight.Until([&] { return fight.FoeLost() > (hits - 1) * kSummonableRoll; }, 6));
            EXPECT_EQ(fight.FoeLost(), hits * kSummonableRoll);
        }
        EXPECT_EQ(fight.Lost(*fight.ally), 0);

        if (GetParam() == Side::Campaign && IsSummonable(fight.soldier->selfID)) {
            // The foe goes first, so that the soldier is free to turn to the castle, 3 away from
            // its new place.
            fight.foe->AsUnit().iHealth->ApplyDamage(TestBattle::kDummyHp);
            fight.soldier->SetPosition(fight.Director().campBPos - Vec3(3, 0, 0));
            const float castleHp = GameStatic::CurrentHpCampB;
            EXPECT_TRUE(fight.Until([&] { return GameStatic::CurrentHpCampB < castleHp; }, 10));
        }
    }
}

TEST_P(Summonables, SkillsHurtOnlyTheFoeAndLeaveNothingBehind)
{
    const bool inArena = GetParam() != Side::Campaign;
    // First losses at a roll of 30: 90 is three rolls, 10 a third and 6 a fifth. Soldier 63003
    // deals three rolls in the arena but one in the campaign.
    const struct {
        int id;
        int firstLoss;
    } cases[] = {{61001, 30}, {61003, 90}, {61004, 90}, {61005, 60},
                 {62001, 10}, {63001, 60}, {63002, 6},  {63003, inArena ? 90 : 30},
                 {63005, 180}};
    for (const auto& skill : cases) {
        SCOPED_TRACE(skill.id);
        SummonableFight fight(GetParam(), skill.id);
        const float foeX = fight.foe->AsUnit().Position().x;

        fight.foe->hp = fight.foe->currentHp = kSturdyDummyHp;
        ASSERT_TRUE(fight.Until([&] { return fight.FoeLost() > 0; }, 8));
        // Whole millions are cut off, so an execution's huge damage leaves just the part that
        // comes from the roll: 1000180 would read as 180. Four million is still small enough for a
        // float to hold whole points exactly.
        EXPECT_EQ(static_cast<int>(fight.FoeLost()) % 1000000, skill.firstLoss);
        EXPECT_EQ(fight.foe->AsUnit().isRope, skill.id == 62001);
        fight.Seconds(1);
        const Vec3 foePlace = fight.foe->AsUnit().Position();
        if (skill.id == 61001 && inArena) {
            // Multiplied by the soldier's direction, a push away from him is positive on either
            // side.
            EXPECT_GT((foePlace.x - foeX) * fight.soldier->Forward(), 0.5f);
        } else if (skill.id == 61003) {
            EXPECT_GT(Distance(fight.soldier->Position(), foePlace), 1);
        }

        // Stops new skills, and the ten seconds let the one in progress run out.
        fight.soldier->cdSkill = fight.soldier->rangeSkill = 0;
        fight.Seconds(10);
        EXPECT_FALSE(fight.soldier->isGodFire);
        EXPECT_FALSE(World::Current().FindFirst<SoldierSkill>() &&
                     World::Current().FindFirst<SoldierSkill>()->IsLive());
        const float lost = fight.FoeLost();
        // One plain hit and nothing more: leftover skill damage would make the sum miss this exact
        // value.
        EXPECT_TRUE(fight.Until([&] { return fight.FoeLost() == lost + kSummonableRoll; }, 4));
        EXPECT_EQ(fight.Lost(*fight.ally), 0);
    }
}

TEST_P(Summonables, SummonsJoinTheirCastersSideAndLiveTheirTimeAtEveryPlacement)
{
    const struct {
        int id;
        int summon;
        size_t count;
        float life;
        bool dies;
    } cases[] = {{62004, 62006, 3, 12, false}, {62005, 62008, 2, 10, true}, {63004, 61016, 1, 22, true}};
    for (const auto& skill : cases) {
        SCOPED_TRACE(skill.id);
        SummonableFight fight(GetParam(), skill.id);
        // Summons that die are called twice, to show that a second call works. Lasting ones would
        // still be there and end the second wait at once.
        for (int round = 0; round < (skill.dies ? 2 : 1); ++round) {
            // The skill is due now and then not for another 100 seconds, longer than the longest
            // life here, so no second batch mixes with the first.
            fight.soldier->timeElapsed = fight.soldier->cdSkill = 100;
            ASSERT_TRUE(fight.Until([&] { return !fight.Comrades(skill.summon).empty(); }, 6));
            // Looks 0.2 before the end of the life and 1.3 after it: for 12 seconds, at 11.8 and
            // 13.3.
            fight.Seconds(skill.life - 0.2f);
            EXPECT_EQ(fight.Comrades(skill.summon).size(), skill.count);
            fight.Seconds(1.5f);
            EXPECT_EQ(fight.Comrades(skill.summon).empty(), skill.dies);
        }
    }
}

TEST_P(Summonables, TheDeersCharmTurnsAFoeForTenSeconds)
{
    SummonableFight fight(GetParam(), 62002);
    const Unit& foe = fight.foe->AsUnit();
    ASSERT_TRUE(fight.Until([&] { return foe.isHypnotize; }, 5));
    // A second charm would lengthen the first and hide its end.
    fight.soldier->cdSkill = 0;
    fight.Seconds(9.5f);
    EXPECT_TRUE(foe.Object().GetComponentInChildren<VictimMark>());
    // Neither the deer nor the charmed foe's new friends may hurt it.
    EXPECT_EQ(fight.FoeLost(), 0);
    fight.Seconds(1);
    EXPECT_FALSE(foe.isHypnotize);
    EXPECT_FALSE(foe.Object().GetComponentInChildren<VictimMark>());
}

TEST_P(Summonables, LowHealthShieldsTheHolyWarriorAndTurnsTheDruidUnderAHailOfBlows)
{
    for (const int id : {61002, 62003}) {
        SCOPED_TRACE(id);
        SummonableFight fight(GetParam(), id);
        fight.soldier->currentHp = fight.soldier->hp * 0.39f;
        // Ten blows of one point within a second keep striking after the change has been set off,
        // so it must happen once and not once a blow.
        for (int blow = 0; blow < 10; ++blow) {
            fight.soldier->iHealth->ApplyDamage(1);
            fight.Seconds(0.1f);
        }
        EXPECT_EQ(fight.soldier->isImportal, id == 61002);
        EXPECT_EQ(fight.soldier->isDead, id == 62003);
        // Exactly one bear takes the druid's place.
        EXPECT_EQ(fight.Comrades(62007).size(), id == 62003 ? 1U : 0U);
        fight.Seconds(5);
        EXPECT_FALSE(fight.soldier->isImportal);
        // The blow comes from the warrior himself or, for the druid, from the bear that followed
        // him.
        EXPECT_GT(fight.FoeLost(), 0);
    }
}

std::string NameOf(const testing::TestParamInfo<Side>& info)
{
    // Indexed by the value of Side, so the names must keep the order of the enum.
    constexpr std::array kSides{"Campaign", "ArenaPlayer", "ArenaOpponent"};
    return kSides.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EverySide, Summonables,
                         testing::Values(Side::Campaign, Side::ArenaPlayer, Side::ArenaOpponent), NameOf);

TEST(SummonableSkills, AnAssassinWhoseFoeFellBeforeTheStrikeStaysWhereHeIs)
{
    SummonableFight fight(Side::Campaign, 61003);
    // The animation starts before the strike lands, which leaves a moment to kill the foe in
    // between.
    ASSERT_TRUE(fight.Until([&] { return fight.soldier->isAnimationRunning; }, 5));
    const Vec3 place = fight.soldier->Position();
    fight.foe->AsUnit().iHealth->ApplyDamage(TestBattle::kDummyHp);
    ASSERT_TRUE(fight.Until([&] { return !fight.soldier->isAnimationRunning; }, 2));
    EXPECT_LT(Distance(fight.soldier->Position(), place), 0.1f);
}

TEST(SummonableSkills, TheLastDruidOfAnArenaTeamFightsOnAsABear)
{
    for (const bool isEnemy : {false, true}) {
        TestBattle battle;
        battle.StartArena();
        const auto druid = battle.ArenaSoldier(62003, isEnemy);
        const auto foe = battle.ArenaSoldier(50001, !isEnemy, {3, 0});
        battle.Steps(2);
        // Raised by the armour so that 70 percent of full health gets through: with an armour of
        // 50 the blow is 1.05 times the health, and dividing by 1.5 gives 0.7 again.
        druid->iHealth->ApplyDamage(druid->hp * 0.7f * (100 + druid->armor) / 100);
        ASSERT_TRUE(battle.Until([&] { return druid->isDead; }, 1));
        // Only the bear is left to do this, so the druid's death must not have ended the battle as
        // his team's last.
        EXPECT_TRUE(battle.Until([&] { return foe->isDead; }, 10));
    }
}

TEST(SummonableSkills, ACharmedShooterHurtsItsFormerComradesAndSparesItsNewOnes)
{
    for (const Side side : {Side::ArenaPlayer, Side::ArenaOpponent}) {
        SummonableFight fight(side, 62001);
        fight.soldier->Hypnotize();
        // Aimed after the charm at his old friend; disabled next, so the one triggered shot is all
        // he does.
        fight.soldier->TargetableObject(&fight.ally->AsUnit().Object());
        fight.soldier->SetEnabled(false);
        fight.soldier->TriggerAttack1();
        fight.Seconds(0.5f);
        EXPECT_GT(fight.Lost(*fight.ally), 0);
        EXPECT_EQ(fight.FoeLost(), 0);
    }
}

TEST(SummonableSkills, AMarkLeavesAVictimThatDies)
{
    SummonableFight fight(Side::Campaign, 62001);
    const Unit& foe = fight.foe->AsUnit();
    ASSERT_TRUE(fight.Until([&] { return foe.isRope; }, 5));
    foe.iHealth->ApplyDamage(TestBattle::kDummyHp);
    fight.Steps(2);
    EXPECT_FALSE(foe.Object().GetComponentInChildren<VictimMark>());
}

TEST(SummonableSkills, TheVinesShowForAsLongAsTheyHold)
{
    SummonableFight fight(Side::Campaign, 62001);
    const Unit& foe = fight.foe->AsUnit();
    const auto shown = [&foe] { return static_cast<bool>(foe.Object().GetComponentInChildren<VictimMark>()); };
    ASSERT_TRUE(fight.Until([&] { return foe.isRope; }, 5));
    int heldSteps = 0;
    int shownSteps = 0;
    // Compares the mark with the hold step by step, before each step is run. The limit of six
    // seconds keeps a hold that never ends from hanging the test.
    for (; foe.isRope && heldSteps < 6 * 60; ++heldSteps) {
        shownSteps += shown() ? 1 : 0;
        fight.Steps();
    }
    EXPECT_NEAR(heldSteps / 60.0f, kVineHoldSeconds, 0.05f);
    EXPECT_EQ(shownSteps, heldSteps);
    fight.Steps(2);
    EXPECT_FALSE(shown());
}

TEST(SummonableSkills, AContactStoneBurstsOnTheFirstMonsterInItsWay)
{
    TestBattle battle;
    const auto monster = battle.DummyMonster({1, 0});
    const auto source = Read<TemplateRef>(Content::Adopt(
        R"({ "name": "stone", "Collider": { "size": 0.1, "isTrigger": true }, "Bullet_62001": { "boxCollider": ".", "damage": 9 } })"));
    const auto stone = PoolManager::instance()->Reuse<BulletBase>(source, battle.At({0, 0.2f}));
    // Thrown towards x 3 with the monster standing at 1, so the stone must burst on the way and
    // not at its goal.
    stone->CurveLaunch(stone->Position(), battle.At({3, 0.2f}), 1, 0.1f, {});
    battle.Seconds(0.5f);
    EXPECT_EQ(battle.Lost(*monster), 9);
    EXPECT_FALSE(stone->Object().IsActive());
}

} // namespace
} // namespace qv
