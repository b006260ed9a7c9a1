/*
 * Runs battles through a simulated player and checks what the on-screen controls do: castle
 * upgrades, summons, the bag, castle and hero skills, revival, scrolling and resizing. A test
 * starts a battle with Begin, presses buttons by handler name or taps world points turned into
 * screen points, lets time run with Wait or Until, and then reads GameStatic, the camera or the
 * buttons. GameStatic is shared static state, so a test sets the gold, diamonds or unlocks it
 * relies on. Several hero tests share one clock: Cast stamps the moment of a cast, and ReadyAgain
 * measures a cooldown or block from that stamp.
 */
#include "battle/BattleFixture.h"
#include "battle/hud/BtnSummon.h"
#include "battle/hud/CastlePanel.h"
#include "battle/hud/SkillButtons.h"
#include "battle/hud/UIManager.h"
#include "core/EventManager.h"
#include "core/Reusable.h"
#include "engine/io/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "frontend/tutorial/UITutorial.h"
#include "hero/PlayerController.h"
#include "missions/Dialog_Mission.h"
#include "missions/MissionKind.h"
#include "missions/MissionTypes.h"
#include "missions/Missions.h"
#include "support/CapturedLog.h"
#include "support/TestBattle.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

class Hud : public BattleFixture {
protected:
    // The tap toggles the castle panel: with the panel already open, the same tap shuts it. The
    // wait gives it time to do either before the caller looks for its buttons.
    void TapCastle()
    {
        driver.Tap(Screen::FromWorld(Director()._campA->Position()));
        driver.Wait(0.3f);
    }

    // The line counts from 1 but the button's argument from 0, so Upgrade(2) presses the button
    // with "1". The panel must be shut on entry, or the tap in here would close it. A refused
    // upgrade leaves it open, and the caller then has to tap the castle once more before the next
    // Upgrade.
    void Upgrade(int line)
    {
        // Gold is refilled first, so that an upgrade refused in these tests is refused for a
        // reason other than its price.
        GameStatic::SetCurrentGold(GameStatic::Gold);
        TapCastle();
        driver.Press({"OnCickUnlockSummon", std::to_string(line - 1)});
        driver.Wait(0.6f);
    }

    /// The living hero, also while a fallen one plays its death.
    static Ref<PlayerController> Hero()
    {
        // Between a death and the return there may be no living hero. The result is then an empty
        // Ref, which is why callers wait for Hero() to become true before they use it.
        for (const Ref<PlayerController>& hero : World::Current().FindAll<PlayerController>()) {
            if (!hero->isDead)
                return hero;
        }
        return {};
    }
    /// Whether the button of that hero skill would take a press.
    static bool Pressable(int skill)
    {
        // The search yields only buttons that can be pressed now, so a skill that cools down or is
        // blocked gives an empty list.
        return !Driver::FindButtons({"BtnSkill.OnClickSkill", std::to_string(skill)}).empty();
    }

    /// Casts a hero skill with its button, and makes the hero hard to kill so that no revival resets the buttons.
    void Cast(int skill)
    {
        // An ASSERT in a void helper ends only the helper, not the test that called it.
        ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
        Hero()->hp = Hero()->currentHp = TestBattle::kDummyHp;
        driver.Press({"BtnSkill.OnClickSkill", std::to_string(skill)});
        // Zero point for ReadyAgain. A later Cast overwrites it, so only the latest cast can be
        // timed.
        cast = Time::Now();
        ASSERT_FALSE(Pressable(skill));
    }

    /// Kills the hero and returns when the next one is ready: at once for diamonds, or when he comes back by himself.
    void KillHero(bool buyBack)
    {
        // Cast and some tests raise the hero's life to kDummyHp, so the blow has to be far larger
        // than that to kill him.
        Hit(&Hero()->Object(), TestBattle::kDummyHp * 100);
        if (buyBack) {
            // Exactly the price of one return, whatever the test held before.
            GameStatic::SetDiamond(UIManager::kRebornPrice);
            driver.Press({"OnClickRebornPlayer"});
        }
        // Hero() skips the fallen one, so this waits for his successor. The limit of 31 s leaves a
        // second beyond the 30 s that an unpaid return takes.
        ASSERT_TRUE(driver.Until([] { return Hero() && Hero()->CurrentHp() > 0; }, 31));
        Hero()->hp = Hero()->currentHp = TestBattle::kDummyHp;
    }

    /// Seconds since the last cast at which that skill's button takes presses again.
    float ReadyAgain(int skill, float limit)
    {
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. The limit
        // runs from this call while the result counts from the cast: called 6 s after a cast with
        // a limit of 20, it can see a cooldown of up to 26 s.
        EXPECT_TRUE(driver.Until([skill] { return Pressable(skill); }, limit));
        return static_cast<float>(Time::Now() - cast);
    }

    double cast = 0;
    static Ref<UICampA> Panel() { return World::Current().FindFirst<UICampA>(); }
    static Vec2 MidField() { return Screen::FromWorld({0.5f, -1}); }
};

// The buttons are looked up once and then clicked directly, with no step of the game between the
// clicks. Only the first click may count: the repeat on the same line and the click on the other
// line must neither raise the level again nor take more gold.
TEST_F(Hud, AnUpgradeRestoresTheCastleSendsTheLinesSquadAndIsSoldOnlyOnce)
{
    Begin(10);
    Hit(Director()._campA, 500);
    GameStatic::SetCurrentGold(3000);
    TapCastle();
    const auto buttons = Driver::FindButtons({"OnCickUnlockSummon"});
    buttons.at(1)->OnClick();
    buttons.at(1)->OnClick();
    buttons.at(0)->OnClick();

    EXPECT_EQ(GameStatic::levelCampA, 1);
    // The price is the first entry of arrCost, although the button pressed was the one at index 1.
    EXPECT_EQ(GameStatic::CurrentGold(), 3000 - Panel()->arrCost[0]);
    EXPECT_EQ(GameStatic::Gold, 3500);
    EXPECT_EQ(GameStatic::CurrentHpCampA(), 3308);
    EXPECT_EQ(Count(Director().listCampA, "52001") + Count(Director().listCampA, "52005"), 3);
    driver.Wait(0.3f);
    EXPECT_FALSE(Panel()->IsOpen());
}

// Walks through the refusals in turn: an objective in force, a soldier not yet unlocked, and the
// last level. The level is the measure throughout, going from 0 to 1 and, once all soldiers are
// unlocked, by four more upgrades to 5.
TEST_F(Hud, UpgradesStopAtLockedSoldiersAtObjectivesAndAtTheLastLevel)
{
    Begin(2);
    Director().LockMission(MissionKind::kNoCastleUpgrade);
    Upgrade(1);
    EXPECT_EQ(GameStatic::levelCampA, 0);
    TapCastle();
    EXPECT_FALSE(Panel()->IsOpen()) << "a second tap closes it";

    Director().UnlockMission(MissionKind::kNoCastleUpgrade);
    Upgrade(1);
    Upgrade(1);
    EXPECT_EQ(GameStatic::levelCampA, 1) << "the second soldier is locked";
    // The refused upgrade left the panel open. This tap shuts it, so that the first Upgrade of the
    // loop below opens it again.
    TapCastle();

    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs)
        soldier.m_unlock = 1;
    for (const int line : {2, 3, 1, 2})
        Upgrade(line);
    EXPECT_EQ(GameStatic::levelCampA, 5);
    TapCastle();
    EXPECT_FALSE(Panel()->IsOpen());

    // At the last level a tap no longer opens the panel, so the event opens it instead. That way
    // the upgrade button itself is shown to refuse a sixth level.
    EventManager::TriggerEvent(EventID::CampA::OPEN_UI);
    driver.Press({"OnCickUnlockSummon", "0"});
    EXPECT_EQ(GameStatic::levelCampA, 5);
}

TEST_F(Hud, AControlThatCannotActSaysWhyInAToast)
{
    struct Case {
        const char* name;
        ReferenceBattle battle;
        std::function<void()> refuse;
        const char* toast;
    };
    // Set before any Begin, so that the castle skill is already owned when the last case starts
    // its battle.
    GameStatic::SkillPrefs.at(0) = {1, 1, 1};
    const std::vector<Case> cases{
        {"an upgrade short of gold",
         {.stage = 10},
         [this] {
             GameStatic::SetCurrentGold(0);
             TapCastle();
             driver.Press({"OnCickUnlockSummon", "0"});
         },
         "Not enough gold"},
        {"a bag item short of diamonds",
         {.stage = 10},
         [this] {
             GameStatic::SetDiamond(0);
             driver.Press({"BtnBag.OnClickItemBag"});
             driver.Press({"BtnItemBag.OnClickItemBag", "", "Item5"});
         },
         "Not enough diamond"},
        {"a castle skill that the objective bans",
         {.stage = 28, .mode = 3},
         [this] {
             // This battle opens with a briefing, which has to be dismissed before the skill
             // button can be tried.
             driver.Press({"OnClickStartGame"});
             driver.Wait(1);
             driver.Press({"BtnSkillMap.OnClickSkill", "0"});
         },
         "Can't use skill map in 120 seconds"},
    };
    for (const Case& refusal : cases) {
        Begin(refusal.battle);
        refusal.refuse();
        // UntilText throws when the text does not appear in time. Turning that into an EXPECT lets
        // the remaining cases run and names the one that failed.
        EXPECT_NO_THROW(driver.UntilText(refusal.toast, 1)) << refusal.name;
    }
}

// The battle starts in a 3:2 window and goes on in a 16:9 one. The left edge of the view must stay
// where it was, so the change of shape shows at the other side.
TEST_F(Hud, AResizedWindowKeepsTheViewOnTheLane)
{
    Screen::SetWindowSize({960, 640});
    Begin(10);
    const float start = Camera::MainView().min.x;
    Screen::SetWindowSize({1920, 1080});
    driver.Wait(0.1f);
    EXPECT_FLOAT_EQ(Screen::Aspect(), 16.0f / 9);
    EXPECT_NEAR(Camera::MainView().min.x, start, 1e-3);
    EXPECT_EQ(World::Current().FindFirst<UIManager>()->Object().Size(), Screen::ReferenceSize());
}

TEST_F(Hud, TheHotKeyIsCappedByTheSoldiersThatMayBeUnlockedNotByTheDearerRanks)
{
    // The sixtieth stage's third star lists three dearer ranks ahead of four allowed soldiers.
    Begin({.stage = 60, .mode = 3});
    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs)
        soldier.m_unlock = 1;
    // Both objectives must be in force for the levels below to prove anything.
    ASSERT_FALSE(Director().GetMissionStatus(MissionKind::kOnlyListedSoldiers));
    ASSERT_FALSE(Director().GetMissionStatus(MissionKind::kDearerSoldiers));
    // Levels 3 and 4 tell the possible caps apart. If the three dearer ranks set the cap, level 3
    // would already be refused; if they were added to the four allowed soldiers, level 4 would
    // still be accepted.
    for (const auto& [level, shown] : {std::pair{0, true}, {3, true}, {4, false}}) {
        GameStatic::levelCampA = level;
        EXPECT_EQ(UIManager::CanShowUICampA(), shown) << level;
    }
}

// Rank 1 is listed twice by the objective with factor 3 and once by the one with factor 2, so its
// price is multiplied by 3 * 3 * 2 = 18. The single listing of rank 2 must not touch it.
TEST_F(Hud, EachListingOfASoldiersRankMakesItDearer)
{
    Begin(10);
    GameStatic::curStageMode = 3;
    // Index 9 holds the set of stage 10. The assignment destroys the stage's own set and leaves a
    // reference to the new one in its slot. As the battle has already begun, the new objectives
    // are initialised by hand below.
    auto& set = Director().missions->GetMissions()[9] = std::make_unique<BaseMission>();
    set->package2.push_back(MissionType16(3, {1, 1}));
    set->package2.push_back(MissionType16(2, {2, 1}));
    for (const Objective& objective : set->package2)
        objective->Init();
    Upgrade(1);
    const int base = Content::Load("data/castle").At("summons").AsArray().front().At("price").AsInt();
    EXPECT_EQ(World::Current().FindFirst<BtnSummon>()->Cost(), base * 3 * 3 * 2);
}

// Two presses in a row may bring only one soldier, as the first starts the cooldown. Each living
// soldier of the kind adds to the price, here 100 for one, and the price must drop the moment he
// dies, without any wait.
TEST_F(Hud, ASummonsPriceFollowsTheLivingAndItsCooldownBarsASecond)
{
    Begin(2);
    Upgrade(1);
    const Ref<BtnSummon> button = World::Current().FindFirst<BtnSummon>();
    // Read after the upgrade, so that anything the upgrade itself changed is already part of the
    // base.
    const int base = button->Cost();
    driver.Press({"OnClickSummon"});
    driver.Press({"OnClickSummon"});
    driver.Wait(0.3f);
    ASSERT_EQ(Count(Director().listCampA, "61001"), 1);
    EXPECT_EQ(button->Cost(), base + 100);

    Director().listCampA.back()->GetComponent<SoldierController>()->Dead();
    EXPECT_EQ(button->Cost(), base);
    EXPECT_TRUE(game.Until([button] { return !button->IsCooldown(); }, 10));
}

// A summoned soldier appears a little after the press. The castle falls in that gap, and the
// pending arrival must be dropped.
TEST_F(Hud, ASoldierBoughtJustBeforeALossStaysAway)
{
    Begin(2);
    Upgrade(1);
    GameStatic::SetCurrentGold(GameStatic::Gold);
    driver.Press({"OnClickSummon"});
    Hit(Director()._campA, GameStatic::HpCampA());
    ASSERT_EQ(GameStatic::IsWinOrLose(), 0);
    // Sets the normal pace again after the result, so that the wait gives a late soldier a full
    // second of game time to turn up.
    Time::SetScale(1);
    driver.Wait(1);
    EXPECT_EQ(Count(Director().listCampA, "61001"), 0);
}

// Both the bag and the castle panel are open when the castle falls. The extra second after the
// loss window appears leaves them time to close.
TEST_F(Hud, TheResultClosesThePanelsOfTheBattle)
{
    Begin(10);
    driver.Press({"BtnBag.OnClickItemBag"});
    TapCastle();
    ASSERT_TRUE(Panel()->IsOpen());
    Hit(Director()._campA, GameStatic::HpCampA());
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(World::Current().FindNamed("Loss")->IsActive()); }, 10));
    driver.Wait(1);
    EXPECT_FALSE(Panel()->IsOpen());
    EXPECT_TRUE(Driver::FindButtons({"BtnItemBag.OnClickItemBag"}).empty()) << "the bag is shut";
}

// With 99 diamonds the first return costs 50 and leaves 49, one short of a second. The same press
// after the second death therefore changes nothing, and the hero has to wait out the full 30 s.
TEST_F(Hud, TheHeroReturnsAfterThirtySecondsOrAtOnceForFiftyDiamonds)
{
    Begin(1);
    GameStatic::SetDiamond(99);
    Hit(&Hero()->Object(), 1e6f);
    driver.Press({"OnClickRebornPlayer"});
    EXPECT_EQ(GameStatic::Diamond(), 49);
    ASSERT_EQ(Count(Director().listCampA, "90001"), 1);

    // The hero who has just returned was the last to join the list, so back() is him.
    Hit(Director().listCampA.back(), 1e6f);
    const double death = Time::Now();
    driver.Press({"OnClickRebornPlayer"});
    ASSERT_TRUE(game.Until([] { return Count(Director().listCampA, "90001") == 1; }, 31));
    EXPECT_NEAR(Time::Now() - death, 30, 0.05);
    EXPECT_EQ(GameStatic::Diamond(), 49);
}

// Picking an item that is out of stock buys it, and only dropping it uses it up. Two items are
// picked, but just the second, the thunder, is dropped; the poison stays in stock. Both are paid
// for: 500 - 120 - 45 = 335.
TEST_F(Hud, TheBagDropsTheItemItShowsAndKeepsWhatWasOnlyPicked)
{
    Begin(1);
    GameStatic::SetDiamond(500);
    const auto stock = [](int record) { return GameStatic::ItemBagPrefs[record].m_quantity; };
    driver.Press({"BtnBag.OnClickItemBag"});
    driver.Press({"BtnItemBag.OnClickItemBag", "", "Item5"});
    driver.Press({"BtnItemBag.OnClickItemBag", "", "Item1"});
    driver.Drag(MidField(), MidField() - Vec2(300, 0));
    EXPECT_TRUE(IsShown("thunder"));
    EXPECT_FALSE(IsShown("poison"));
    EXPECT_EQ(stock(1), 0);
    EXPECT_EQ(stock(5), 1);
    EXPECT_EQ(GameStatic::Diamond(), 500 - 120 - 45) << "the poison and the thunder cost what they cost in the shop";
    EXPECT_EQ(Camera::Main()->Position().x, 0) << "a press that drops something does not scroll";
    EXPECT_FALSE(Hero()->isMouseTarget);

    // The poison is in stock this time, so the pick is free. The diamonds checked further down
    // confirm it: 335 less the 30 for the gold bag.
    driver.Press({"BtnItemBag.OnClickItemBag", "", "Item5"});
    driver.Press({"BtnBag.OnClickItemBag"});
    driver.Tap(MidField());
    EXPECT_EQ(stock(5), 1) << "shutting the bag withdraws the pick";
    EXPECT_TRUE(Hero()->isMouseTarget);

    driver.Press({"BtnBag.OnClickItemBag"});
    driver.Press({"OnClickItemBagGold"});
    EXPECT_EQ(GameStatic::TrackingGoldEarned, 0) << "the first press only buys the bag";
    EXPECT_EQ(GameStatic::Diamond(), 500 - 120 - 45 - 30);
    driver.Press({"OnClickItemBagGold"});
    EXPECT_EQ(GameStatic::TrackingGoldEarned, 500);

    driver.Press({"BtnItemBag.OnClickItemBag", "", "Item5"});
    // Created after the pick, so it records only what the change of scene logs.
    const CapturedLog log;
    World::Current().LoadSceneNow("map");
    EXPECT_EQ(log.text, "") << "leaving with an item picked";
}

// The healing is picked after the fire and replaces it. The first tap uses it and the second finds
// nothing picked, so the count of used skills stops at 1.
TEST_F(Hud, OnlyTheLastPickedCastleSkillIsUsedAndThenCoolsDown)
{
    // Beside the fire of its stage, the player has taken the healing and the mist into battle.
    GameStatic::SkillPrefs.at(1) = GameStatic::SkillPrefs.at(2) = {1, 1, 1};
    Begin(10);
    driver.Press({"BtnSkillMap.OnClickSkill", "0"});
    driver.Press({"BtnSkillMap.OnClickSkill", "1"});
    driver.Tap(MidField());
    driver.Tap(MidField());
    driver.Wait(1.3f);
    EXPECT_EQ(GameStatic::TrackingDailyUsedSkillMap, 1);
    EXPECT_TRUE(IsShown("heal"));
    EXPECT_FALSE(IsShown("fire"));
    EXPECT_TRUE(Driver::FindButtons({"BtnSkillMap.OnClickSkill", "1"}).empty());

    Director().LockMission(MissionKind::kNoCastleSkills);
    // The objective refuses this press. It must not start a cooldown either, because the same
    // button is pressed again for the rain once the ban is lifted.
    driver.Press({"BtnSkillMap.OnClickSkill", "0"});
    driver.Tap(MidField());
    EXPECT_EQ(GameStatic::TrackingDailyUsedSkillMap, 1);

    // Every fireball falls around the point pressed for the rain, also when another skill is placed meanwhile.
    Director().UnlockMission(MissionKind::kNoCastleSkills);
    const Vec2 rain{2.5f, -1};
    driver.Press({"BtnSkillMap.OnClickSkill", "0"});
    driver.Tap(Screen::FromWorld(rain));
    driver.Press({"BtnSkillMap.OnClickSkill", "2"});
    // The mist goes 4 units to the right of the rain. A fireball that followed the newer point
    // would land far outside the 0.76 allowed below.
    driver.Tap(Screen::FromWorld(rain + Vec2(4, 0)));
    float farthest = 0;
    int seen = 0;
    (void)game.Until(
        [&] {
            for (const auto& ball : World::Current().FindAll<PoolObject>()) {
                if (ball->Object().name == "fire") {
                    farthest = std::max(farthest, std::abs(ball->Position().x - rain.x));
                    ++seen;
                }
            }
            // Never true on purpose: Until then runs its full 2.5 s and serves to look at the
            // fireballs on each step. The result is discarded for that reason.
            return false;
        },
        2.5f);
    EXPECT_EQ(GameStatic::TrackingDailyUsedSkillMap, 3);
    // Counts sightings, not fireballs. Without it the distance check would also pass if no
    // fireball had appeared at all.
    EXPECT_GT(seen, 0);
    EXPECT_LE(farthest, 0.76f);
}

TEST_F(Hud, ASilenceOrLockThatEndsFreesTheSkillsButLeavesEachCooldownToRunOut)
{
    Begin(10);
    Cast(2);
    Hero()->Silent(1);
    EXPECT_FALSE(Pressable(1));
    driver.Wait(2.5f);
    EXPECT_TRUE(Pressable(1));
    EXPECT_FALSE(Pressable(2)) << "the knight's skill 2 cools down for 22 s";

    // Blocks that overlap: each end frees only its own.
    const auto first = TestBattle::DummySoldier();
    const auto second = TestBattle::DummySoldier({1, 0});
    // All four blocks start together and end after 1, 2, 3 and 4 s. The loop looks once a second,
    // each time just as one block has run out and a longer one still holds the skills.
    Hero()->Silent(1);
    Hero()->Lock(2);
    first->Lock(3);
    second->Lock(4);
    for (const char* holding : {"the hero's lock", "two soldiers' locks", "the second soldier's lock"}) {
        driver.Wait(1);
        EXPECT_FALSE(Pressable(1)) << holding << " still runs";
    }
    // The second soldier dies with about a second of his lock left, and his death must lift it at
    // once. Skill 2 stays barred, since its own cooldown is not over.
    second->iHealth->ApplyDamage(TestBattle::kDummyHp * 2);
    EXPECT_TRUE(Pressable(1)) << "the last locked soldier died";
    EXPECT_FALSE(Pressable(2));
    first->Lock(1);
    driver.Wait(1.1f);
    EXPECT_TRUE(Pressable(1));
    EXPECT_NEAR(ReadyAgain(2, 20), 22, 0.3f);
}

TEST_F(Hud, TheDragonCanTakeItsFormAgainOnlyWhenItsCooldownHasRunOut)
{
    Begin({.stage = 40, .hero = 90007});
    Cast(4);
    driver.Wait(1);
    EXPECT_FALSE(Pressable(1)) << "the form has begun";
    // Two separate times are measured from the same cast. The other skills come back when the form
    // ends, after 30 to 35 s, while the form's own skill stays away until 75 s.
    const float formOver = ReadyAgain(1, 40);
    EXPECT_GT(formOver, 30);
    EXPECT_LT(formOver, 35);
    EXPECT_FALSE(Pressable(4));
    EXPECT_NEAR(ReadyAgain(4, 50), 75, 0.3f);
}

// The end of a silence frees the skills again, but it must not free those that the objective has
// barred. Skills 1 and 2 come back and 3 and 4 do not.
TEST_F(Hud, ASkillThatAnObjectiveBarsStaysBarredAfterASilence)
{
    Begin({.stage = 45, .mode = 3});
    Ref<Dialog_Mission> briefing;
    ASSERT_TRUE(driver.Until(
        [&briefing] { return static_cast<bool>(briefing = World::Current().FindFirst<Dialog_Mission>()); }));
    briefing->OnClickStartGame();
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
    driver.Wait(1);
    Hero()->Silent(1);
    EXPECT_FALSE(Pressable(1));
    driver.Wait(1.5f);
    EXPECT_TRUE(Pressable(1) && Pressable(2));
    EXPECT_FALSE(Pressable(3) || Pressable(4)) << "only skills 1 and 2 may be used";
}

TEST_F(Hud, NoPickOutlivesTheHeroSoTheFirstPressAfterHisReturnUsesTheSkill)
{
    Begin(10);
    Cast(2);
    driver.Wait(3);
    KillHero(false);
    // 3 s of waiting and 30 s of absence, plus a few steps.
    EXPECT_NEAR(Time::Now() - cast, 33.1, 0.1) << "he comes back by himself";
    driver.Wait(1);
    driver.Press({"BtnSkill.OnClickSkill", "2"});
    EXPECT_TRUE(Hero()->isUseSkill) << "the first press casts the skill that was cast before the death";
    EXPECT_FALSE(Pressable(2));

    // A skill that was only picked goes with him too.
    ASSERT_TRUE(driver.Until([] { return !Hero()->isUseSkill; }, 5));
    driver.Press({"BtnSkill.OnClickSkill", "1"});
    KillHero(true);
    // Looked up after the return, so that the press goes to the button as it is now.
    const Ref<Button> first = Driver::FindButtons({"BtnSkill.OnClickSkill", "1"}).at(0);
    driver.Press(first);
    EXPECT_TRUE(first->Object().GetComponent<BtnSkill>()->IsPicked()) << "the first press picks it";
}

/// A skill pressed while the hero cannot start it, because he is casting another or is away as the Tinker's saw, stays
/// picked until he can, and is then cast without another press.
TEST_F(Hud, ASkillPressedWhileTheHeroIsBusyIsCastAsSoonAsHeCan)
{
    const struct {
        int hero, first, second;
        // Tells how to recognise that the hero is busy: his object is inactive while he is away,
        // otherwise isUseSkill is set.
        bool away;
        float later;
    } cases[] = {
        {90001, 2, 4, false, 0.3f},
        {90001, 3, 2, false, 0.3f},
        {90006, 3, 1, true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.hero << ": skill " << each.first << ", then " << each.second);
        Begin({.stage = 25, .hero = each.hero});
        ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
        // Kept for the whole case, since his object is inactive during part of it and the last
        // check must be made on the same hero.
        const Ref<PlayerController> hero = Hero();
        hero->hp = hero->currentHp = TestBattle::kDummyHp;
        // Within reach, for the saw.
        TestBattle::DummyMonster(Vec2(hero->Position() - TestBattle::At({})) + Vec2(0.5f, 0));

        driver.Press({"BtnSkill.OnClickSkill", std::to_string(each.first)});
        ASSERT_TRUE(driver.Until([&] { return each.away ? !hero->Object().IsActive() : hero->isUseSkill; }, 5));
        driver.Wait(each.later);
        const Ref<Button> second = Driver::FindButtons({"BtnSkill.OnClickSkill", std::to_string(each.second)}).at(0);
        driver.Press(second);
        EXPECT_TRUE(second->Object().GetComponent<BtnSkill>()->IsPicked()) << "it waits";
        EXPECT_TRUE(driver.Until([&] { return !Pressable(each.second); }, 4)) << "it is cast and cools down";
        EXPECT_TRUE(hero->Object().IsActive());
    }
}

TEST_F(Hud, APressThatWaitsIsWithdrawnWhenTheHeroIsSilenced)
{
    Begin({.stage = 25, .hero = 90001});
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
    const Ref<PlayerController> hero = Hero();
    hero->hp = hero->currentHp = TestBattle::kDummyHp;
    driver.Press({"BtnSkill.OnClickSkill", "2"});
    ASSERT_TRUE(driver.Until([&] { return hero->isUseSkill; }, 5));
    const Ref<Button> waiting = Driver::FindButtons({"BtnSkill.OnClickSkill", "4"}).at(0);
    driver.Press(waiting);
    ASSERT_TRUE(waiting->Object().GetComponent<BtnSkill>()->IsPicked());

    // Shared by the silence and the wait, so that the last check always falls half a second after
    // the silence ends.
    constexpr float kSilence = 5;
    hero->Silent(kSilence);
    EXPECT_FALSE(waiting->Object().GetComponent<BtnSkill>()->IsPicked()) << "the press is withdrawn at once";
    driver.Wait(kSilence + 0.5f);
    EXPECT_TRUE(Pressable(4)) << "it was not cast while the hero was silenced, so it does not cool down";
}

TEST_F(Hud, AHoldOnTheSkillsLastsAsLongAsItsCauseAlsoOverARevival)
{
    // A soldier is locked for 20 s at 0 s and the hero comes back at 3 s; then a second hold begins.
    const struct {
        const char* second;
        bool onSoldier;
        // The later end of the two holds: the first lock ends at 20 s, the second hold at from +
        // seconds. A silence from 5.1 s for 10 s is over at 15.1 s, so 20 counts; one from 15.1 s
        // lasts until 25.1 s.
        float from, seconds, freed;
    } cases[] = {
        {"another soldier's lock", true, 5.1f, 20, 25.1f},
        {"the hero's silence", false, 5.1f, 10, 20},
        {"the hero's silence past the first lock", false, 15.1f, 10, 25.1f},
    };
    for (const auto& each : cases) {
        Begin(10);
        ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
        const double start = Time::Now();
        TestBattle::DummySoldier()->Lock(20);
        driver.Wait(3);
        KillHero(true);
        EXPECT_FALSE(Pressable(1)) << "the first soldier's lock still runs";
        // The return took some time of its own, so only what is left until the planned moment is
        // waited.
        driver.Wait(each.from - static_cast<float>(Time::Now() - start));
        if (each.onSoldier)
            TestBattle::DummySoldier({1, 0})->Lock(each.seconds);
        else
            Hero()->Silent(each.seconds);
        EXPECT_TRUE(driver.Until([] { return Pressable(1) && Pressable(2); }, 30));
        EXPECT_NEAR(Time::Now() - start, each.freed, 0.05) << each.second;
    }
}

// The counterpart of the test above: a soldier's lock outlasts the hero's death, but what lay on
// the hero himself does not. With 20 s on each hold and an immediate return, nothing could have
// run out by itself.
TEST_F(Hud, TheHerosOwnSilenceLockAndFormEndWithHisDeath)
{
    const auto allFree = [] { return Pressable(1) && Pressable(2) && Pressable(3) && Pressable(4); };
    Begin(10);
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
    Hero()->Silent(20);
    Hero()->Lock(20);
    KillHero(true);
    EXPECT_TRUE(allFree());

    Begin({.stage = 40, .hero = 90007});
    Cast(4);
    driver.Wait(1);
    KillHero(true);
    EXPECT_TRUE(allFree()) << "the dragon's form and silence, and his cooldown, went with him";
}

TEST_F(Hud, GoldPaidAfterTheResultBringsNoTutorialOverItsWindow)
{
    constexpr int kUpgradeLesson = 9;
    Begin(2);
    GameStatic::Tutorials.at(kUpgradeLesson) = 0;
    // The order is the point here: the result comes first, and only then the gold that could call
    // up the upgrade lesson.
    GameManager::DeclareResult(true);
    GameStatic::SetCurrentGold(GameStatic::Gold);
    EXPECT_FALSE(World::Current().FindFirst<UITutorial>());
}

TEST_F(Hud, ADragScrollsWithinTheMap)
{
    Begin(1);
    driver.Drag(MidField(), MidField() + Vec2(300, 0));
    EXPECT_NEAR(Camera::Main()->Position().x, 0, 1e-4);
    const Vec2 right = Screen::FromWorld({4, -1});
    for (int drag = 0; drag < 3; ++drag)
        driver.Drag(right, right - Vec2(600, 0));
    // The map ends at 20 and the camera's x is 0 at its left end, so the limit depends on the
    // width of the view: with a view 12 units wide it would be 8. Three long drags are enough to
    // run into it.
    EXPECT_NEAR(Camera::Main()->Position().x, 20 - Camera::MainView().Size().x, 1e-3);
}

/// A swipe whose whole travel falls in the step of its release, pressed in one step and moved and let go in the next,
/// scrolls as a slow one does and sends the hero nowhere, at the left end of the map and away from it.
TEST_F(Hud, AQuickSwipeScrollsAsASlowOneDoes)
{
    Begin(1);
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
    // Hero() is used without a check from here on, so he has to survive all the swipes.
    Hero()->hp = Hero()->currentHp = TestBattle::kDummyHp;
    const Vec2 field = MidField();
    // Reads the flag and clears it in one go, so that a target set by one gesture is not taken for
    // the work of the next.
    const auto sent = [] { return std::exchange(Hero()->isMouseTarget, false); };
    const auto place = [](float x) { Camera::Main()->SetPosition({x, 0, Camera::Main()->Position().z}); };

    const float leftEnd = Camera::Main()->Position().x;
    for (const float away : {0.0f, 600.0f}) {
        for (const float travel : {300.0f, -300.0f}) {
            SCOPED_TRACE(testing::Message() << travel << " px, " << away << " px from the left end");
            place(leftEnd);
            if (away > 0)
                driver.Drag(field, field - Vec2(away, 0));
            const float start = Camera::Main()->Position().x;
            driver.Drag(field, field + Vec2(travel, 0));
            const float slow = Camera::Main()->Position().x;
            // Drops whatever the slow drag left in the flag; only the quick swipe is judged.
            sent();

            place(start);
            Input::FeedButton(true, field);
            // The press gets a step of its own. The move and the release are then fed together, so
            // the game first sees the travel in the step that also ends the press.
            driver.Step();
            Input::FeedMove(field + Vec2(travel, 0));
            Input::FeedButton(false, field + Vec2(travel, 0));
            driver.Step();
            EXPECT_NEAR(Camera::Main()->Position().x, slow, 1e-4);
            EXPECT_FALSE(sent());
        }
    }
}

/// The hero walks to where a tap on the field ends, but not at the end of a swipe, nor of a press on the interface.
TEST_F(Hud, OnlyATapOnTheFieldSendsTheHero)
{
    Begin(1);
    ASSERT_TRUE(driver.Until([] { return static_cast<bool>(Hero()); }));
    const Vec2 field = MidField();
    const auto sent = [] { return std::exchange(Hero()->isMouseTarget, false); };

    // Every battle begins at the left end, where a swipe to the right scrolls nothing; then at the right end.
    driver.Drag(field, field + Vec2(300, 0));
    EXPECT_NEAR(Camera::Main()->Position().x, 0, 1e-4);
    EXPECT_FALSE(sent()) << "a swipe at the left end";
    for (int drag = 0; drag < 3; ++drag)
        driver.Drag(field, field - Vec2(600, 0));
    sent();
    const float rightEnd = Camera::Main()->Position().x;
    driver.Drag(field, field - Vec2(300, 0));
    EXPECT_EQ(Camera::Main()->Position().x, rightEnd);
    EXPECT_FALSE(sent()) << "a swipe at the right end";

    driver.Tap(field);
    EXPECT_TRUE(sent()) << "a tap";
    // ReachablePoint may find no point, and the ASSERT keeps the drag from using an empty result.
    const std::optional<Vec2> button = Driver::ReachablePoint(*Driver::FindButtons({"OnClickPause"}).at(0));
    ASSERT_TRUE(button);
    // The tap just before has sent the hero and its flag has been cleared, so a target seen now
    // could only come from this press, which starts on the pause button and ends on the field.
    driver.Drag(*button, field);
    EXPECT_FALSE(sent()) << "a press from a button, after a tap";
}

} // namespace
} // namespace qv
