/*
 * Drives the shop and the treasure dialog through their buttons, and compares what is held in
 * GameStatic with what a reload from disk brings back. Chest waits hang on two stored texts,
 * _lastDateTime1 for silver and _lastDateTime2 for gold, which the tests write directly, while
 * WallClock::Simulate moves the present. DataManager::LoadGame replaces the values in memory, so
 * anything not saved before it is lost to the lines that follow.
 */
#include "collection/Chests.h"
#include "collection/CollectionFixture.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "frontend/tutorial/Tutorials.h"
#include "state/DataManager.h"
#include "state/UserSaveData.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Shop = CollectionFixture;

TEST_F(Shop, SellsWhileTheDiamondsLastInTheLanguageOfTheSystem)
{
    // Two purchases at 30 take 89 down to 29, and the third tap is refused.
    GameStatic::diamond = 89;
    // The two languages differ on purpose. The texts must follow the system language, so the
    // English word "enough" may not turn up in the refusal.
    Localization::SetSystemLanguage(Language::Vietnamese);
    Localization::SetCurrentLanguage(Language::English);
    Open("OnClickStore");
    EXPECT_TRUE(Shows("Tăng 500 vàng"));
    for (int tap = 0; tap < 3; ++tap)
        Choose("OnClickBuyItem", 0);
    EXPECT_EQ(GameStatic::Diamond(), 29);
    EXPECT_TRUE(Shows("Quantity: 2"));
    EXPECT_TRUE(Shows("Không đủ kim cương"));
    EXPECT_FALSE(Shows("enough"));
}

TEST_F(Shop, RaisesTheVipLevelOneTapAtATimeAndPaysItsReward)
{
    // Enough for two levels. The first pays 30 diamonds and the second 50, which makes the 80. The
    // bar then reads 100 of 2500, so the two levels have used up 1400 of the 1500.
    GameStatic::diamondIAPCount = 1500;
    Open("OnClickStore");
    Choose("OnClickSelectTab", 1);
    for (const int diamonds : {30, 80}) {
        Press("OnClickUpgradeVIP");
        EXPECT_EQ(GameStatic::Diamond(), diamonds);
        Press("Dialog_View.OnClickExit");
    }
    EXPECT_TRUE(Driver::FindButtons({"OnClickUpgradeVIP", {}, {}}).empty()) << "short of the next level it is disabled";
    EXPECT_EQ(GameStatic::Vip, 2);
    EXPECT_TRUE(Shows("100 / 2500"));
    EXPECT_EQ(GameStatic::DayVIP.Date(), WallClock::Now().Date());

    // Vip is set behind the open dialog, so the tab is chosen again before its texts are read.
    GameStatic::Vip = kMaxVip;
    Choose("OnClickSelectTab", 1);
    EXPECT_TRUE(Shows("You are VIP5"));
    EXPECT_TRUE(Driver::FindButtons({"OnClickUpgradeVIP", {}, {}}).empty());
}

TEST_F(Shop, OnlyTheSilverChestAndTheClosingTreasureDialogSaveOfTheseDialogs)
{
    GameStatic::diamond = 1000;
    GameStatic::star = 1;
    GameStatic::Potion = 30;
    // Both waits start now, so neither chest is free and each opening below has a price: 60 for
    // silver and 150 for gold.
    Preferences::SetString("_lastDateTime1", WallClock::Now().ToText());
    Preferences::SetString("_lastDateTime2", WallClock::Now().ToText());
    Enter("map");
    // Reading the stored values is not free of effects: the load puts them in place of those in
    // memory, which undoes every unsaved purchase.
    const auto stored = [] {
        DataManager::LoadGame();
        return std::tuple(GameStatic::Diamond(), GameStatic::SoldierPrefs[0].m_unlock, GameStatic::SkillPrefs[0].unlock,
                          GameStatic::ItemBagPrefs[0].m_quantity);
    };

    for (const auto& [dialog, action] : {std::pair{"OnClickSoldier", "Dialog_Soldiers.OnClickBtnUpgrade"},
                                         {"OnClickSkill", "Dialog_Skill.OnClickUpgrade"},
                                         {"OnClickStore", "Dialog_Shop.OnClickBuyItem"}}) {
        Press(std::string("SceneWidget.") + dialog);
        // The shop's operation needs the index of the item, which the other two do without.
        if (std::string_view(action).ends_with("BuyItem"))
            Choose(action, 0);
        else
            Press(action);
        Press("OnClickExit");
    }
    // Has to come before stored(), whose load takes the item away again.
    EXPECT_EQ(GameStatic::ItemBagPrefs[0].m_quantity, 1);
    EXPECT_EQ(stored(), std::tuple(1000, 0, 0, 0));

    Press("SceneWidget.OnClickTreasure");
    Press("OnClickTreasure2");
    Press("Dialog_View.OnClickExit");
    // The gold chest takes 1000 to 850 in memory only. The load in the next line brings back 1000,
    // and that is why the silver chest then leaves 940 and not 790.
    EXPECT_EQ(GameStatic::Diamond(), 850);
    EXPECT_EQ(std::get<0>(stored()), 1000);
    Press("OnClickTreasure1");
    Press("Dialog_View.OnClickExit");
    EXPECT_EQ(std::get<0>(stored()), 940);
    Press("OnClickTreasure2");
    Press("Dialog_View.OnClickExit");
    // Closing the dialog saves what the gold chest had left unsaved: 940 - 150 = 790.
    Press("Dialog_Treasure.OnClickClose");
    EXPECT_EQ(std::get<0>(stored()), 790);
}

class Treasure : public CollectionFixture {
protected:
    // Gives the text at a path below the dialog, or an empty string when that text object is
    // itself switched off.
    static std::string Caption(std::string_view path)
    {
        const Ref<SceneObject> text = World::Current().FindNamed("TreasureDialog")->Find(path);
        // Also while a reward view hides the dialog's body.
        return text->IsActiveSelf() ? text->GetComponent<Text>()->GetText() : "";
    }
};

TEST_F(Treasure, AFreeOpeningStartsTheWaitAndThenItCostsDiamonds)
{
    // Does not parse as a date, so no wait is running and the first opening is free.
    Preferences::SetString("_lastDateTime1", "no date");
    GameStatic::diamond = 60;
    Open("OnClickTreasure");
    EXPECT_EQ(Caption("Silver/Open/Label"), "Free");
    // The first opening is free and leaves 60, the second costs all 60, and the third, after the
    // loop, is refused.
    for (const int left : {60, 0}) {
        Press("OnClickTreasure1");
        Press("Dialog_View.OnClickExit");
        EXPECT_EQ(GameStatic::Diamond(), left);
    }
    Press("OnClickTreasure1");
    EXPECT_TRUE(Shows("Not enough diamond"));
    EXPECT_EQ(Caption("Silver/Open/Label"), "(diamond)60");

    Press("Dialog_Treasure.OnClickClose");
    // Silver's wait is 360 seconds, so five are left here. They run down during the press and the
    // wait of four seconds that follow.
    WallClock::Simulate(*DateTime::Parse(Preferences::GetString("_lastDateTime1")) + 355s);
    Press("SceneWidget.OnClickTreasure");
    EXPECT_EQ(Caption("Silver/Time"), "00:02");
    player.Wait(4);
    EXPECT_EQ(Caption("Silver/Open/Label"), "Free");
}

TEST_F(Treasure, ALongWaitDoesNotDriftAndATimeInTheFutureFreesNothing)
{
    Enter("map");
    // A start that lies ahead must not count as a wait that is over, even two minutes later.
    Preferences::SetString("_lastDateTime1", (WallClock::Now() + 30s).ToText());
    Preferences::SetString("_lastDateTime2", WallClock::Now().ToText());
    Press("SceneWidget.OnClickTreasure");
    // Many frames pass here, so a countdown that lost a little in each would show. Gold's 20 hours
    // less some two minutes leave 19:57:57.
    player.Wait(120.4f);
    EXPECT_EQ(Caption("Gold/Time"), "19:57:57");
    EXPECT_EQ(Caption("Silver/Open/Label"), "(diamond)60");
}

TEST_F(Treasure, ATutorialGiftIsOnDiskAsSoonAsItsStep)
{
    struct Lesson {
        int step;
        // A function and not a kept reference, so that the value is looked up anew after the load.
        int& (*held)();
    };
    for (const Lesson& lesson : {Lesson{13, []() -> int& { return GameStatic::HeroPrefs.front().m_soul; }},
                                 Lesson{24, []() -> int& { return GameStatic::Potion; }}}) {
        SCOPED_TRACE(lesson.step);
        // Marks the steps before the lesson's as done and the rest as open. For step 13 that is 0
        // to 12, which makes 13 the next one offered.
        for (int step = 0; step < Tutorials::kStepCount; ++step)
            GameStatic::Tutorials.at(step) = step < lesson.step ? 1 : 0;
        DataManager::SaveTutorial();
        const int before = lesson.held();
        Open("OnClickTreasure");
        const ButtonQuery overlay{"UITutorial.OnClick", {}, {}};
        ASSERT_TRUE(player.Until([&overlay] { return !Driver::FindButtons(overlay).empty(); }, 3));
        Press(overlay.operation);
        const int given = lesson.held() - before;
        EXPECT_GT(given, 0);

        // What a game that is killed now would start with.
        Preferences::Open(game.DataFolder());
        // The test itself saves nothing after the tap, so what the load finds was written by the
        // step.
        DataManager::LoadGame();
        EXPECT_EQ(GameStatic::Tutorials.at(lesson.step), 1);
        EXPECT_EQ(lesson.held(), before + given);
    }
}

TEST_F(Treasure, TheCountdownShowsTheWholeWaitForAFrameAndItsLastSecondAsNoTimeLeft)
{
    Preferences::SetString("_lastDateTime1", "no date");
    Preferences::SetString("_lastDateTime2", "no date");
    Open("OnClickTreasure");
    for (const auto& [chest, time, whole, then] : {std::tuple{"OnClickTreasure1", "Silver/Time", "06:00", "05:59"},
                                                   {"OnClickTreasure2", "Gold/Time", "20:00:00", "19:59:59"}}) {
        player.Press({.operation = chest, .argument = {}, .under = {}});
        // Read before another frame runs, since one Step later a second is already gone from the
        // display.
        EXPECT_EQ(Caption(time), whole);
        player.Step();
        EXPECT_EQ(Caption(time), then);
        Press("Dialog_View.OnClickExit");
    }

    const DateTime opened = *DateTime::Parse(Preferences::GetString("_lastDateTime1"));
    const Ref<SceneObject> dialog = World::Current().FindNamed("TreasureDialog");
    for (const auto& [fraction, first] : {std::pair{0.5f, "00:00"}, {1.0f, ""}}) {
        // The dialog is hidden while the clock moves, so its first frame afterwards meets the time
        // that is left. At 359 of 360 seconds, waiting 0.5 leaves half a second, shown as 00:00,
        // and waiting 1.0 leaves none, shown as an empty caption.
        dialog->SetActive(false);
        WallClock::Simulate(opened + 359s);
        player.Wait(fraction);
        dialog->SetActive(true);
        player.Step();
        EXPECT_EQ(Caption("Silver/Time"), first) << fraction;
        player.Step();
        EXPECT_EQ(Caption("Silver/Open/Label"), "Free") << fraction;
    }
}

TEST_F(Treasure, AFreeOpeningIsOnDiskWithItsCard)
{
    for (const auto& [chest, timer] :
         {std::pair{"OnClickTreasure1", "_lastDateTime1"}, {"OnClickTreasure2", "_lastDateTime2"}}) {
        SCOPED_TRACE(chest);
        Preferences::SetString(timer, "no date");
        Open("OnClickTreasure");
        const UserSaveData before = UserSaveData::Capture();
        Press(chest);
        const UserSaveData opened = UserSaveData::Capture();
        // Without this the comparison after the load would also pass if the opening had changed
        // nothing.
        EXPECT_FALSE(opened == before);

        // What a game that is killed now would start with.
        Preferences::Open(game.DataFolder());
        DataManager::LoadGame();
        EXPECT_TRUE(UserSaveData::Capture() == opened);
        EXPECT_TRUE(DateTime::Parse(Preferences::GetString(timer)));
        Press("Dialog_View.OnClickExit");
    }
}

TEST_F(Treasure, TheBigChestGrantsWhatItsCardsShowWithinTheirRanges)
{
    std::map<RewardKind, std::set<int>> amounts;
    int potions = 0;
    // 50 chests of 20 cards make 1000 draws, so that each amount in the range can be expected to
    // turn up at least once.
    for (int chest = 0; chest < 50; ++chest) {
        const auto cards = Chests::Get().big.Open();
        ASSERT_EQ(cards.size(), 20);
        for (const GameStruct::CardRerward& card : cards) {
            const auto kind = static_cast<RewardKind>(card.typeReward);
            amounts[kind].insert(card.num);
            potions += kind == RewardKind::SkillPotion ? card.num : 0;
        }
    }
    // Checked before the lookup below, because operator[] would add a missing kind and change the
    // size.
    EXPECT_EQ(amounts.size(), 5);
    EXPECT_EQ(amounts[RewardKind::HeroSoul], (std::set{4, 5, 6, 7}));
    EXPECT_EQ(GameStatic::Potion, potions);
}

} // namespace
} // namespace qv
