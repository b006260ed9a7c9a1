/*
 * Checks how the battle's director handles gold, waves, results, castles, searches, boss calls and
 * leaving through the pause menu. Its battle tests call Begin, which returns once the real scene
 * is open, change shared state through Director() and GameStatic, let time pass where needed, and
 * read counters, camp lists or shown objects. Order matters in many of them, since a declared
 * result ends gold ticks, waves and boss calls for that battle. The last test needs no battle and
 * compares throw velocities alone.
 */
#include "battle/BattleFixture.h"
#include "battle/Trajectory.h"
#include "battle/UnitTemplates.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/SoundGroup.h"
#include "engine/nav/NavArea.h"
#include "missions/MissionKind.h"
#include "missions/MissionTypes.h"
#include "missions/Missions.h"
#include "state/Constant.h"
#include "state/Definitions.h"

#include <array>
#include <set>

namespace qv {
namespace {

using Battle = BattleFixture;

// Enough to bring down a castle or a monster with one hit.
constexpr float kDeadly = 1e6f;

TEST_F(Battle, TheGoldTickOvershootsItsCapForOneTickAndObeysItsObjective)
{
    Begin(1);
    const auto tickFrom = [](int gold) {
        GameStatic::SetCurrentGold(gold);
        Director().IncreaseGold();
        return GameStatic::CurrentGold();
    };
    // The cap of 3000 is tested against the gold before the tick: 2995 is below it and gains the
    // full 8, and the next tick cuts 3003 back to 3000.
    EXPECT_EQ(tickFrom(2995), 3003);
    EXPECT_EQ(tickFrom(3003), 3000);
    GameStatic::levelCampA = 5;
    EXPECT_EQ(tickFrom(0), 15);

    Director().LockMission(MissionKind::kNoGoldTick);
    EXPECT_EQ(tickFrom(100), 100);
    // The objective stops the gain but not the cut to the cap.
    EXPECT_EQ(tickFrom(3400), 3000);
    // Lifted again, so that the missing gain in the last check is due to the result and not to the
    // objective.
    Director().UnlockMission(MissionKind::kNoGoldTick);
    GameManager::DeclareResult(false);
    EXPECT_EQ(tickFrom(100), 100);
}

TEST_F(Battle, WavesComeTenToFourteenSecondsApartAndTheLastIsAnnouncedOnce)
{
    Begin(1);
    int announced = 0;
    EventManager::RegisterListener(EventID::GameState::LAST_WAVE, Director(), [&](const EventParam&) { ++announced; });
    EXPECT_EQ(Director().idxWave, 1);
    EXPECT_EQ(Count(Director().listCampA, "50001"), 3);

    // The first gap is waited out unmeasured, so that the timing below starts at the moment a wave
    // comes.
    ASSERT_TRUE(game.Until([] { return Director().idxWave == 2; }));
    for (int wave = 3; wave <= static_cast<int>(Director().WaveTotal()); ++wave) {
        const double before = Time::Now();
        ASSERT_TRUE(game.Until([wave] { return Director().idxWave == wave; }));
        // Means 10 to 14 seconds, with 0.02 to spare because the wait ends on whole steps.
        EXPECT_NEAR(Time::Now() - before, 12, 2.02);
    }
    EXPECT_EQ(announced, 1);
}

TEST_F(Battle, AnUpgradeUsesTemplatesThatWerePooledBeforehand)
{
    Begin(1);
    // Both templates get their pools before the upgrade asks for them, so it has to cope with
    // pools that exist already.
    for (const TemplateRef unit : {UnitTemplates::Soldier("51001"), UnitTemplates::Summonable(61001)})
        PoolManager::instance()->CreatePool(unit, 2);
    GameStatic::levelCampA = 1;
    EventManager::TriggerEvent(EventID::CampA::UPGRADE_SUCCESS, CastleUpgrade{1, 61001});
    // Soldiers of either name count, and together they must make three.
    EXPECT_EQ(Count(Director().listCampA, "51001") + Count(Director().listCampA, "51005"), 3);
    EXPECT_TRUE(Director().soldierResources.contains(61001));
}

TEST_F(Battle, TheFirstResultStandsAndTheEnemyCastleFallsOnce)
{
    Begin(1);
    int ends = 0;
    EventManager::RegisterListener(EventID::GameState::END, Director(), [&](const EventParam&) { ++ends; });
    Hit(Director()._campB, kDeadly);
    // The second blow lands before the castle has fallen; the tower counter of 1 further down
    // shows that it is not counted again.
    Hit(Director()._campB, kDeadly);
    EXPECT_FALSE(GameManager::IsDecided()) << "the win waits for the castle to fall";
    ASSERT_TRUE(game.Until(GameManager::IsDecided, 2));
    // The castle itself stays in the list, which is why the later check expects a size of 1 and
    // not 0.
    EXPECT_EQ(Director().listCampB, GameManager::Side{Director()._campB}) << "all monsters die with their castle";

    const int sent = Director().idxWave;
    Hit(Director()._campA, kDeadly);
    // Longer than the longest gap between waves, 14 seconds, so a wave still under way would show.
    game.Seconds(15);
    EXPECT_EQ(Director().idxWave, sent) << "no wave is counted after the result";
    // The player's castle was struck down after the win, and still the win stands.
    EXPECT_EQ(GameStatic::IsWinOrLose(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(GameStatic::TrackingTowerDestroyed, 1);
    EXPECT_EQ(Director().listCampB.size(), 1U) << "no wave is placed after the result";
    EXPECT_TRUE(IsShown("Win"));
    EXPECT_FALSE(IsShown("Loss"));
}

TEST_F(Battle, CastlesTakeSplashAndCreditedHitsAsPlainOnesAndCannotBeHealed)
{
    Begin(1);
    const auto castleHp = [] { return std::pair{GameStatic::CurrentHpCampA(), GameStatic::CurrentHpCampB}; };
    const auto [hpA, hpB] = castleHp();
    for (const Ref<SceneObject>& castle : {Director()._campA, Director()._campB}) {
        IHealth& health = *castle->GetComponent<Unit>()->iHealth;
        health.ApplyDamageToNeighbourOject(10.0f, 5.0f);
        health.ApplyDamage(7, 10.0f);
        health.ApplyDamageToNeighbourOject(7, 10.0f, 5.0f);
        health.AdditionHealth(100);
    }
    // Three hits of 10 make 30. The 5 given for splash is not what a castle loses, and the 100 of
    // healing must add nothing.
    EXPECT_EQ(castleHp(), std::pair(hpA - 30, hpB - 30));
}

TEST_F(Battle, ALossKillsTheSoldiersButNotTheHeroAndIsCounted)
{
    Begin(1);
    // Overshoots by 12.5, so that the text checked below proves the shown health stops at 0 and
    // does not go negative.
    Hit(Director()._campA, GameStatic::HpCampA() + 12.5f);
    game.Seconds(25);
    EXPECT_EQ(GameStatic::IsWinOrLose(), 0);
    EXPECT_EQ(Count(Director().listCampA, "50001"), 0);
    EXPECT_TRUE(driver.UntilText("0 / 3121", 0));
    EXPECT_EQ(GameStatic::TrackingLosed, 1);
}

TEST_F(Battle, UnderItsObjectiveAnyHitOnTheCastleLoses)
{
    Begin(1);
    Director().LockMission(MissionKind::kAnyHitLoses);
    Hit(Director()._campA, 1);
    // Read without a step in between: the hit itself decides the battle.
    EXPECT_EQ(GameStatic::IsWinOrLose(), 0);
}

TEST_F(Battle, AReplayInTheThirdModeCountsOnlyIfEveryObjectiveIsMet)
{
    for (const bool lastIsMet : {true, false}) {
        Begin(10);
        GameStatic::curStageMode = 3;
        GameStatic::StagePrefs[9].level = 2;
        // Stage 10 has index 9 here and in StagePrefs. The stage's own objectives are replaced, so
        // the outcome depends on the two added below.
        auto& set = Director().missions->GetMissions()[9] = std::make_unique<BaseMission>();
        // The first kind is met by the update that follows a win; the other is not.
        set->package2.push_back(MissionType1(30));
        set->package2.push_back(lastIsMet ? MissionType1(30) : MissionType12(30));
        for (const Objective& objective : set->package2)
            objective->Init();

        // Declared as a win in both rounds; with one objective unmet it must come out as a loss.
        GameManager::DeclareResult(true);
        EXPECT_EQ(GameStatic::IsWinOrLose(), lastIsMet ? 1 : 0);
        EXPECT_EQ(IsShown("Win"), lastIsMet);
        EXPECT_EQ(IsShown("Loss"), !lastIsMet);
    }
}

TEST_F(Battle, SearchesTakeTheEarlierOfEqualsAndOnlyWhatIsStrictlyInRange)
{
    Begin(1);
    const auto at = [](float x) {
        const Ref<SceneObject> object = World::Current().CreateObject("Mark");
        object->SetPosition({x, 0, 0});
        return object;
    };
    const Ref<SceneObject> finder = at(0);
    const Ref<SceneObject> first = at(2);
    // Two marks are 2 away, on either side. The one listed first has to win, and the farther mark
    // at the head shows that order decides between equals alone.
    Director().listCampB = {at(3), first, at(-2)};
    EXPECT_EQ(Director().FindClosestEnemy(*finder, false), first);
    EXPECT_EQ(Director().FindClosesEnemyWithRange(*finder, 2.5f, false), first);
    // A range of exactly 2 does not reach a mark that is 2 away.
    EXPECT_FALSE(Director().FindClosesEnemyWithRange(*finder, 2, false));

    GameStatic::isPVPMode = true;
    const Ref<SceneObject> gone = at(1);
    const Ref<SceneObject> parked = at(1);
    // Both marks at 1 are nearer than the expected one, so the search finds it only by passing
    // over the destroyed and the inactive.
    Director().listPVPPlayer = {gone, first, parked};
    gone->Destroy();
    parked->SetActive(false);
    EXPECT_EQ(Director().FindClosestEnemy(*finder, true), first);
    // The search drops the destroyed object from the list but keeps the inactive one, which may
    // come back.
    EXPECT_EQ(Director().listPVPPlayer.size(), 2U);
}

TEST_F(Battle, ABossCallsTheStagesHighestMonstersOntoValidGroundFromAnywhere)
{
    // The first stage's waves have one kind of monster, the fourth's several.
    for (const int stage : {1, 4}) {
        Begin(stage);
        std::set<std::string> kinds;
        for (const WaveGroup& wave : Director().levelItemBase->enemies) {
            for (const WaveItem& item : wave.waveGroup)
                kinds.insert(item.id);
        }
        // The set is sorted, so its end holds the highest ids. A stage with one kind yields one
        // entry, not two.
        const std::vector<std::string> highest(kinds.rbegin(),
                                               std::next(kinds.rbegin(), std::min<int>(2, std::ssize(kinds))));

        Director().listCampB.clear();
        // Five calls of three monsters make 15. The point lies far off, so placing them right
        // there would fail the ground check below.
        for (int call = 0; call < 5; ++call)
            Director().BossSpawnThreeMonster({100, 100});
        int called = 0;
        for (const std::string& id : highest)
            called += Count(Director().listCampB, id);
        // Equal to the size of the whole list, this shows that no monster of a lower kind was
        // called.
        EXPECT_EQ(called, 15) << stage;
        EXPECT_EQ(Director().listCampB.size(), 15U) << stage;
        for (const Ref<SceneObject>& monster : Director().listCampB)
            EXPECT_TRUE(NavArea::PointIsValid(monster->Position()));
    }
    GameManager::DeclareResult(false);
    Director().BossSpawnThreeMonster({100, 100});
    EXPECT_EQ(Director().listCampB.size(), 15U) << "a call under way at the result brings no one";
}

TEST_F(Battle, NoWaveHornSoundsAfterAWin)
{
    Begin(1);
    game.Seconds(1);
    GameManager::DeclareResult(true);
    // Set after the result, so that the 90 seconds below run at normal speed whatever the result
    // did to the clock.
    Time::SetScale(1);
    const auto hornsPlaying = [] {
        std::set<const SoundGroup*> horns;
        for (const Ref<SoundGroup>& sound : World::Current().FindAll<SoundGroup>()) {
            const std::string& name = sound->Object().name;
            const bool isHorn = name.ends_with(Constant::SFX_ENEMY_TURN_NEW) || name.ends_with(Constant::SFX_BOSS_TURN);
            if (isHorn && sound->Object().IsActive())
                horns.insert(sound.Get());
        }
        return horns;
    };
    int horns = 0;
    std::set<const SoundGroup*> before;
    for (int step = 0; step < 90 * Time::kStepsPerSecond; ++step) {
        game.Steps();
        std::set<const SoundGroup*> now = hornsPlaying();
        // Counts a horn in the step where it first turns up; one that sounds for many steps is in
        // the previous set and adds nothing more.
        horns += static_cast<int>(
            std::ranges::count_if(now, [&](const SoundGroup* horn) { return !before.contains(horn); }));
        before = std::move(now);
    }
    EXPECT_EQ(horns, 0);
}

TEST_F(Battle, AfterHomeOrRestartInThePauseMenuNothingIsDecidedPaidOrCounted)
{
    // Each blow lands a step after the press; without it the fight behind the closing curtain still kills and pays.
    struct Case {
        const char* leave;
        // A plain function pointer, which the lambdas fit because they capture nothing; they look
        // up the Director when called.
        void (*blow)();
    };
    const Case cases[] = {
        {"Dialog_Pause.OnClickHome", [] { Hit(Director()._campA, kDeadly); }},
        {"Dialog_Pause.OnClickRestart", [] { Hit(Director()._campB, kDeadly); }},
        {"Dialog_Pause.OnClickHome",
         [] {
             const auto monster = Director().PoolSpawnMonster(UnitTemplates::Monster("11001"), Director().campBPos);
             // The id in front credits the kill to 61001, so that a payment for it would show in
             // the counts.
             monster->GetComponent<Unit>()->iHealth->ApplyDamage(61001, kDeadly);
         }},
    };
    const auto counts = [] {
        return std::array{GameStatic::TrackingEnemiesDestroyed,
                          GameStatic::TrackingGoldEarned,
                          GameStatic::TrackingLosed,
                          GameStatic::TrackingWined,
                          GameStatic::TrackingTowerDestroyed,
                          GameStatic::IsWinOrLose()};
    };
    for (const auto& [leave, blow] : cases) {
        SCOPED_TRACE(leave);
        Begin(3);
        const int kills = GameStatic::TrackingEnemiesDestroyed;
        // Waits for a real kill, so that the fight is under way and the counters are moving when
        // the menu opens.
        ASSERT_TRUE(game.Until([kills] { return GameStatic::TrackingEnemiesDestroyed > kills; }, 60)) << "a fight";
        driver.Press({"OnClickPause"});
        driver.Press({leave});
        const auto pressed = counts();
        // Keeps hold of this very manager, since after a restart Instance would refer to the next
        // one. The reference turns empty when the old manager is gone.
        const Ref<GameManager> left = GameManager::Instance;
        game.Steps();
        blow();
        ASSERT_TRUE(game.Until([&left] { return !left; }, 5));
        EXPECT_EQ(counts(), pressed);
    }
}

TEST(Trajectory, ThrowsUpDownAndLevel)
{
    const auto expectThrow = [](Vec2 target, Vec2 velocity) {
        EXPECT_LT(Distance(Trajectory::GetParableInitialVelocity({0, 0}, target, 0), velocity), 0.01f);
    };
    // With a gravity of 9.81, the throw upward has its peak at the target: 6.264 squared over
    // 19.62 gives a height of 2.
    expectThrow({2, 2}, {3.132f, 6.264f});
    // A target below is thrown at level, and falling 2 takes as long as going 2 sideways at 3.132.
    expectThrow({-2, -2}, {-3.132f, 0});
    // A target at the same height gets equal parts sideways and up, a throw at 45 degrees.
    expectThrow({4, 0}, {4.429f, 4.429f});
    // No distance must give no velocity, not a division by zero.
    expectThrow({0, 0}, {0, 0});
}

} // namespace
} // namespace qv
