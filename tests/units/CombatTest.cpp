/*
 * Stages battles with TestBattle and checks the rules of combat: damage and armour, credit and
 * gold for kills, targets, pooled second lives, eggs, heaps, charms and the arena's verdict. A
 * test spawns units, starts a blow, effect or death by direct call, lets time pass with Steps,
 * Seconds or Until, and then reads the units, the director's lists or the static counters of
 * GameStatic. Because those counters and the pools are shared, a case that repeats within one
 * battle measures a difference, or parks its units before the next round. Limits of time are set
 * just before and just after an effect's end, so changing a duration in the game moves them.
 */
#include "arena/PVPController.h"
#include "attacks/SoldierAttackBase.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "engine/render/ArtFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/StatusMarks.h"
#include "missions/MissionKind.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"
#include "units/BossController.h"
#include "units/BulletBase.h"
#include "units/FloatingTexts.h"
#include "units/Heaps.h"
#include "units/SpiderEgg.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

// Googletest makes a new object of this class for each TEST_F, so each of those tests has a battle
// of its own. Tests that need another stage, or several battles in a row, use TEST and construct a
// TestBattle themselves.
class Combat : public testing::Test, public TestBattle {};

// Asks for exactly one entry, so a unit listed twice fails just as a missing one does.
bool IsOn(const GameManager::Side& side, const Component& unit)
{
    return std::ranges::count(side, Ref(&unit.Object())) == 1;
}

// Passes the parent to the director's pool spawn. That tie is what lets a summon take its parent's
// side when it is born under a charm and change back together with it.
Ref<SoldierController> SummonOf(SoldierController& parent)
{
    const auto source = TemplateRef::Load("npc/soldier/50001");
    return TestBattle::Director()
        .PoolSpawnSoldier(source, TestBattle::At({}), 0, parent)
        ->GetComponent<SoldierController>();
}

/// Soldiers of both arena teams that stand where they are, so that only the test's deaths decide the match.
std::vector<Ref<SoldierController>> StillTeams(TestBattle& battle, std::initializer_list<bool> teams)
{
    // Places the units one apart from -3 on, in the order of `teams`, and returns them in that
    // order, so front() and back() in the tests mean the first and last flag.
    std::vector<Ref<SoldierController>> units;
    float place = -3;
    for (const bool isEnemy : teams)
        units.push_back(battle.ArenaSoldier(50001, isEnemy, {place++, 0}));
    battle.Steps();
    // The lock has to outlast the test. The longest user lets a little over 20 seconds pass after
    // this, so 30 leaves a margin; a unit that came free sooner could fight and decide the match
    // itself.
    for (const auto& unit : units)
        unit->Lock(30);
    return units;
}

// Reads the verdict from the referee's child object "Loss". While it is inactive it cannot tell a
// win from a match that still runs, so the callers check isEnd first.
bool IsLost(const PVPController& referee)
{
    return referee.Object().Find("Loss")->IsActive();
}

TEST_F(Combat, ArmourReducesHitsAndSplashReachesOnlyNearbyFriendsOfTheVictimOrACastleAlone)
{
    const auto victim = DummyMonster();
    // The losses fit 50 * 100 / (100 + armor): 100 gives 25 and 300 gives 12.5. Negative armour
    // adds no damage, and at -100 that formula would divide by zero, so the case also guards that
    // limit.
    for (const auto& [armor, loss] : {std::pair{0, 50.0f}, {100, 25.0f}, {300, 12.5f}, {-100, 50.0f}}) {
        // Back to full health, so that Lost shows this round's hit alone.
        victim->currentHp = victim->hp;
        victim->armor = armor;
        // Armour written straight into the field has to be taken over as the unit's own value, the
        // one that effects start from and return to.
        victim->TakeOwnValues();
        victim->iHealth->ApplyDamage(50);
        EXPECT_EQ(Lost(*victim), loss) << armor;
    }

    const auto near = DummyMonster({0.4f, 0});
    const auto far = DummyMonster({0.9f, 0});
    const auto soldier = DummySoldier({0.1f, 0});
    // The victim still lacks the 50 of the last armour case, so 10 more make 60. The neighbour at
    // 0.4 is hit although the radius is 0.3, so the reach is not simply the distance between
    // positions; the one at 0.9 is out of it. The soldier stands nearest at 0.1 and is spared for
    // being on the other side.
    victim->iHealth->ApplyDamageToNeighbourOject(10, 0.3f);
    EXPECT_EQ(Lost(*victim), 60);
    EXPECT_EQ(Lost(*near), 10);
    EXPECT_EQ(Lost(*far) + Lost(*soldier), 0);

    const float castleA = GameStatic::CurrentHpCampA();
    const float castleB = GameStatic::CurrentHpCampB;
    for (const Unit* castle :
         {Director()._campA->GetComponent<Unit>().Get(), Director()._campB->GetComponent<Unit>().Get()}) {
        // Each castle takes two splashes of 10, one without and one with an attacker's identifier,
        // which makes the 20 expected below.
        castle->iHealth->ApplyDamageToNeighbourOject(10, 3);
        castle->iHealth->ApplyDamageToNeighbourOject(61001, 10, 3);
    }
    EXPECT_EQ(GameStatic::CurrentHpCampA(), castleA - 20);
    EXPECT_EQ(GameStatic::CurrentHpCampB, castleB - 20);
    // Still 60 + 10 + 0 + 0: a radius of 3 around a castle has hurt no unit.
    EXPECT_EQ(Lost(*victim) + Lost(*near) + Lost(*far) + Lost(*soldier), 70);
}

TEST_F(Combat, AKillByAnyOfTheFifteenSummonableSoldiersCountsForTheSoldiersAlone)
{
    // Kills a new monster with a single hit and returns by how much the soldiers' counter grew, so
    // kills of earlier rounds do not matter. The splash variant has to kill its own victim too, as
    // it is called on the monster itself.
    const auto bySoldier = [](int id, bool splash) {
        const int before = GameStatic::TrackingEnemiesDestroyedBySoldier;
        const auto monster = Monster(11001);
        if (splash)
            monster->iHealth->ApplyDamageToNeighbourOject(id, monster->hp, 0.1f);
        else
            monster->iHealth->ApplyDamage(id, monster->hp);
        EXPECT_TRUE(monster->isDead) << id;
        return GameStatic::TrackingEnemiesDestroyedBySoldier - before;
    };
    // Builds 61001 to 61005, 62001 to 62005 and 63001 to 63005, each tried with a direct hit and
    // with a splash, since both paths carry the identifier separately.
    for (const int line : {61, 62, 63}) {
        for (int rank = 1; rank <= 5; ++rank) {
            const int id = line * 1000 + rank;
            EXPECT_EQ(bySoldier(id, false), 1) << id;
            EXPECT_EQ(bySoldier(id, true), 1) << id;
        }
    }
    // The castle's squad and the summons count for nobody; the bear strikes under the Druid's name.
    for (const int id : {50001, 51001, 53008, 61016, 61020, 62006, 62007, 62008})
        EXPECT_EQ(bySoldier(id, false), 0) << id;
}

TEST_F(Combat, AKillByASoldiersShotVinesOrBearCountsForTheSoldiers)
{
    // The Prophet's seeds of light, Ice's shards and the Warlock's fireballs fly on their own; the Tree Warrior's vines
    // squeeze on their own; the bear is the Druid in another shape.
    const std::pair<int, void (IAttack::*)()> moves[] = {{62004, &IAttack::Attack2},
                                                         {63002, &IAttack::Attack2},
                                                         {63004, &IAttack::Attack2},
                                                         {62001, &IAttack::Skill1},
                                                         {62007, &IAttack::Attack1}};
    for (const auto& [id, move] : moves) {
        SCOPED_TRACE(id);
        const auto soldier = Soldier(id);
        const auto monster = Monster(11001, {1.5f, 0});
        // The soldier has to find the monster by itself first: the move below is called directly,
        // without the soldier's own choice of when to strike, and it needs a foe to go for.
        ASSERT_TRUE(Until([&] { return soldier->Foe() == Ref<Unit>(monster); }, 5));
        // With 1 health left the first hit that lands kills, whatever the move's damage.
        monster->currentHp = 1;
        const int before = GameStatic::TrackingEnemiesDestroyedBySoldier;
        (*soldier->GetComponent<SoldierAttackBase>().*move)();
        ASSERT_TRUE(Until([&] { return monster->isDead; }, 5));
        // Exactly one more: a move with several projectiles or repeated squeezes must not count
        // the same death again.
        EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedBySoldier, before + 1);
        // Removes the soldier and gives what is still in flight time to end, so that nothing from
        // this round can kill the next monster.
        soldier->Dead();
        Seconds(3);
    }
}

TEST_F(Combat, AKillPaysOnceAndIsCreditedByTheAttackersIdentifier)
{
    const int gold = GameStatic::CurrentGold();
    int reward = 0;
    // Of these seven, 7003 counts for the towers, 61001, 63001 and 63002 for the soldiers and
    // 90007 for the hero. 62007 and 51001 raise the total alone, so the three shares add up to 5
    // of 7.
    for (const int id : {7003, 61001, 63001, 63002, 62007, 90007, 51001}) {
        const auto monster = Monster(11001);
        reward += monster->killReward;
        // Three deaths are asked for: a lethal hit, the same hit on the dead monster and a direct
        // call of Dead. Reward and counters may move for the first alone.
        monster->iHealth->ApplyDamage(id, monster->hp);
        monster->iHealth->ApplyDamage(id, monster->hp);
        monster->Dead();
    }
    EXPECT_EQ(GameStatic::CurrentGold(), gold + reward);
    // Compared with plain totals and not with a difference, so the counters have to stand at zero
    // when a test's battle begins.
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyed, 7);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedByTower, 1);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedBySoldier, 3);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyedByHero, 1);

    // Under this mission a death pays nothing, so the gold stays at the sum reached above.
    Director().LockMission(MissionKind::kNoKillGold);
    Monster(11001)->Dead();
    EXPECT_EQ(GameStatic::CurrentGold(), gold + reward);

    const auto soldier = Soldier(61001);
    int deaths = 0;
    int announced = 0;
    const auto witness = DummyMonster();
    // A death is announced in two ways, by the unit's own OnKilled and by a global event under the
    // soldier's identifier. The witness owns both listeners, and a second call of Dead must reach
    // neither.
    soldier->OnKilled.Add(*witness, [&deaths] { ++deaths; });
    EventManager::RegisterListener(EnumID::SoldierID::ID_61001, *witness,
                                   [&announced](const EventParam&) { ++announced; });
    soldier->Dead();
    soldier->Dead();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(Combat, AUnitsDeathTellsOnlyThoseThatAimedAtItInThatLife)
{
    // A pooled copy that died, or was put back alive, and lives again: an attacker of its last life has a new target
    // by now, which its next death leaves alone.
    for (const bool diedBefore : {true, false}) {
        const auto monster = Monster(11001, {1, 0});
        const auto soldier = Soldier(61001, {-1, 0});
        // Aiming also makes the soldier listen for this monster's death, which is the tie that the
        // next life must not inherit.
        soldier->TargetableObject(&monster->Object());
        // In the first round the death itself clears the soldier's target. In the second the
        // monster goes back to the pool alive, so the listener has had no death to end it.
        if (diedBefore) {
            monster->Dead();
            EXPECT_FALSE(soldier->target);
        }
        // Goes through the pool's cycle by hand: off, on, then the reuse call that starts a new
        // life. This way it is certain that the same object lives again.
        monster->Object().SetActive(false);
        monster->Object().SetActive(true);
        monster->OnObjectReuse();
        const auto other = DummyMonster({2, 0});
        soldier->TargetableObject(&other->Object());
        // Were the old listener still there, this death would clear the soldier's target although
        // it now aims at the other monster.
        monster->Dead();
        EXPECT_EQ(soldier->target.Get(), &other->Object()) << "died before: " << diedBefore;
    }
}

TEST_F(Combat, AnAttackersNextLifeHearsNothingOfTheFoesOfItsLast)
{
    // A pooled attacker that aimed at a foe, died and lives again with a new target keeps it when that old foe dies.
    const auto relive = [](Component& attacker, auto& unit) {
        // Both arguments are the same unit, once as a component for its scene object and once in
        // its own type for Dead and OnObjectReuse. Here the listener's side dies and returns,
        // where the test above renewed the side listened to.
        unit.Dead();
        attacker.Object().SetActive(false);
        attacker.Object().SetActive(true);
        unit.OnObjectReuse();
    };
    {
        const auto monster = Monster(11001, {1, 0});
        const auto oldFoe = Soldier(61001, {-1, 0});
        monster->TargetableObject(&oldFoe->Object());
        relive(*monster, *monster);
        const auto newFoe = DummySoldier({-2, 0});
        monster->TargetableObject(&newFoe->Object());
        // The old foe dies in its first life, so it is the attacker's new life that must have cut
        // the tie.
        oldFoe->Dead();
        EXPECT_EQ(monster->target.Get(), &newFoe->Object());
    }
    {
        // The same for a soldier, whose targeting is called through its own class.
        const auto soldier = Soldier(61001, {-1, 0});
        const auto oldFoe = Monster(11001, {1, 0});
        soldier->TargetableObject(&oldFoe->Object());
        relive(*soldier, *soldier);
        const auto newFoe = DummyMonster({2, 0});
        soldier->TargetableObject(&newFoe->Object());
        oldFoe->Dead();
        EXPECT_EQ(soldier->target.Get(), &newFoe->Object());
    }
}

TEST(CombatStatistics, GrowWithTheStageTheStarModeAndTheRune)
{
    float monsterHp = 0;
    float soldierHp = 0;
    {
        // The base values are copied out as plain numbers, and this battle ends with the scope,
        // before the next one sets up the shared state anew.
        const TestBattle first;
        monsterHp = first.Monster(11003)->hp;
        soldierHp = first.Soldier(50001)->hp;
    }
    const TestBattle later(4, 3);
    // Set after the battle is constructed and before the units are spawned, as their health is
    // worked out when they appear.
    GameStatic::SeedPrefs = {SeedPrefs(2, 1, 5, 1, 0)};
    // Stage and star mode multiply: a monster of 100 would come to about 182.3. The tolerance
    // leaves room for rounding on the way.
    EXPECT_NEAR(later.Monster(11003)->hp, monsterHp * 1.2155f * 1.5f, 1.5f);
    // The soldier grows with the stage but not with the star mode, and the rune adds a flat 120
    // after the growth: 100 would give 241.55. Reading currentHp also shows that it starts with
    // all of it.
    EXPECT_NEAR(later.Soldier(50001)->currentHp, soldierHp * 1.2155f + 120, 1);
}

TEST(CombatStatistics, LateInTheCampaignAMonstersLeastBlowExceedsItsMostAndItsBlowsStayBetween)
{
    const TestBattle late(40);
    const auto monster = late.Monster(11001);
    // Without the inverted range the bounds below would prove nothing, so the test stops if the
    // figures no longer cross at this stage.
    ASSERT_GT(monster->atkMin, monster->atkMax);
    const auto dummy = late.DummySoldier({-0.4f, 0});
    monster->TargetableObject(&dummy->Object());
    constexpr int kBlows = 30;
    for (int blow = 0; blow < kBlows; ++blow)
        monster->iAttack->Attack1();
    // Each blow lies from atkMax + 1 to atkMin. With a most of 10 and a least of 12, thirty blows
    // would add up to between 330 and 360. Checking the sum avoids depending on single rolls.
    EXPECT_GE(TestBattle::Lost(*dummy), kBlows * (monster->atkMax + 1));
    EXPECT_LE(TestBattle::Lost(*dummy), kBlows * monster->atkMin);
}

TEST_F(Combat, ADuelEndsWithTheLoserParkedAndTheWinnerMarchingOn)
{
    // Counted before the spawns, so that the numbers below do not depend on what else the minimap
    // shows.
    const size_t icons = Director().minimapController->Entries().size();
    const auto soldier = Soldier(51004, {-2, 0.3f});
    const auto monster = Monster(11001, {2, -0.4f});
    Steps(2);
    EXPECT_EQ(Director().minimapController->Entries().size(), icons + 2);

    ASSERT_TRUE(Until([&] { return !monster->Object().IsActive(); }));
    EXPECT_GT(Lost(*soldier), 0);
    EXPECT_FALSE(IsOn(Director().listCampB, *monster));
    // The loser's entry has gone with it and the winner's is still there.
    EXPECT_EQ(Director().minimapController->Entries().size(), icons + 1);
    // With its foe gone the soldier has to go on by itself as far as the other castle and hit it.
    EXPECT_TRUE(Until([] { return GameStatic::CurrentHpCampB < GameStatic::HpCampB; }));
}

TEST_F(Combat, TheEndOfADeathClipParksTheSoldierOnlyForAHasPoolOf0)
{
    for (const int hasPool : {0, 1, 2}) {
        const auto soldier = Soldier(51001);
        soldier->Dead();
        // Called by hand in place of the clip's last frame, so the test does not depend on the
        // length of the animation.
        soldier->EventDeadComplete(hasPool);
        Steps();
        // A Ref turns false once its object is destroyed. For 1 and 2 that has happened after a
        // step, while 0 keeps the object, switched off and moved to RESET_POSITION for its next
        // use.
        ASSERT_EQ(static_cast<bool>(soldier), hasPool == 0) << hasPool;
        if (soldier) {
            EXPECT_FALSE(soldier->Object().IsActive());
            EXPECT_EQ(soldier->Position(), Unit::RESET_POSITION);
        }
    }
}

TEST_F(Combat, ABlowShowsTheBarForAMomentAndAWordOverAMonsterAndAHealItsAmount)
{
    const auto soldier = DummySoldier();
    // A small maximum makes the fill easy to read: two blows of 20 leave 60 of 100, or 0.6.
    soldier->hp = soldier->currentHp = 100;
    const Ref<SceneObject> bar = soldier->Object().Find("Bar");
    ASSERT_FALSE(bar->IsActiveSelf());
    soldier->iHealth->ApplyDamage(20);
    EXPECT_TRUE(bar->IsActiveSelf());
    Seconds(0.3f);
    soldier->iHealth->ApplyDamage(20);
    EXPECT_FLOAT_EQ(bar->Find("Canvas/Fill")->GetComponent<Image>()->fillAmount, 0.6f);
    // This is 0.55 seconds after the first blow but just 0.25 after the second, and the bar has to
    // be gone, so a later blow does not give it the full time again.
    Seconds(0.25f);
    EXPECT_FALSE(bar->IsActiveSelf());

    // Only 5 points are missing. Health stops at the maximum of 100, yet the text shows the 100
    // that were given and not the 5 gained.
    soldier->currentHp = 95;
    soldier->iHealth->AdditionHealth(100);
    EXPECT_EQ(soldier->currentHp, 100);
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const Ref<TextHP>& text : World::Current().FindAll<TextHP>())
            texts.push_back(text->Object().GetComponentInChildren<Text>()->GetText());
        return texts;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"+100"});
    Seconds(0.55f);
    EXPECT_TRUE(shown().empty());

    const auto monster = DummyMonster();
    monster->iHealth->ApplyDamage(5);
    // Kept in a Ref, because the word leaves the monster when it is done and could not be found
    // through it afterwards.
    const auto word = monster->Object().GetComponentInChildren<UIHitText>();
    ASSERT_TRUE(word);
    Seconds(0.55f);
    EXPECT_FALSE(word->Object().IsActive());
    EXPECT_FALSE(monster->Object().GetComponentInChildren<UIHitText>());
    // The word goes back for reuse, so its scale must be 1 again whatever happened to it while it
    // was shown.
    EXPECT_EQ(word->Object().LocalScale(), Vec2(1, 1));
}

/// The letters that a piece of the hit words spells: it draws a group of the file's glyphs, each named by its letter.
std::string Spelling(std::string_view piece)
{
    // Works in two hops: the piece holds one `use` that refers to a group, and that group holds
    // one `use` for each letter.
    const pugi::xml_node drawn = ArtFile::Load("effects/words").FindPiece(piece)->node;
    // Drops the leading "#" of a reference such as "#P". An empty or absent href makes substr
    // throw, which fails the test instead of spelling a wrong word.
    const auto target = [](pugi::xml_node use) { return std::string_view(use.attribute("href").value()).substr(1); };
    // Searches the whole document from its root, as the group need not lie inside the piece. When
    // no node has that id the result is a null node without children, and the spelling comes out
    // empty.
    const pugi::xml_node letters = drawn.root().find_node(
        [group = target(drawn.child("use"))](pugi::xml_node node) { return node.attribute("id").value() == group; });
    std::string spelt;
    // Joins the ids in the order of the document: uses of "#P", "#O" and "#W" spell "POW".
    for (const pugi::xml_node letter : letters.children("use"))
        spelt += target(letter);
    return spelt;
}

TEST_F(Combat, TheWordsOverHitsAreSoundsAndNoneOfThemClaimsAMissOrACriticalHit)
{
    const auto monster = DummyMonster();
    std::set<std::string> spelt;
    std::set<std::string> templates;
    // The words are drawn at random, so it takes many hits to see them all. Each costs 1 health,
    // which keeps the dummy alive to the end.
    for (int hit = 0; hit < 200; ++hit) {
        monster->iHealth->ApplyDamage(1);
        const auto word = monster->Object().GetComponentInChildren<UIHitText>();
        ASSERT_TRUE(word);
        templates.insert(word->Object().name);
        spelt.insert(Spelling(word->Object().GetComponentInChildren<SpriteRenderer>()->sprite.PieceName()));
        // Lets the word disappear, so that the next round finds its own word under the monster and
        // not this one.
        Seconds(0.55f);
    }
    EXPECT_FALSE(spelt.contains("MISS"));
    EXPECT_FALSE(spelt.contains("CRIT"));
    // An exact number: adding or removing a word in the art or the templates has to be followed
    // here.
    EXPECT_EQ(spelt.size(), 10U);
    // The two templates that said so still come up.
    EXPECT_TRUE(templates.contains("crit") && templates.contains("miss"));
}

TEST_F(Combat, HitFramesHealByTheirKindAndProbIndexSelectsTheMove)
{
    const auto foe = DummyMonster({0.4f, 0});
    const auto soldier = DummySoldier();
    soldier->TargetableObject(&foe->Object());
    // Fixes the damage roll at 25, so that heals and losses below are exact numbers.
    FixRoll(*soldier, 25);
    // Almost no health, so that no heal is cut off at the maximum.
    soldier->currentHp = 1;
    soldier->LifeSteal();
    soldier->RecoverHp();

    soldier->TriggerAttack1();
    EXPECT_EQ(soldier->currentHp, 13);
    soldier->EventAttack();
    // The two calls of EventAttack are the same but for this index, which picks another move for
    // the second. Together they raise health by 200, from 13 to 213.
    soldier->SetProbIndex(7);
    soldier->EventAttack();
    EXPECT_EQ(soldier->currentHp, 213);
    // As much as two blows of the fixed 25.
    EXPECT_EQ(Lost(*foe), 50);
}

TEST_F(Combat, AnAttackerStillHearsOfTheDeathOfAFoeItHasLeft)
{
    const auto left = DummySoldier({-0.5f, 0});
    const auto taken = DummySoldier({-0.6f, 0});
    const auto monster = DummyMonster();
    monster->TargetableObject(&left->Object());
    monster->TargetableObject(&taken->Object());
    monster->TargetableObject(&taken->Object());
    // The listener set when the monster aimed at the first soldier stays through the change of
    // target. Its death therefore clears the target although the monster now aims at the other
    // one. A new life of the attacker does cut this tie, as
    // AnAttackersNextLifeHearsNothingOfTheFoesOfItsLast shows.
    left->Dead();
    EXPECT_FALSE(monster->target);
}

TEST_F(Combat, AMonstersGenericHitFrameBreaksArmourOnlyOnItsSpecial)
{
    const auto soldier = DummySoldier({-0.4f, 0});
    const auto monster = DummyMonster();
    monster->TargetableObject(&soldier->Object());
    FixRoll(*monster, 60);
    soldier->armor = 100;
    soldier->TakeOwnValues();
    monster->EventAttack();
    // A roll of 60 against armour 100 does 60 * 100 / 200 = 30.
    EXPECT_EQ(Lost(*soldier), 30);
    monster->isSpecialAtk = true;
    monster->EventAttack();
    // The special halves the armour to 50 for its blow: 60 * 100 / 150 = 40, and 30 + 40 = 70.
    EXPECT_FLOAT_EQ(Lost(*soldier), 70);
}

TEST_F(Combat, AMonsterThatComesFromNoPoolFightsLikeAnyOther)
{
    const auto soldier = DummySoldier({-1, 0});
    const auto monster = Director().SpawnMonster(TemplateRef::Load("npc/monster/11001"), At({}));
    // Health has to be filled although no pool has handed the monster out.
    EXPECT_GT(monster->GetComponent<MonsterController>()->currentHp, 0);
    EXPECT_TRUE(Until([&] { return Lost(*soldier) > 0; }, 5));
}

TEST_F(Combat, ALightBulletIsGoneSoonAfterAHitAndFadesAfterAMiss)
{
    // A template written here keeps damage and radius independent of the game's content. Its
    // "play" state gives the bullet something to play when it hits.
    const auto source = Read<TemplateRef>(Content::Adopt(R"({
        "LightBullet": { "animator": ".", "damage": 9, "radiusAoe": 0.2 },
        "Animator": { "states": { "fly": { "clip": "" }, "play": { "on": "play", "clip": "" } } }
    })"));
    const auto foe = DummyMonster({1, 0});
    // The first bullet flies towards the foe at 1, the second away from it.
    for (const float side : {1.0f, -1.0f}) {
        const auto bullet = PoolManager::instance()->Reuse<BulletBase>(source, At({}));
        bullet->LinearLaunch(At({}), At({side, 0.2f}), 7);
        Seconds(1);
        // After a second the bullet that hit is gone and the one that missed is still there; by
        // 3.6 seconds both are.
        EXPECT_EQ(bullet->Object().IsActive(), side < 0);
        Seconds(2.6f);
        EXPECT_FALSE(bullet->Object().IsActive());
        // The foe is the same in both rounds, so 9 after the second means that the miss added
        // nothing.
        EXPECT_EQ(Lost(*foe), 9);
    }
}

TEST_F(Combat, TheHolyWarriorsShieldAndTheHermitsShellComeBackInEveryPooledLife)
{
    for (const std::string path : {"npc/summoner/61002", "npc/monster/13014"}) {
        SCOPED_TRACE(path);
        // A pool of its own with one copy, so that the second life is that of the same object.
        const auto source = Read<TemplateRef>(Content::Adopt(R"({ "name": "twice", "extends": ")" + path + "\" }"));
        PoolManager::instance()->CreatePool(source, 1);
        Ref<Fighter> earlier;
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(life);
            Ref<Fighter> unit;
            // These two functions hide the difference between warrior and hermit, so that the
            // steps after the branch are the same for both.
            std::function<bool()> isGuarded;
            Action kill;
            if (path.ends_with("61002")) {
                const auto warrior = PoolManager::instance()->Reuse<SoldierController>(source, At({}));
                // The pool hands out the object; joining the soldiers is a step of its own.
                Director().AddToSoldierContainer(&warrior->Object());
                isGuarded = [warrior] { return warrior->isImportal; };
                kill = [warrior] { warrior->Dead(); };
                unit = warrior;
            } else {
                const auto hermit = Enemy<MonsterController>(source);
                // Copies the armour before the shell goes up, since the shell is recognised by the
                // doubled value: 20 would become 40. If the first life's shell stayed on, the
                // second would start from the doubled figure and fail.
                isGuarded = [hermit, armor = hermit->armor] { return hermit->armor == 2 * armor; };
                kill = [hermit] { hermit->Dead(); };
                unit = hermit;
            }
            // If the pool gave out another object, the second round would be a first life again
            // and prove nothing.
            ASSERT_TRUE(life == 0 || unit == earlier);
            earlier = unit;
            Steps();
            unit->currentHp = unit->hp * 0.3f;
            // Health was lowered by assignment, which the unit does not notice. A blow of 0 makes
            // it look at its health without taking more.
            unit->AsUnit().iHealth->ApplyDamage(0);
            EXPECT_TRUE(Until(isGuarded, 1.5f));
            kill();
            // The single copy has to be back in the pool before the next life can ask for it.
            ASSERT_TRUE(Until([&] { return !unit->AsUnit().Object().IsActive(); }, 5));
        }
    }
}

TEST_F(Combat, AnEggHatchesTenSpidersUnlessItIsSmashed)
{
    const auto source = TemplateRef::Load("npc/monster/egg");
    // Counts the monsters in the world. The test spawns none itself, so what is counted has come
    // out of an egg.
    const auto spiders = [] { return World::Current().FindAll<MonsterController>().size(); };
    const auto smashed = Enemy<SpiderEgg>(source);
    smashed->ApplyDamage(61001, kDummyHp);
    EXPECT_TRUE(smashed->isDead);
    // Waits until the egg is gone, because spiders would appear by then if the smashed egg still
    // hatched.
    ASSERT_TRUE(Until([&] { return !smashed->Object().IsActive(); }));
    EXPECT_EQ(spiders(), 0);

    const auto egg = Enemy<SpiderEgg>(source, {1, -0.5f});
    // Its second pooled life starts afresh.
    ASSERT_TRUE(egg == smashed);
    EXPECT_FALSE(egg->isDead);
    // Shots at it fly to where it lies.
    EXPECT_EQ(egg->centerPoint(), Vec2(egg->Position()));
    ASSERT_TRUE(Until([&] { return !egg->Object().IsActive(); }));
    EXPECT_EQ(spiders(), 10);
}

TEST_F(Combat, OnceTheBattleIsLostNoMonsterIsHurtAndNoBroodComes)
{
    const auto monster = Monster(11001, {2, 0});
    const auto egg = Enemy<SpiderEgg>(TemplateRef::Load("npc/monster/egg"), {1, -0.5f});
    const auto gravedigger = Monster(11019, {3, 0});
    Steps(1);
    // Taken before the loss, so that spiders or raised monsters would show as a higher number at
    // the end.
    const size_t fighters = World::Current().FindAll<MonsterController>().size();
    // A loss takes the soldiers with the castle; the monsters stand where they are.
    Director().DeclareResult(false);

    const int kills = GameStatic::TrackingEnemiesDestroyed;
    // A hit for full health under a soldier's identifier, which in a running battle would kill and
    // be counted.
    monster->iHealth->ApplyDamage(61001, monster->hp);
    egg->ApplyDamage(61001, egg->hp);
    EXPECT_FALSE(monster->isDead);
    EXPECT_EQ(egg->currentHp, egg->hp);
    EXPECT_EQ(GameStatic::TrackingEnemiesDestroyed, kills);
    // The egg breaks empty when its time comes, and the gravedigger raises no one.
    Seconds(20);
    EXPECT_FALSE(egg->Object().IsActive());
    EXPECT_EQ(World::Current().FindAll<MonsterController>().size(), fighters);
    EXPECT_FALSE(gravedigger->isDead);
}

TEST_F(Combat, EverySoldiersBlowsHurtAnEgg)
{
    const auto source = TemplateRef::Load("npc/monster/egg");
    for (const int id : {51001, 61001, 61004, 62001, 63001, 63003}) {
        SCOPED_TRACE(id);
        const auto egg = Enemy<SpiderEgg>(source, {1, 0});
        const auto soldier = Soldier(id);
        // It is enough that the egg loses some health: the soldier has to choose it, reach it and
        // land a blow within the limit.
        EXPECT_TRUE(Until([&] { return egg->currentHp < egg->hp; }, 7.4f));
        // Smashed, it lets no spiders out to fight the next soldier.
        egg->ApplyDamage(kDummyHp);
        soldier->Dead();
        // Both must be parked, or the next soldier would meet an old egg or have help from the
        // last one.
        ASSERT_TRUE(Until([&] { return !egg->Object().IsActive() && !soldier->Object().IsActive(); }, 5));
    }

    // A blow on the egg splashes the monsters beside it too.
    const auto egg = Enemy<SpiderEgg>(source);
    const auto beside = DummyMonster({0.05f, 0});
    // Called on the egg, the splash has to take 20 from the egg itself as well as from the monster
    // 0.05 away.
    egg->ApplyDamageToNeighbourOject(61001, 20, 0.1f);
    EXPECT_EQ(egg->hp - egg->currentHp, 20);
    EXPECT_EQ(Lost(*beside), 20);
}

TEST_F(Combat, ABossGuardsItsSpotUntilTheLastWaveAndThenHunts)
{
    const auto boss = Enemy<BossController>(TemplateRef::Load("npc/boss/20014"));
    const auto intruder = DummySoldier({-2, 0});
    ASSERT_TRUE(Until([&] { return Lost(*intruder) > 0; }));

    // Out of the boss's reach and back at full health, so that a loss seen later comes from a new
    // attack.
    intruder->SetPosition(At({-5, 0}));
    intruder->currentHp = intruder->hp;
    Seconds(15);
    // It may move about its spot, but 15 seconds are long enough for it to have walked to the
    // soldier at -5 if it were hunting.
    EXPECT_LT(Distance(boss->Position(), At({})), 1.3f);
    EXPECT_EQ(Lost(*intruder), 0);

    // The event releases the boss: it now goes after the same soldier in the same place, and then,
    // with no soldier left, after the castle.
    EventManager::TriggerEvent(EventID::GameState::LAST_WAVE);
    ASSERT_TRUE(Until([&] { return Lost(*intruder) > 0; }));
    intruder->Dead();
    ASSERT_TRUE(Until([] { return GameStatic::CurrentHpCampA() < GameStatic::HpCampA(); }));

    // Frozen, it cannot play its death clip until the frost has gone.
    boss->Freeze();
    int deaths = 0;
    boss->OnKilled.Add(*intruder, [&deaths] { ++deaths; });
    // The hit kills at once and counts one death, frost or not; the extra call of Dead changes
    // nothing. Only the clip and the parking wait for the thaw, hence active at 3 seconds and gone
    // by 6.
    boss->iHealth->ApplyDamage(kDummyHp);
    boss->Dead();
    EXPECT_EQ(deaths, 1);
    Seconds(3);
    EXPECT_TRUE(boss->Object().IsActive());
    EXPECT_TRUE(Until([&] { return !boss->Object().IsActive(); }, 3));
}

TEST_F(Combat, AHeapPaysOnceAndIsAsNewWhenItComesBack)
{
    const int diamonds = GameStatic::Diamond();
    // A template of its own, which changes nothing in the one it extends, so the second round asks
    // for the heap that the first gave back.
    const auto source = Read<TemplateRef>(Content::Adopt(R"({ "extends": "effects/texts/diamond-heap" })"));
    for (int use = 1; use <= 2; ++use) {
        const auto heap = PoolManager::instance()->Reuse<Heap>(source, At({}));
        heap->SetGoldToText(3);
        // Tells most in the second round, where what picking and vanishing changed must have been
        // restored.
        EXPECT_TRUE(heap->Object().Find("Shadow")->IsActive());
        heap->OnClickPick();
        heap->OnClickPick();
        // Two clicks in each round pay once: 3 more after the first and 6 after the second.
        EXPECT_EQ(GameStatic::Diamond(), diamonds + 3 * use);
        ASSERT_TRUE(Until([&] { return !heap->Object().IsActive(); }, 1));
    }
}

TEST_F(Combat, InTheArenaTheTeamsFightUntilOneIsGone)
{
    const auto referee = StartArena();
    const auto own = ArenaSoldier(51004, false, {-2, 0});
    const auto opponent = ArenaSoldier(52005, true, {2, 0});
    opponent->Flip();
    Steps();
    EXPECT_TRUE(opponent->isFacing);
    // The team's health is the sum over its units, here just one.
    EXPECT_EQ(referee->healthEnemy, opponent->hp);

    ASSERT_TRUE(Until([&] { return referee->isEnd; }));
    EXPECT_TRUE(opponent->isDead);
    EXPECT_GT(Lost(*own), 0);
    // The referee's running total must match the survivor's health. It is a float that changes
    // with every hit, hence the tolerance.
    EXPECT_NEAR(referee->healthCurrentPlayer, own->currentHp, 0.01f);
}

TEST_F(Combat, HypnosisTakesASoldierAndItsSummonsToTheOtherTeamAndBack)
{
    StartArena();
    // These two at the far ends keep both teams manned while the soldier in the middle changes
    // sides.
    ArenaSoldier(50001, false, {-6, 0});
    ArenaSoldier(50001, true, {6, 0});
    const auto soldier = ArenaSoldier(50001, false);
    Steps();
    for (const auto& unit : World::Current().FindAll<SoldierController>())
        unit->Lock(30);
    // Charmed before it summons, so both summons are born on the other side. One of them dies
    // there and must not come back with the rest.
    soldier->Hypnotize();
    const auto summon = SummonOf(*soldier);
    const auto doomed = SummonOf(*soldier);
    Steps(2);
    summon->Lock(30);
    doomed->Dead();
    EXPECT_EQ(summon->Object().tag, "Monster");
    EXPECT_TRUE(summon->isHypnotize);
    EXPECT_TRUE(IsOn(Director().listPVPEnemy, *soldier) && IsOn(Director().listPVPEnemy, *summon));

    // Just past the end of the charm. The player's list then has the soldier at the end, the
    // charmed one and the living summon, 3 in all, and the opponent's has its 1.
    Seconds(10.1f);
    EXPECT_EQ(summon->Object().tag, "Soldier");
    EXPECT_FALSE(summon->isHypnotize);
    EXPECT_EQ(Director().listPVPPlayer.size(), 3);
    EXPECT_EQ(Director().listPVPEnemy.size(), 1);
}

TEST_F(Combat, ASummonBornUnderACharmComesBackWithItsParent)
{
    StartArena();
    const auto parent = StillTeams(*this, {false, true, true}).front();
    parent->Hypnotize();
    // Half of the charm has passed when the summon is born.
    Seconds(5);
    const auto summon = SummonOf(*parent);
    Steps(2);
    summon->Lock(30);
    EXPECT_EQ(summon->Object().tag, "Monster");
    EXPECT_TRUE(IsOn(Director().listPVPEnemy, *summon));

    // 10.1 seconds into the parent's charm but about 5 into the summon's life: it returns by its
    // parent's time and gets no full term of its own.
    Seconds(5.1f);
    EXPECT_EQ(parent->Object().tag, "Soldier");
    EXPECT_EQ(summon->Object().tag, "Soldier");
    EXPECT_FALSE(summon->isHypnotize);
    EXPECT_TRUE(IsOn(Director().listPVPPlayer, *summon));

    // Charmed again, the parent takes it along for as long as this charm lasts.
    parent->Hypnotize();
    // Checks at 5 and at 9.8 seconds. A timer left from the first charm would bring the summon
    // back too early here.
    for (const float seconds : {5.0f, 4.8f}) {
        Seconds(seconds);
        EXPECT_EQ(summon->Object().tag, "Monster");
        EXPECT_TRUE(IsOn(Director().listPVPEnemy, *summon));
    }
    Seconds(0.3f);
    EXPECT_EQ(summon->Object().tag, "Soldier");
}

TEST_F(Combat, TheTreeWarriorsVinesShowOnceOnAnArenaFoeFittedToItsSizeForTheirWholeHold)
{
    StartArena();
    const auto warrior = ArenaSoldier(62001, false, {-1, 0});
    const auto foe = ArenaSoldier(61001, true, {0.5f, 0});
    // Skill1 needs a foe, and the warrior has to find this one by itself.
    ASSERT_TRUE(Until([&] { return warrior->Foe() == Ref<Unit>(foe); }, 5));
    // Both are held in place, so that neither fights or starts another move while the vines are
    // counted.
    warrior->Lock(30);
    foe->Lock(30);
    warrior->GetComponent<SoldierAttackBase>()->Skill1();
    // Counts the marks that are active and hang directly on the foe, so marks at rest or on others
    // do not matter.
    const auto marksOnFoe = [&foe] {
        std::vector<Ref<StatusMark>> marks;
        for (const Ref<StatusMark>& mark : World::Current().FindAll<StatusMark>()) {
            if (mark->Object().IsActive() && mark->Object().Parent() == Ref(&foe->Object()))
                marks.push_back(mark);
        }
        return marks;
    };
    // Looks at 0.1 and 3.8 seconds, and once more at 4.2, when mark and hold must be gone
    // together.
    for (const float seconds : {0.1f, 3.7f}) {
        Seconds(seconds);
        ASSERT_EQ(marksOnFoe().size(), 1U) << seconds;
        EXPECT_EQ(marksOnFoe().front()->Object().LocalScale(), Vec2(foe->useableHeight));
        EXPECT_TRUE(foe->isRope);
    }
    Seconds(0.4f);
    EXPECT_TRUE(marksOnFoe().empty());
    EXPECT_FALSE(foe->isRope);
}

TEST_F(Combat, AnArenaTeamIsBeatenOnlyWhenNoneOfItsOwnUnitsLives)
{
    // The player's last soldier is charmed, summons under the charm and dies: the summon fights on for the player.
    const auto referee = StartArena();
    const auto units = StillTeams(*this, {false, true});
    const auto& last = units.front();
    last->Hypnotize();
    const auto summon = SummonOf(*last);
    Steps(2);
    summon->Lock(30);
    // The death ends the charm for the summon as well. It changes back to the player's side in the
    // next step, which is why the match goes on.
    last->Dead();
    Steps();
    EXPECT_FALSE(referee->isEnd);
    EXPECT_EQ(summon->Object().tag, "Soldier");
    summon->Dead();
    Steps();
    EXPECT_TRUE(referee->isEnd);
    EXPECT_TRUE(IsLost(*referee));
}

TEST(ArenaLastBlow, WhenBothTeamsFallInOneStepTheSharesOfHealthDecideWhicheverDeathComesFirst)
{
    // A team that keeps a share of its health wins, as at the clock's end, in either order of the two deaths.
    for (const bool playerKeepsAShare : {true, false}) {
        for (const bool playerFallsFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (playerKeepsAShare ? "the player" : "the opponent") << " keeps a share, "
                         << (playerFallsFirst ? "the player's" : "the opponent's") << " falls first");
            TestBattle battle;
            const auto referee = battle.StartArena();
            const auto units = StillTeams(battle, {false, true});
            // The flag is true for the opponent's team. These 100 points belong to no unit, so
            // they remain when the units die and give that team a share of its health.
            referee->AddTeamHealth(!playerKeepsAShare, 100);
            const auto& [first, second] =
                playerFallsFirst ? std::pair(units[0], units[1]) : std::pair(units[1], units[0]);
            first->Dead();
            second->Dead();
            // A death alone decides nothing; the verdict falls in the next step, when both are
            // known. Judged at once, the first to fall would lose.
            EXPECT_FALSE(referee->isEnd);
            battle.Steps();
            EXPECT_TRUE(referee->isEnd);
            EXPECT_EQ(IsLost(*referee), !playerKeepsAShare);
        }
    }
}

TEST(ArenaCharms, ATeamWhoseUnitsAreAllCharmedIsNotBeatenByADeathOnTheOtherTeam)
{
    for (const bool isEnemy : {false, true}) {
        SCOPED_TRACE(isEnemy);
        TestBattle battle;
        const auto referee = battle.StartArena();
        // One unit on the team under test and two on the other, so that the other still has one
        // after the death below.
        const auto units = StillTeams(battle, {isEnemy, !isEnemy, !isEnemy});
        const auto& charmed = units.front();
        charmed->Hypnotize();
        units.back()->Dead();
        battle.Steps();
        // The team's only unit now fights for the other side, but it lives and will return, so its
        // team is not beaten.
        EXPECT_FALSE(referee->isEnd);
        charmed->Dead();
        battle.Steps();
        EXPECT_TRUE(referee->isEnd);
        // Killed while charmed, the unit still counts for the team it belongs to: it is the
        // player's loss when it was the player's unit.
        EXPECT_EQ(IsLost(*referee), !isEnemy);
    }
}

} // namespace
} // namespace qv
