/*
 * Checks the price and text formulas as plain functions, and then the hero, soldier and skill
 * dialogs that use them. A dialog test puts levels, currencies and unlocks into GameStatic, opens
 * the dialog from the map and presses its buttons, and afterwards reads both the records and the
 * visible texts. Most amounts are chosen to be exactly enough or one short, so a changed price
 * shows at once. The map's red dots are compared with what the dialogs would allow.
 */
#include "collection/Upgrades.h"
#include "collection/CollectionFixture.h"
#include "collection/Dialog_Soldiers.h"
#include "collection/SkillDescription.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/tutorial/Tutorials.h"

#include <functional>

namespace qv {
namespace {

using Heroes = CollectionFixture;
using Soldiers = CollectionFixture;
using CastleSkills = CollectionFixture;
using Lessons = CollectionFixture;

TEST(Upgrades, StarBandsAndPrices)
{
    // Both edges of a band are listed where it spans several levels: leaving any level from 19 to
    // 23 takes 9 stars, and 24 already takes 30. Up to 18 none are needed.
    const std::pair<int, int> bands[] = {{18, 0},   {19, 9},   {23, 9},   {24, 30},  {29, 50},  {34, 90},
                                         {43, 115}, {44, 130}, {53, 130}, {54, 190}, {58, 190}, {59, 230}};
    for (const auto& [level, stars] : bands)
        EXPECT_EQ(Upgrades::StarsToLeave(level), stars) << level;
    // Looked up by the level that is left, so 0 is the price of unlocking and 59 that of the last
    // rise.
    for (const auto& [level, cost] : {std::pair{0, 12}, {1, 26}, {59, 1084}})
        EXPECT_EQ(Upgrades::RuneCost(level), cost);

    SoldierItemBase soldier;
    soldier.baseSoul = 10;
    // With a base of 10, level 1 costs 11 and level 2 costs 12.
    EXPECT_EQ(Upgrades::SoldierSoulCost(soldier, 1), 11);
    EXPECT_EQ(Upgrades::SoldierSoulCost(soldier, 2), 12);
}

TEST(SkillDescription, ScalesItsFieldsWithTheHero)
{
    SkillItemBase skill;
    // Holds a backslash followed by the letter n, as the data does, and the result must have a
    // real line break there.
    skill.desc_en = "{0} {1}\\n{2} {3} {4}";
    skill.args = "2.5|3|0.5|0.25";
    // Fractions are dropped and not rounded: the numbers fit 2.5 x 45 = 112.5 shown as 112, 0.5 x
    // 701 = 350.5 as 350, and 0.25 x 45 = 11.25 as 11.
    EXPECT_EQ(DescribeSkill(skill, 4, 3, 45, 701, EnumID::Language::EN), "112 3\n350 11 3");
    // The second argument is put in unscaled and has to be whole, so 3.5 is an error in the data
    // and is not cut to 3.
    skill.args = "2.5|3.5|0.5|0.25";
    EXPECT_THROW(DescribeSkill(skill, 4, 3, 45, 701, EnumID::Language::EN), DataError);
}

TEST_F(Heroes, ALevelTakesSoulsOrElseOnlyDiamondsAndIsSavedAtOnce)
{
    const int cost = Asset<HeroSoulCostBase>::Load("data/hero-soul-cost")->upgradeCost[0];
    // Exactly the price of the first rise. The second press therefore finds no souls left, and it
    // is refused as long as there are no diamonds to pay instead.
    GameStatic::HeroPrefs[0].m_soul = cost;
    Open("OnClickHeroes");
    EXPECT_TRUE(HasRedDot("Heroes"));
    EXPECT_TRUE(Shows("(Level unlock 2)"));

    Press("OnClickBtnUpgrade");
    EXPECT_FALSE(HasRedDot("Heroes"));
    EXPECT_FALSE(Shows("(Level unlock 2)"));
    Press("OnClickBtnUpgrade");
    EXPECT_TRUE(Shows("Not enough soul to upgrade."));

    // Given only after the refusal above, so that the next rise can be paid in diamonds alone.
    GameStatic::SetDiamond(1000);
    Press("OnClickBtnUpgrade");
    // Loads right after the press, so the level must have been saved by the upgrade itself. The
    // record then shows level 3 after two rises, and 0 souls.
    DataManager::LoadGame();
    EXPECT_EQ(GameStatic::HeroPrefs[0], HeroPrefs(90001, 1, 3, 1, 0));
    EXPECT_LT(GameStatic::Diamond(), 1000);
    EXPECT_EQ(GameStatic::TrackingHeroUpgrade, 2);
}

TEST_F(Heroes, AreBoughtThenSelectedThenLevelled)
{
    // Exactly the price of hero 4, who must therefore be bought with nothing left over.
    GameStatic::diamond = 1680;
    GameStatic::HeroPrefs[4].m_level = 4;
    GameStatic::HeroPrefs[4].m_soul = 100;
    Open("OnClickHeroes");
    // These heroes must stay locked, and since the diamonds have to last for hero 4, a purchase
    // here would also fail the checks below.
    for (const int outOfReach : {1, 2, 6}) {
        Choose("OnClickHead", outOfReach);
        Press("OnClickBtnUpgrade");
        EXPECT_EQ(GameStatic::HeroPrefs[outOfReach].m_unlock, 0);
    }

    Choose("OnClickHead", 4);
    // The same button buys at the first press, selects at the second and raises the level at the
    // third. Buying alone leaves hero 0 selected.
    Press("OnClickBtnUpgrade");
    EXPECT_EQ(GameStatic::Diamond(), 0);
    EXPECT_EQ(GameStatic::heroSelected, 0);
    EXPECT_TRUE(HasRedDot("Heroes"));
    Press("OnClickBtnUpgrade");
    EXPECT_EQ(GameStatic::heroSelected, 4);
    Press("OnClickBtnUpgrade");
    // Level 5 also raises the hero's skill to 2 and soldier 61016 to level 2.
    EXPECT_EQ(GameStatic::HeroPrefs[4].m_level, 5);
    EXPECT_EQ(GameStatic::HeroPrefs[4].m_skill, 2);
    EXPECT_EQ(GameStatic::getSoldierPref(61016)->m_level, 2);
}

TEST_F(Heroes, TheStarGateSpendsNothingAndTheRedDotIgnoresIt)
{
    // One star short of the 9 that it takes to leave level 19, while the souls would be enough.
    GameStatic::star = 8;
    GameStatic::HeroPrefs[0] = HeroPrefs(90001, 1, 19, 4, 500);
    Open("OnClickHeroes");
    Press("OnClickBtnUpgrade");
    EXPECT_TRUE(Shows("Requirement 9 star to upgrade level 20"));
    // The gate is checked before payment, so the 500 souls are still there.
    EXPECT_EQ(GameStatic::HeroPrefs[0].m_soul, 500);
    EXPECT_TRUE(HasRedDot("Heroes"));

    // Just enough to leave level 59. At 60 the button can no longer be pressed, and the stars are
    // all still there, as they are a condition and not a price.
    GameStatic::star = 230;
    GameStatic::HeroPrefs[0].m_level = 59;
    Press("OnClickBtnUpgrade");
    EXPECT_FALSE(player.TryPress({.operation = "OnClickBtnUpgrade", .argument = {}, .under = {}}));
    EXPECT_EQ(GameStatic::HeroPrefs[0].m_level, 60);
    EXPECT_EQ(GameStatic::Star(), 230);
    EXPECT_FALSE(HasRedDot("Heroes"));
}

TEST_F(Heroes, EachRedDotAsksItsDialogBeforeItWasEverOpened)
{
    // Each function makes one dialog's upgrade or claim possible. The changes stay in place for
    // the later cases, which is why a case looks at no button but its own.
    const std::pair<std::string, std::function<void()>> dots[] = {
        {"Heroes", [] { GameStatic::HeroPrefs[0].m_soul = 100; }},
        {"Soldiers", [] { GameStatic::star = 1; }},
        {"Skills", [] { GameStatic::Potion = 30; }},
        {"Achievements", [] { GameStatic::TrackingEnemiesDestroyed = 10; }},
    };
    for (const auto& [button, enable] : dots) {
        SCOPED_TRACE(button);
        // No dialog is opened in this loop, so the dot has to be right from entering the map
        // alone. It is seen off first, which ties its appearance to the change.
        Enter("map");
        player.Wait(0.1f);
        EXPECT_FALSE(HasRedDot(button));
        enable();
        Enter("map");
        player.Wait(0.1f);
        EXPECT_TRUE(HasRedDot(button));
    }
}

TEST_F(Heroes, EveryHerosAndSoldiersTextsFitAtTheHighestLevel)
{
    const auto expectFit = [] {
        for (const Ref<Text>& text : Driver::VisibleTexts())
            EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->GetText();
    };
    for (HeroPrefs& hero : GameStatic::HeroPrefs)
        hero.m_level = kMaxLevel;
    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs)
        soldier.m_level = kMaxLevel;

    for (const EnumID::Language language : {EnumID::Language::EN, EnumID::Language::VN}) {
        // Set before Open enters the map and shows the dialog, so that the texts are looked at in
        // this language.
        GameStatic::language = language;
        Open("OnClickHeroes");
        for (int hero = 0; hero < kHeroCount; ++hero) {
            Choose("OnClickHead", hero);
            for (int skill = 0; skill < kHeroSkillCount; ++skill) {
                Choose("OnClickSkill", skill);
                expectFit();
            }
        }
        Open("OnClickSoldier");
        for (int soldier = 0; soldier < Dialog_Soldiers::kSoldierCount; ++soldier) {
            Choose("OnClickItemSoldier", soldier);
            expectFit();
        }
    }
}

TEST_F(Soldiers, TheTopLevelOffersNoPriceAndNoUpgradeInAnyDialog)
{
    // Enough of everything that only the level could stop a rise.
    GameStatic::star = 230;
    GameStatic::diamond = 100000;
    GameStatic::Potion = 100000;
    GameStatic::HeroPrefs[0].m_level = kMaxLevel;
    GameStatic::SoldierPrefs[0].m_unlock = 1;
    GameStatic::SoldierPrefs[0].m_level = kMaxLevel;
    GameStatic::SkillPrefs[0] = SkillPrefs(1, kMaxLevel, 0);
    GameStatic::SeedPrefs[0] = SeedPrefs(0, 1, kMaxLevel, 0, 5000);
    // What to open and choose, the operation that must have no button left, and the pieces of text
    // that must be gone. A lone slash stands for any display of held and needed amounts.
    struct Case {
        const char* dialog;
        std::function<void()> choose;
        const char* upgrade;
        std::vector<std::string> gone;
    };
    const Case cases[] = {
        {"OnClickHeroes", [] {}, "OnClickBtnUpgrade", {"UPGRADE", "to upgrade", "/"}},
        {"OnClickSoldier",
         [this] { Choose("OnClickItemSoldier", 0); },
         "OnClickBtnUpgrade",
         {"UPGRADE", "to upgrade this soldier", "0/"}},
        {"OnClickSkill", [] {}, "OnClickUpgrade", {"UPGRADE", " / "}},
        {"OnClickSkill", [this] { Choose("OnClickSelectTab", 1); }, "OnClickUpgradeSeed", {"UPGRADE", " / "}},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.upgrade);
        Open(shown.dialog);
        shown.choose();
        EXPECT_TRUE(Shows("Max"));
        // The lookup has to come back empty: a button that could still be pressed would offer a
        // rise beyond the highest level.
        EXPECT_TRUE(player.FindButtons({.operation = shown.upgrade, .argument = {}, .under = {}}).empty());
        for (const std::string& text : shown.gone)
            EXPECT_FALSE(Shows(text)) << text;
    }
}

TEST_F(Soldiers, ANewRefusalTakesThePlaceOfTheOneShowing)
{
    Open("OnClickSoldier");
    // The presses follow each other within 0.06 seconds, so an earlier message would still be on
    // show when the next one comes. Exactly one may be visible at the end.
    for (int press = 0; press < 3; ++press) {
        player.Press({.operation = "OnClickBtnUpgrade", .argument = {}, .under = {}});
        player.Wait(0.06f);
    }
    EXPECT_EQ(std::ranges::count_if(
                  Driver::VisibleTexts(),
                  [](const Ref<Text>& text) { return text->PlainText() == "Not enough star to unlock this soldier"; }),
              1);
}

TEST_F(Soldiers, AreUnlockedByStarsInTheOrderOfTheirRow)
{
    Open("OnClickSoldier");
    Press("OnClickBtnUpgrade");
    EXPECT_TRUE(Shows("Not enough star to unlock this soldier"));
    EXPECT_FALSE(HasRedDot("Soldiers"));

    GameStatic::star = 160;
    // Card 1 is refused because Viking comes before it. Card 5 opens although card 1 is still
    // locked, and card 6 follows it, so the order holds within a row and not across all cards.
    for (const int card : {1, 5, 6}) {
        Choose("OnClickItemSoldier", card);
        Press("OnClickBtnUpgrade");
        EXPECT_EQ(GameStatic::SoldierPrefs[card].m_unlock, card == 1 ? 0 : 1);
        // The message is demanded for card 1 alone, and the other two pass whatever is shown.
        EXPECT_TRUE(card != 1 || Shows("Must unlock Viking first"));
    }
    // Unlocking two soldiers has taken no stars, which are a threshold here too.
    EXPECT_EQ(GameStatic::Star(), 160);
    EXPECT_TRUE(HasRedDot("Soldiers"));
}

TEST_F(Soldiers, NameTheOneToUnlockFirstAsItsOwnCardDoes)
{
    // Plenty of stars, so it is the order and not the price that stops card 3.
    GameStatic::star = 160;
    Open("OnClickSoldier");
    Choose("OnClickItemSoldier", 3);
    Press("OnClickBtnUpgrade");
    EXPECT_TRUE(Shows("Must unlock Assassin first"));
}

TEST_F(Soldiers, TheDruidRisesWithHisBearAndDiamondsLeaveHisSouls)
{
    SoldierPrefs& druid = *GameStatic::getSoldierPref(62003);
    druid.m_unlock = 1;
    druid.m_level = 18;
    // One soul is too few, so the rise is paid in diamonds, and the soul must not be taken as part
    // of the price.
    druid.m_soul = 1;
    GameStatic::diamond = 1000;
    Open("OnClickSoldier");
    Choose("OnClickItemSoldier", 7);
    // The first press goes from 18 to 19. The second is refused, since leaving 19 takes 9 stars.
    Press("OnClickBtnUpgrade");
    Press("OnClickBtnUpgrade");

    EXPECT_TRUE(Shows("Requires 9 stars to upgrade level 20"));
    EXPECT_EQ(druid.m_level, 19);
    EXPECT_EQ(druid.m_soul, 1);
    EXPECT_EQ(GameStatic::Diamond(),
              1000 - Upgrades::SoldierDiamondCost(*Asset<SoldierItemBase>::Load("data/soldiers#62003"), 18));
    // Soldier 62007 rises along with the druid, and 62006 stays as it was.
    EXPECT_EQ(GameStatic::getSoldierPref(62007)->m_level, 2);
    EXPECT_EQ(GameStatic::getSoldierPref(62006)->m_level, 1);
}

TEST_F(CastleSkills, TakeTheirPotionsExactly)
{
    // Unlocking takes 30 and leaves 31, one short of the 32 that the next level costs.
    GameStatic::Potion = 61;
    Open("OnClickSkill");
    EXPECT_TRUE(HasRedDot("Skills"));
    Press("OnClickUpgrade");
    EXPECT_TRUE(Shows("247"));
    Press("OnClickUpgrade");
    EXPECT_TRUE(Shows("Not enough potion of skill to upgrade"));
    EXPECT_TRUE(Shows("31 / 32"));
    EXPECT_EQ(GameStatic::SkillPrefs[0], SkillPrefs(1, 1, 0));
}

TEST_F(CastleSkills, AThirdSelectionEvictsOneOfTheOthers)
{
    // The fields are unlocked, level and selected. Skills 1 and 3 fill both places, 0 is free to
    // be chosen, and 2 is still locked.
    GameStatic::SkillPrefs = {{1, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}};
    const std::vector<SkillPrefs>& skills = GameStatic::SkillPrefs;
    Open("OnClickSkill");
    Choose("OnClickSelect", 2);
    EXPECT_EQ(skills[2].selected, 0);
    EXPECT_TRUE(Shows("Must unlock Warding Mist first"));
    Choose("OnClickSelect", 0);
    EXPECT_EQ(skills[0].selected, 1);
    // Either of the two may give way, so the sum is checked and not which one it was.
    EXPECT_EQ(skills[1].selected + skills[3].selected, 1);
    // Choosing a skill that is already selected takes it out again.
    Choose("OnClickSelect", 0);
    EXPECT_EQ(skills[0].selected, 0);
}

/// A game that ends just after a lesson's step, before its dialog has offered the next one, finds that one offered
/// when the dialog next opens, and the lesson goes on from there.
TEST_F(Lessons, TheStepThatAGameEndedBeforeComesBackWhenItsDialogOpens)
{
    const struct {
        const char* dialog;
        int step;
    } cases[] = {{"OnClickSkill", 30}, {"OnClickSkill", 29}, {"OnClickHeroes", 18}, {"OnClickSoldier", 6}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "step " << each.step);
        // Everything before the case's step is done, and that step and the later ones are open, as
        // if the game had ended between the two.
        for (int step = 0; step < Tutorials::kStepCount; ++step)
            GameStatic::Tutorials.at(step) = step < each.step ? 1 : 0;
        DataManager::SaveTutorial();
        Open(each.dialog);
        // Fetched anew in each case, because Open enters the map again.
        Tutorials& tutorials = SceneWidget::Instance()->tutorials;
        ASSERT_TRUE(player.Until([&] { return tutorials.GetTutorial(each.step).IsVisible(); }, 3));
        Press("UITutorial.OnClick");
        EXPECT_EQ(GameStatic::Tutorials.at(each.step), 1);
        // Finishing the step has to bring up the next one without the dialog being opened again.
        EXPECT_TRUE(player.Until([&] { return tutorials.GetTutorial(each.step + 1).IsVisible(); }, 3));
    }
}

TEST_F(CastleSkills, ARuneIsPaidInItsOwnItemsAndReplacesTheSelectedOne)
{
    // The fields are type, unlocked, level, selected and items held. Rune 0 is at the highest
    // level, so its 5000 items buy nothing. Rune 1 has exactly the 12 that unlocking costs, and
    // rune 2 has one too few, so the red dot can come from rune 1 alone.
    GameStatic::SeedPrefs = {{0, 1, 60, 1, 5000}, {1, 0, 0, 0, 12}, {2, 0, 0, 0, 11}};
    Open("OnClickSkill");
    Choose("OnClickSelectTab", 1);
    Choose("OnClickSelectSeed", 1);
    // Rune 1 is still locked, so choosing it leaves rune 0 selected.
    EXPECT_EQ(GameStatic::GetSeedPrefSelected()->type, 0);
    EXPECT_TRUE(HasRedDot("Skills"));

    Press("OnClickUpgradeSeed");
    EXPECT_FALSE(HasRedDot("Skills"));
    Choose("OnClickSelectSeed", 1);
    EXPECT_EQ(*GameStatic::GetSeedPrefSelected(), SeedPrefs(1, 1, 1, 1, 0));
    // A second choice of the selected rune leaves none selected, which the lookup reports as null.
    Choose("OnClickSelectSeed", 1);
    EXPECT_EQ(GameStatic::GetSeedPrefSelected(), nullptr);
}

} // namespace
} // namespace qv
