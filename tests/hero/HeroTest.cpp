/*
 * Plays short battles on a HeroField and checks how heroes walk, strike, cast, regenerate, are
 * held, die and are succeeded, and then what castle support and bag items do to the dummies. Each
 * test builds its own field and moves time on with Steps, Seconds or Until. Since the hero starts
 * with an attack wait of kNever, tests that want basic attacks lower `atkSpeed` first, and the
 * others can put a dummy's losses down to the skill or effect under test.
 */
#include "arena/PVPController.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "hero/HeroField.h"
#include "hero/SkillObject.h"
#include "hero/StatusMarks.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/SoldierBase.h"
#include "units/SoldierController.h"
#include "units/SpiderEgg.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Presses and releases the button at a point of the world. The view moves first, because
// WorldToScreen depends on it: for a point at x = 2 the camera goes to x = -2.
void Tap(HeroField& field, Vec2 point)
{
    // From the left, so that the view stays on the map even for its last castle.
    Camera::Main()->SetPosition({point.x - 4, 0, Camera::Main()->Position().z});
    field.Steps();
    // Two steps with the button held and two with it released make one complete tap.
    for (const bool held : {true, false}) {
        Input::FeedButton(held, Camera::Main()->WorldToScreen(point));
        field.Steps(2);
    }
}

// Takes an effect from the pool and places it where the unit stands now; it is not told which unit
// that was.
void Drop(const std::string& path, const Ref<Fighter>& on)
{
    PoolManager::instance()->ReuseObject(TemplateRef::Load("effects/" + path), on->AsUnit().Position());
}

TEST(Hero, WalksToATapPastAFoeAndThenFightsAgain)
{
    HeroField field(90001);
    const auto foe = field.Foe(0.5f);
    // The foe stands 0.5 ahead and the goal 2 ahead, so the walk leads past it.
    const Vec2 spot = Vec2(field.hero->Position()) + Vec2(2, 0.2f);
    Tap(field, spot);
    // Attacks are enabled only after the tap, so the hero already has its order when it could
    // first strike.
    field.hero->atkSpeed = 0.1f;
    ASSERT_TRUE(field.Until([&] { return !field.hero->isMouseTarget; }, 4));
    EXPECT_LT(Distance(field.hero->Position(), spot), 0.05f);
    EXPECT_EQ(field.Lost(foe), 0);
    // With the walk over, the same foe must be struck; this shows that the tap suspended fighting
    // only for the way.
    EXPECT_TRUE(field.Until([&] { return field.Lost(foe) > 0; }, 4));
    EXPECT_TRUE(field.hero->isFacing);
}

TEST(Hero, ItsStatisticsGiveItsAttacksASecond)
{
    HeroField field(90001);
    const auto foe = field.Foe(0.4f);
    field.hero->atkSpeed = field.ownAtkSpeed;
    std::vector<double> blows;
    float lost = 0;
    (void)field.Until(
        [&] {
            // A blow is noticed as a growth of the loss since the last look, and its time is
            // noted; the search ends at the third.
            if (field.Lost(foe) > lost)
                blows.push_back(Time::Now());
            lost = field.Lost(foe);
            return blows.size() == 3;
        },
        8);
    ASSERT_EQ(blows.size(), 3);
    // Between two blows it plays a clip and then waits for its next turn.
    const float clip = std::max(field.hero->animator->StateLength("atk1"), field.hero->animator->StateLength("atk2"));
    // The table's `atkSpeed` counts attacks a second, so its inverse is the wait: 0.5 there would
    // give 2 s. The longer of the two clips is allowed for, since either may have been played, and
    // 0.1 s is left for the steps.
    EXPECT_LT(blows[2] - blows[1], clip + 1 / field.hero->datable->atkSpeed + 0.1f);
}

TEST(Hero, EachStrikesTheCastleAndABroadFoeAtItsFullPace)
{
    for (int id = kFirstHeroId; id < kFirstHeroId + kHeroCount; ++id) {
        SCOPED_TRACE(id);
        HeroField field(id);
        field.hero->atkSpeed = 0.5f;
        // Reckoned from the weakest blow: with an `atkMin` of 100 the bar is 500, which five blows
        // reach whatever they roll.
        const auto fiveBlows = static_cast<float>(5 * field.hero->atkMin);
        const auto foe = field.Foe(2.9f);
        // Replaces the dummy's narrow box of 0.2 by 0.5 with one of 0.9 by 1.
        foe->boxCollider->SetBox({0, 0.5f}, {0.9f, 1});
        EXPECT_TRUE(field.Until([&] { return field.Lost(foe) >= fiveBlows; }, 8));

        field.hero->SetPosition(field.Director().campBPos - Vec3(1.6f, 0.3f, 0));
        // A dummy has kDummyHp at most, so this kills it and leaves the castle as the target.
        foe->AsUnit().iHealth->ApplyDamage(field.kDummyHp);
        EXPECT_TRUE(field.Until([&] { return GameStatic::HpCampB - GameStatic::CurrentHpCampB >= fiveBlows; }, 9));
    }
}

TEST(Hero, EachHurtsAnEgg)
{
    for (int id = kFirstHeroId; id < kFirstHeroId + kHeroCount; ++id) {
        SCOPED_TRACE(id);
        HeroField field(id);
        // The constructor left the wait at kNever. TakeOwnValues follows the change, as it does in
        // SpawnHero.
        field.hero->atkSpeed = field.ownAtkSpeed;
        field.hero->TakeOwnValues();
        const auto egg = field.Enemy<SpiderEgg>(TemplateRef::Load("npc/monster/egg"), {1, 0});
        EXPECT_TRUE(field.Until([&] { return egg->currentHp < egg->hp; }, 5));
    }
}

TEST(Hero, ATapOnTheCastleSendsItThereAndOneOnTheSkyIsRefused)
{
    HeroField field(90001);
    field.hero->atkSpeed = 0.1f;
    // A point straight above the hero, off the ground, must not become a goal.
    Tap(field, {field.hero->Position().x, 1});
    EXPECT_FALSE(field.hero->isMouseTarget);
    Tap(field, Vec2(field.Director()._campB->Position()) - Vec2(0.5f, 0));
    EXPECT_TRUE(field.Until([] { return GameStatic::CurrentHpCampB < GameStatic::HpCampB; }, 12));
}

TEST(Hero, OnItsWayToTheCastleItStopsForAFoeThatCrossesIt)
{
    HeroField field(90001);
    // Four behind the hero's start, the foe is out of the way until the test moves it.
    const auto foe = field.Foe(-4);
    field.hero->SetPosition(field.Director()._campB->Position() - Vec3(2.5f, 0.3f, 0));
    field.hero->atkSpeed = 0.1f;
    // The hero must already be on its way to the castle; otherwise the foe would not interrupt
    // anything.
    ASSERT_TRUE(field.Until([&] { return field.hero->currentState == PlayerController::State::Chasing; }, 1));

    const Vec3 place = field.hero->Position();
    foe->AsUnit().SetPosition(place + Vec3(0.2f, 0, 0));
    ASSERT_TRUE(field.Until([&] { return field.Lost(foe) > 0; }, 3));
    // The foe appears 0.2 ahead, so a hero that stops for it has moved less than 0.1 by the first
    // blow.
    EXPECT_LT(Distance(field.hero->Position(), place), 0.1f);
}

TEST(Hero, InTheArenaItSparesAHypnotisedComrade)
{
    HeroField field(90001, Battle::ArenaOwn);
    const auto comrade = field.Ally(0.4f);
    comrade->AsUnit().Hypnotize();
    field.hero->atkSpeed = 0.1f;
    // At a wait of 0.1 s, three seconds leave room for many blows, so a loss of 0 means that the
    // comrade was not chosen.
    field.Seconds(3);
    EXPECT_EQ(field.Lost(comrade), 0);
}

TEST(Hero, TheRangersStepBackEndsAtTheEdgeOfTheArena)
{
    HeroField field(90002, Battle::ArenaOwn);
    // A point far to the left is brought back to the nearest walkable one, which gives the left
    // edge whatever the arena's width.
    const Vec2 edge = NavArea::ClosestValidPoint({-100, field.hero->Position().y});
    field.hero->SetPosition(WithDepth(edge));
    // Called directly, so neither countdown nor target matters; the position is checked without a
    // step in between.
    field.hero->iAttack->Skill4();
    EXPECT_LT(Distance(field.hero->Position(), edge), 0.2f);
}

TEST(Hero, AQueuedSkillWaitsForAFoeAndCanBeWithdrawn)
{
    HeroField field(90001);
    field.Request(1);
    field.Seconds(2);
    // The event without a pick withdraws the request that has waited two seconds for a foe. The
    // foe comes only afterwards, so a request still queued would show as a loss or as a cooldown.
    EventManager::TriggerEvent(EventID::Player::SKILL);
    const auto foe = field.Foe(2);
    field.Seconds(3);
    EXPECT_EQ(field.cooldown, 0);
    EXPECT_EQ(field.Lost(foe), 0);

    field.Request(1);
    field.Steps(2);
    // Skill 1 has index 0. The cooldown is reported when the cast begins, not when the button is
    // pressed.
    EXPECT_EQ(field.cooldown, field.hero->skillable[0]->cooldown);
    // Request sets `cooldown` back to 0, so the figure of skill 1 cannot be mistaken for that of
    // skill 3.
    field.Request(3);
    EXPECT_EQ(field.cooldown, 0) << "a request during a cast waits for its end";
    EXPECT_TRUE(field.Until([&] { return field.cooldown == field.hero->skillable[2]->cooldown; }, 3));
}

TEST(Hero, RegeneratesOnlyAfterFiveSecondsOfPeace)
{
    // A splash that names its attacker hurts the hero like a plain one, also after the arena has changed its side.
    for (const Battle battle : {Battle::Campaign, Battle::ArenaOpponent}) {
        HeroField field(90001, battle);
        field.hero->hp = field.hero->currentHp = 950;
        field.hero->armor = 100;
        // At an armour of 100 half of the 400 gets through, which leaves 950 - 200 = 750.
        field.hero->iHealth->ApplyDamageToNeighbourOject(61001, 400, 0.1f);
        field.Seconds(4.9f);
        EXPECT_EQ(field.hero->currentHp, 950 - 200);
        // At 7.1 s after the blow exactly one portion has come: 750 + 95 = 845. At 4.9 s there was
        // none.
        field.Seconds(2.2f);
        EXPECT_EQ(field.hero->currentHp, 950 - 200 + 95) << "a tenth of its hit points";

        // A fraction short of its maximum it still asks for a tenth, and stops at the maximum.
        field.hero->currentHp = 950 - 0.3f;
        // From 949.7 a whole portion would lead to 1044.7; the result must be cut to 950.
        field.Seconds(2);
        EXPECT_EQ(field.hero->currentHp, 950);
    }
}

TEST(Hero, TheKnightAnswersBlowsAndIsHeldByAStunAndALock)
{
    HeroField field(90001);
    const auto foe = field.Foe(0.4f);
    // The hero's own attacks are still off, so what the foe loses can only be the answer to its
    // blows.
    field.Request(2);
    field.Seconds(1);
    foe->atkSpeed = 0.1f;
    ASSERT_TRUE(field.Until([&] { return field.Lost(foe) > 0; }, 3));
    // An answer is worth 0.7 of the hero's attack: 70 for an attack of 100.
    EXPECT_NEAR(field.Lost(foe), 0.7f * static_cast<float>(field.hero->atk), 0.01f);

    // The foe stops striking and gets a second to finish, so that no further answer adds to the
    // loss noted below.
    foe->atkSpeed = field.kNever;
    field.Seconds(1);
    field.hero->atkSpeed = 0.1f;
    field.hero->TakeOwnValues();
    const float lost = field.Lost(foe);
    field.hero->Stun(1);
    field.Seconds(0.9f);
    // The stun lasts from 0 to 1 s and the lock from 0.9 to 1.9 s. The check at 1 s falls where
    // the stun ends, and the lock alone must still hold the hero.
    field.hero->Lock(1);
    field.Seconds(0.1f);
    EXPECT_EQ(field.Lost(foe), lost);
    EXPECT_TRUE(field.Until([&] { return field.Lost(foe) > lost; }, 2));
}

TEST(Hero, InTheArenaTheEndOfASilenceOrLockLeavesItsCountdownsRunning)
{
    HeroField field(90001, Battle::ArenaOwn);
    field.Foe(0.4f);
    field.Request(2);
    // Waits for the cast, which sets the countdown to 22. From above 20, two more seconds leave it
    // above 18; a countdown cleared when the silence or lock ends would fail.
    ASSERT_TRUE(field.Until([&] { return field.hero->coutdownSkill[1] > 20; }, 2));
    field.hero->Silent(1);
    field.hero->Lock(1);
    field.Seconds(2);
    EXPECT_GT(field.hero->coutdownSkill[1], 18) << "the knight's skill 2 cools down for 22 s";
}

TEST(Hero, InTheArenaItCastsByItselfAndItsDeathTakesItsSummonsAlong)
{
    HeroField field(90004, Battle::ArenaOpponent);
    field.Foe(0.4f);
    // All countdowns at 0 let the hero cast unasked; Request is not needed here.
    field.hero->coutdownSkill.fill(0);
    ASSERT_TRUE(field.Until([&] { return field.hero->summoners.size() == 2; }, 3));
    field.Steps();
    field.hero->iHealth->ApplyDamage(field.kDummyHp);
    // The list must be empty right after the death, before another step, so the summons may not
    // linger in it. The controller gets one step to declare the end.
    EXPECT_TRUE(field.Director().listPVPEnemy.empty());
    field.Steps();
    EXPECT_TRUE(field.Director()._pvpController->isEnd);
    // The team's health is compared with a tolerance of 1 instead of exactly.
    EXPECT_NEAR(field.Director()._pvpController->healthCurrentEnemy, 0, 1);
}

TEST(Hero, TheDeadLeaveInEveryFormAndAurasFollowTheirSuccessors)
{
    // For each hero, the skill that is in effect when it dies and the skill its successor casts to
    // raise an aura; the two may be the same.
    const struct {
        int id;
        int formSkill;
        int auraSkill;
    } heroes[] = {{90001, 4, 4}, {90002, 2, 2}, {90004, 4, 3}, {90007, 4, 3}};
    for (const auto& [id, formSkill, auraSkill] : heroes) {
        SCOPED_TRACE(id);
        HeroField field(id);
        field.Request(formSkill);
        field.Seconds(2);
        // SpawnHero overwrites `field.hero`, so the fallen one is kept here for the check below.
        const Ref<PlayerController> fallen = field.hero;
        // The stun would outlast the death, so the hero dies while still held.
        fallen->Stun(5);
        fallen->iHealth->ApplyDamage(field.kDummyHp);
        field.SpawnHero(id);
        field.Request(auraSkill);
        field.Seconds(1.1f);
        EXPECT_FALSE(fallen->IsLive());
        const auto auras = World::Current().FindAll<StatusMark>();
        // Without a mark the loop below would pass without checking anything.
        ASSERT_FALSE(auras.empty());
        // Each mark must hang on the new hero; one still attached to the fallen fails here.
        for (const auto& aura : auras)
            EXPECT_EQ(aura->Object().Parent().Get(), &field.hero->Object());
    }
}

TEST(Hero, TheSawBouncesEightTimesAndEffectsOnHerStillEnd)
{
    HeroField field(90006);
    const auto first = field.Foe(0.4f);
    const auto second = field.Foe(0.85f);
    // Noted before Wrath, so that the later comparison shows whether the raise was taken back.
    const int atkMax = field.hero->atkMax;
    field.hero->Wrath();
    field.hero->Rope(1, 10, field.Director().effectSnare, {});
    field.Request(3);
    // While the saw flies, the hero does not count as live; her return is the end of the skill.
    ASSERT_TRUE(field.Until([&] { return !field.hero->IsLive(); }, 2));
    const float hp = field.hero->currentHp;
    ASSERT_TRUE(field.Until([&] { return field.hero->IsLive(); }, 2));
    EXPECT_EQ(field.hero->currentHp, hp);
    // Eight hits at 1.2 times the attack, however they are shared out: an attack of 100 gives 960
    // for both foes together.
    EXPECT_NEAR(field.Lost(first) + field.Lost(second), 8 * 1.2f * static_cast<float>(field.hero->atk), 0.1f);

    // The effects began before the saw, and must end although she was not live for part of their
    // time.
    field.Seconds(8);
    EXPECT_FALSE(field.hero->isRope);
    EXPECT_EQ(field.hero->atkMax, atkMax);
    EXPECT_TRUE(World::Current().FindAll<StatusMark>().empty());

    field.Request(3);
    ASSERT_TRUE(field.Until([&] { return !field.hero->IsLive(); }, 2));
    for (const auto& foe : {first, second}) {
        // Each foe leaves the camp's list before it is destroyed, so no entry is left that refers
        // to a destroyed object. With both targets gone in mid-flight, the hero must still come
        // back.
        std::erase(field.Director().listCampB, Ref(&foe->AsUnit().Object()));
        foe->AsUnit().Object().Destroy();
    }
    EXPECT_TRUE(field.Until([&] { return field.hero->IsLive(); }, 2));
}

TEST(Hero, MeteorsCastBeyondTheEdgeOfTheArenaLandOnItsGround)
{
    HeroField field(90005, Battle::ArenaOwn);
    // The nearest walkable point to one far on the right is the right edge; the hero is then put 1
    // beyond it.
    const Vec2 edge = NavArea::ClosestValidPoint({100, field.hero->Position().y});
    // Nothing ahead of it can be walked on.
    field.hero->SetPosition(WithDepth(edge + Vec2(1, 0)));
    field.hero->iAttack->Skill4();
    field.Seconds(1);
    // Three golems are required first, since an empty list would let the loop pass.
    ASSERT_EQ(field.hero->summoners.size(), 3U);
    for (const Ref<SceneObject>& golem : field.hero->summoners)
        EXPECT_TRUE(NavArea::PointIsValid(golem->Position()));
}

TEST(Hero, MeteorsThatOutliveTheirCasterStillLandButBringNobody)
{
    HeroField field(90005);
    const auto foe = field.Foe(1);
    field.Request(4);
    const auto meteorFalls = [] {
        const auto objects = World::Current().FindAll<SkillObject>();
        // The search can also return inactive objects, so only an active one counts as a falling
        // meteor.
        return std::ranges::any_of(objects, [](const auto& object) { return object->Object().IsActive(); });
    };
    ASSERT_TRUE(field.Until(meteorFalls, 3));
    // The caster goes while a meteor is in the air. The foe must still be hurt, but no golem may
    // join the player's camp.
    field.hero->Object().Destroy();
    field.Seconds(1);
    EXPECT_GT(field.Lost(foe), 0);
    EXPECT_TRUE(std::ranges::none_of(field.Director().listCampA, [](const Ref<SceneObject>& unit) {
        // An entry may refer to nothing, as its unit can be destroyed, so it is tested before its
        // component is asked for.
        const auto soldier = unit ? unit->GetComponent<SoldierController>() : nullptr;
        return soldier && soldier->selfID == EnumID::SoldierID::ID_61016;
    }));
}

TEST(Hero, TheSawBouncesOffTheCastleUnharmed)
{
    HeroField field(90006);
    const Vec3 castle = field.Director()._campB->Position();
    const auto foe = field.Foe(0);
    // The foe stands 0.3 before the castle and the hero 1.2 before it, so the saw meets the foe
    // with the castle close behind.
    foe->AsUnit().SetPosition(castle - Vec3(0.3f, 0, 0));
    field.hero->SetPosition(castle - Vec3(1.2f, 0, 0));
    field.Request(3);
    ASSERT_TRUE(field.Until([&] { return !field.hero->IsLive(); }, 2));
    ASSERT_TRUE(field.Until([&] { return field.hero->IsLive(); }, 4));
    EXPECT_GT(field.Lost(foe), 0);
    EXPECT_EQ(GameStatic::CurrentHpCampB, GameStatic::HpCampB);
}

TEST(Hero, TheDragonBreathesOnlyOnWhatIsBeforeIt)
{
    HeroField field(90007);
    const auto before = field.Foe(0.5f);
    const auto farBefore = field.Foe(2.4f);
    const auto behind = field.Foe(-1);
    field.Request(4);
    field.Seconds(1.5f);
    field.hero->atkSpeed = 0.5f;
    ASSERT_TRUE(field.Until([&] { return field.Lost(before) > 0; }, 2));
    // Checked at the first loss of the nearer foe: the farther one must have taken exactly one
    // blow of `atkMax` by then.
    EXPECT_EQ(field.Lost(farBefore), field.hero->atkMax);
    EXPECT_EQ(field.Lost(behind), 0);
}

TEST(CastleSupport, EachActsOnItsOwnSideOfTheFightAndEnds)
{
    HeroField field(90001);
    // With the hero inactive, every loss below comes from the support effects.
    field.hero->Object().SetActive(false);
    for (SkillPrefs& skill : GameStatic::SkillPrefs)
        skill.level = 1;
    const auto first = field.Foe(1);
    const auto second = field.Foe(1.1f);
    const auto ally = field.Ally(0.9f);
    const auto charmed = field.Ally(-2.5f);
    // The charmed soldier now fights for the enemy, yet the fire dropped on it must not hurt it.
    charmed->AsUnit().Hypnotize();

    Drop("support/fire", first);
    Drop("support/fire", charmed);
    field.Seconds(0.9f);
    EXPECT_EQ(field.Lost(first), 0);
    field.Seconds(1.5f);
    // The two foes lose 247 together, not each: two drops of fire account for a single hit.
    EXPECT_EQ(field.Lost(first) + field.Lost(second), 247);
    EXPECT_EQ(field.Lost(charmed), 0) << "a soldier under the enemy's spell is spared";

    ally->currentHp -= 1000;
    Drop("support/heal", ally);
    Drop("support/mist", ally);
    field.Seconds(4.9f);
    // Ten portions of 68 within 4.9 s give back 680 of the 1000, so 320 is still lost.
    EXPECT_EQ(field.Lost(ally), 1000 - 10 * 68);
    EXPECT_EQ(ally->armor, 51);
    EXPECT_EQ(first->armor, 0);

    // At 191 a shot, 200 hit points fall to 9 and then run out, so the tower's count rises by one.
    // The other foe must lose more than 40 * 191 = 7640 in the same 15 s.
    first->currentHp = 200;
    const int kills = GameStatic::TrackingEnemiesDestroyedByTower;
    Drop("support/tower", ally);
    field.Seconds(15);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedByTower, kills + 1);
    EXPECT_GT(field.Lost(second), 40 * 191);
    // The mist's 51 points of armour must be gone again, and so must the tower.
    EXPECT_EQ(ally->armor, 0);
    EXPECT_FALSE(World::Current().FindNamed("tower"));
}

TEST(CastleSupport, TheFireRainSparesAMonsterCharmedOntoThePlayersSide)
{
    HeroField field(90001);
    field.hero->Object().SetActive(false);
    GameStatic::SkillPrefs.at(0).level = 1;
    const auto charmed = field.Foe(1);
    const auto beside = field.Foe(1.05f);
    // The charm turns the foe to the player's side, so the fire dropped on it must hit only its
    // neighbour 0.05 away.
    charmed->AsUnit().Hypnotize();
    Drop("support/fire", charmed);
    field.Seconds(2.4f);
    EXPECT_EQ(field.Lost(charmed), 0);
    EXPECT_EQ(field.Lost(beside), 247);
}

TEST(BagItems, EachAffectsOneSideInsideItsBox)
{
    struct Item {
        std::string name;
        Status status;
        bool onFoes;
    };
    HeroField field(90001);
    field.hero->Object().SetActive(false);
    // The ally comes first and the foe second, so that a bool can serve as the index: `onFoes`
    // true picks element 1, the foe.
    const std::array inside{field.Ally(0), field.Foe(0.9f)};
    const std::array outside{field.Ally(-1.7f), field.Foe(1.7f)};

    Drop("items/thunder", inside[0]);
    field.Seconds(7);
    EXPECT_EQ(field.Lost(inside[1]), 6 * 150) << "six strikes, as the shop says";
    // One sum covers the ally inside the box and the foe outside it; losses cannot be negative, so
    // both are 0.
    EXPECT_EQ(field.Lost(inside[0]) + field.Lost(outside[1]), 0);

    for (const Item& item : {Item{"poison", Status::Poison, true}, Item{"speed", Status::SpeedUp, false},
                             Item{"freeze", Status::Freeze, true}, Item{"wrath", Status::Wrath, false}}) {
        SCOPED_TRACE(item.name);
        Drop("items/" + item.name, inside[0]);
        // For poison this reads inside[1], inside[0] and outside[1]: the foe inside is affected,
        // the ally inside and the foe outside are not.
        EXPECT_TRUE(inside.at(item.onFoes)->effects.IsRunning(item.status));
        EXPECT_FALSE(inside.at(!item.onFoes)->effects.IsRunning(item.status));
        EXPECT_FALSE(outside.at(item.onFoes)->effects.IsRunning(item.status));
    }
    field.Seconds(12);
    EXPECT_TRUE(World::Current().FindAll<PoolObject>().empty());
}

} // namespace
} // namespace qv
