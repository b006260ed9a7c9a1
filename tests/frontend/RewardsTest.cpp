/*
 * Plays the game's reward flows and compares what the player owns before and after: the cards
 * after a win, the daily calendar, the VIP gifts, the video gift and the stars. Most tests press
 * buttons by operation name, wait for a window or a text, and then read both the shown words and
 * the GameStatic fields. GameStatic is shared by the whole program, so a test sets the stage, mode
 * or diamonds it depends on before the step that pays. Some tests go on to restart from the
 * preferences file, which shows that a result was stored before its window closed.
 */
#include "engine/io/Preferences.h"
#include "frontend/FrontendFixture.h"
#include "frontend/map/SceneWidget.h"
#include "frontend/results/Dialog_GameWin.h"
#include "frontend/rewards/CardDeal.h"
#include "frontend/rewards/Dialog_View.h"
#include "state/DataManager.h"

#include <numeric>
#include <set>

namespace qv {
namespace {

class Rewards : public FrontendFixture {
protected:
    /// Wins stage index 10 for the first time, turns the free card and claims the other three.
    void ClaimAllAfterAMilestone()
    {
        GameStatic::curStageNum = 10;
        GameStatic::curStageMode = 1;
        Enter("game");
        GameStatic::SetWinOrLose(1, true);
        player.Wait(10);
        EXPECT_EQ(GameStatic::StagePrefs[10].level, 1);

        // The free card opens a view, and the claim button cannot be found while that view shows,
        // so the view has to be closed first.
        Press("OnClickCardOpen", "Card1");
        Press("Dialog_View.OnClickExit");
        // Exactly the price of claiming: 99 diamonds are refused elsewhere in these tests, and 250
        // go down to 150.
        GameStatic::diamond = 100;
        // The view of the three claimed cards is still open on return. A caller that needs the
        // window behind it closes the view itself.
        Press("OnClickClaimAll");
    }

    /// Starts the game again with what has been written to disk by now, as after the game is killed.
    void RestartFromWhatIsWritten()
    {
        // The text is taken before Restart and put back after it, so nothing that the restart
        // itself writes or clears can affect the result. If the file cannot be read, value()
        // throws and the test fails.
        const std::filesystem::path file = game.DataFolder() / "preferences.json";
        const std::optional<std::string> written = Files::Read(file);
        game.Restart();
        Files::Replace(file, written.value());
        // The restored file must be open before Start, and Reset drops what the statics still
        // hold. Values checked afterwards therefore come from the file and not from the earlier
        // run.
        Preferences::Open(game.DataFolder());
        GameStatic::Reset();
        game.GetGame().Start();
    }

    /// The card game of stage index 10, its cards dealt, with 250 diamonds.
    void DealStageTenCards()
    {
        TestGame::Make(R"({ "EventManager": {} })");
        GameStatic::curStageNum = 10;
        GameStatic::diamond = 250;
        TestGame::Make(R"({ "extends": "ui/dialogs/reward-cards" })")->SetActive(true);
        Press("Dialog_Reward.OnClickExit");
        // Gives the deal time to end, so that a test can press a card straight away.
        player.Wait(7);
    }
};

TEST_F(Rewards, AViewAddsUpEqualCardsAndSkipsEmptySlots)
{
    const auto diamonds = [](int amount) { return Reward{RewardKind::Diamond, amount}.Card(); };
    // The two cards of 5 are equal and add up to 10. The 7 is of the same kind but is not an equal
    // card, so it keeps an entry of its own, and the empty slot adds no text.
    Dialog_View::Show(std::vector{diamonds(5), {}, diamonds(7), diamonds(5)});
    player.Wait(1);
    EXPECT_TRUE(Shows("Diamond x10. Diamond x7."));
    Press("OnClickExit");
    EXPECT_FALSE(World::Current().FindFirst<Dialog_View>());

    // A single reward is written as each one of a row is.
    Dialog_View::Show(diamonds(5));
    player.Wait(1);
    EXPECT_TRUE(Shows("Diamond x5."));
}

TEST_F(Rewards, ADealHasFourKindsUnlessItIsAMilestonesFirstWin)
{
    // The deal is random, so one round would prove little. Stage 12 is dealt as a first win too,
    // which shows that a first win alone does not make the four cards equal.
    for (int round = 0; round < 200; ++round) {
        std::set<RewardKind> kinds;
        for (const Reward& card : DealCards(12, true)) {
            kinds.insert(card.kind);
            // Each check reads as "if the card is of this kind, its amount is in range", so cards
            // of other kinds pass. Both ends of a range are allowed.
            EXPECT_TRUE(card.kind != RewardKind::SoldierSoul || (card.amount >= 15 && card.amount <= 18));
            EXPECT_TRUE(card.kind != RewardKind::Runes || (card.amount >= 8 && card.amount <= 10));
            EXPECT_TRUE(card.kind != RewardKind::HeroSoul || card.amount == 1);
        }
        // Four kinds among four cards means that no kind comes twice.
        EXPECT_EQ(kinds.size(), 4U);
        EXPECT_TRUE(kinds.contains(RewardKind::HeroSoul));
    }
    // The milestone between the two rounds of heroes names none, so any may come.
    std::set<int> heroes;
    // If the seven heroes are equally likely, the chance that one of them stays away for 200
    // rounds is about 7 * (6/7)^200, or 3 in 10^13, so the exact comparison below does not fail by
    // bad luck.
    for (int round = 0; round < 200; ++round) {
        const CardDeal deal = DealCards(45, true);
        EXPECT_TRUE(std::ranges::all_of(deal, [&deal](const Reward& card) { return card.Card() == deal[0].Card(); }));
        heroes.insert(deal[0].record);
    }
    EXPECT_EQ(heroes, (std::set{0, 1, 2, 3, 4, 5, 6}));
    // The amount grows with the stage by whole division: 10 / 20 + 1 is 1, 40 and 50 both give 3,
    // and 70 gives 4.
    for (const auto& [stage, hero] : {std::pair{10, 0}, {40, 6}, {50, 0}, {70, 3}}) {
        for (const Reward& card : DealCards(stage, true))
            EXPECT_EQ(card.Card(), (Reward{RewardKind::HeroSoul, stage / 20 + 1, hero}.Card())) << stage;
    }
}

TEST_F(Rewards, CardsArePaidByTheFreePickAVideoAndClaimAll)
{
    // A reference, so it follows each payment, while `before` keeps the count from the start.
    const int& souls = GameStatic::HeroPrefs[0].m_soul;
    const int before = souls;
    DealStageTenCards();

    Press("OnClickCardOpen", "Card1");
    EXPECT_EQ(souls, before + 1);
    // The reward view shows its title and its button alone.
    EXPECT_TRUE(Shows("Your Reward"));
    EXPECT_FALSE(Shows("Spoils of War"));
    EXPECT_TRUE(Driver::FindButtons({"OnClickClaimAll", {}, {}}).empty());
    Press("Dialog_View.OnClickExit");
    EXPECT_TRUE(Shows("Watch a video to turn one more card!"));

    // The second card is paid for with a video, so the test waits for the message that follows it
    // instead of a fixed time.
    Press("OnClickCardOpen", "Card2");
    player.UntilText("Open new card successfully!");
    EXPECT_TRUE(Driver::FindButtons({"PopupPanel.OnClickOk", {}, {}}).empty()) << "no third window";
    Press("Dialog_View.OnClickExit");
    EXPECT_EQ(souls, before + 2);

    EXPECT_TRUE(Shows("Claim the other cards for diamonds, or close."));
    // One diamond below the price, to meet the refusal. The same press succeeds once the amount is
    // raised.
    GameStatic::diamond = 99;
    Press("OnClickClaimAll");
    EXPECT_TRUE(Shows("Not enough diamond"));
    GameStatic::diamond = 250;
    Press("OnClickClaimAll");
    // Two cards were left, one soul each, and the view adds them up.
    EXPECT_TRUE(Shows("Hero Soul x2."));
    Press("Dialog_View.OnClickExit");
    EXPECT_TRUE(Shows("Every card is yours!"));
    // One soul from the free card, one from the video and two from the claim make four, and 250 -
    // 100 leaves 150 diamonds.
    EXPECT_EQ(souls, before + 4);
    EXPECT_EQ(GameStatic::Diamond(), 150);
}

TEST_F(Rewards, ClaimAllInsideTheVideoCardsRevealShowsOneViewAfterTheOther)
{
    const int& souls = GameStatic::HeroPrefs[0].m_soul;
    const int before = souls;
    DealStageTenCards();
    Press("OnClickCardOpen", "Card1");
    Press("Dialog_View.OnClickExit");

    Press("OnClickCardOpen", "Card2");
    player.UntilText("Open new card successfully!");
    // Pressed before the view of Card2 has been dealt with, so two views are due at about the same
    // time.
    player.Press({.operation = "OnClickClaimAll", .argument = {}, .under = {}});
    player.Wait(1.5f);
    // The claim's view of two souls comes first and the video card's single soul follows once it
    // is closed. At no point may both be open.
    EXPECT_EQ(World::Current().FindAll<Dialog_View>().size(), 1U);
    EXPECT_TRUE(Shows("Hero Soul x2."));
    Press("Dialog_View.OnClickExit");
    player.Wait(1.5f);
    EXPECT_EQ(World::Current().FindAll<Dialog_View>().size(), 1U);
    EXPECT_TRUE(Shows("Hero Soul x1"));
    Press("Dialog_View.OnClickExit");
    EXPECT_FALSE(World::Current().FindFirst<Dialog_View>());
    // The totals match those of claiming after the reveal: the overlap neither loses a card nor
    // pays one twice.
    EXPECT_EQ(souls, before + 4);
    EXPECT_EQ(GameStatic::Diamond(), 150);
}

TEST_F(Rewards, TheCalendarPaysOnceADayAndStartsAgainAfterThirty)
{
    // Claims the gift at nine o'clock on a day of March 2030 and returns what it paid. Zero
    // diamonds are saved beforehand and the save is loaded again afterwards, so a payment that
    // never reached the store would come back as 0.
    const auto claimOn = [this](int dayOfMonth) {
        WallClock::Simulate(DateTime(2030, 3, dayOfMonth, 9));
        Enter("map");
        GameStatic::diamond = 0;
        DataManager::SaveGame();
        Press("OnClickDaily");
        Press("OnClickGetGift");
        DataManager::LoadGame();
        return GameStatic::Diamond();
    };
    // A last login that cannot be read as a date must not block the claim: it still pays 20, and a
    // second claim on the same day pays nothing.
    Preferences::SetString("LastLoginDateTime", "not a date");
    EXPECT_EQ(claimOn(14), 20);
    EXPECT_EQ(claimOn(14), 0);

    // With 29 days counted, the next claim is the thirtieth. It pays 300 and leaves no day marked,
    // so the calendar can begin again.
    Preferences::SetInt("DaysCount", 29);
    EXPECT_EQ(claimOn(21), 300);
    EXPECT_EQ(std::ranges::count(GameStatic::DailyLogin, 1), 0);

    // With two days counted, the next claim is the third, which pays in potions. That is why the
    // diamonds stay at 0 while the view names 60 potions.
    Preferences::SetInt("DaysCount", 2);
    GameStatic::Vip = 1;
    DataManager::SaveDayVIP(DateTime(2030, 3, 22));
    EXPECT_EQ(claimOn(22), 0);
    EXPECT_TRUE(Shows("Skill Potion x60"));
}

TEST_F(Rewards, AVipOfLevelThreeGetsTheDragonLancer)
{
    Enter("map");
    GameStatic::diamond = 0;
    GameStatic::Vip = 3;
    GameStatic::vipExpire = 5;
    SceneWidget::VIPReward(true);
    player.UntilText("VIP Card x300. Diamond x80. Hero Soul x1. Soldier Soul x20. Zereg x1.");
    // The card's 300 and the level's 80 add up to 380 in the balance, though the view lists them
    // apart.
    EXPECT_EQ(GameStatic::Diamond(), 380);
    EXPECT_EQ(GameStatic::HeroPrefs[6].m_unlock, 1);
}

TEST_F(Rewards, EachVipLevelPaysItsOwnGift)
{
    // Sums one member over all records. A gift may go to any hero, soldier or seed, so the test
    // compares totals and does not depend on which record was chosen.
    const auto total = [](const auto& records, auto member) {
        return std::accumulate(records.begin(), records.end(), 0,
                               [member](int sum, const auto& record) { return sum + record.*member; });
    };
    // The card adds 300 diamonds to whatever the level pays: level 4 gives 150, so 450 with the
    // card. A null line means that no view may open, as for level 0 without a card.
    const struct {
        int vip, daysLeft;
        bool isCard;
        int diamonds, potions, heroSouls, soldierSouls, runes;
        const char* line;
    } cases[] = {
        {0, 5, true, 300, 0, 0, 0, 0, "VIP Card x300."},
        {0, 5, false, 0, 0, 0, 0, 0, nullptr},
        {1, 0, true, 30, 5, 1, 0, 0, "Diamond x30. Hero Soul x1. Skill Potion x5."},
        {2, 4, false, 50, 10, 1, 0, 0, "Diamond x50. Hero Soul x1. Skill Potion x10."},
        {4, 4, true, 450, 0, 2, 40, 20, "VIP Card x300. Diamond x150. Hero Soul x2. Soldier Soul x40. Runes x20."},
        {5, 0, false, 250, 0, 3, 60, 50, "Diamond x250. Hero Soul x3. Soldier Soul x60. Runes x50."},
    };
    Enter("map");
    player.Wait(1);
    for (const auto& gift : cases) {
        // These two start from zero and are compared directly. Souls and runes keep what earlier
        // rounds paid, so they are compared as differences.
        GameStatic::diamond = GameStatic::Potion = 0;
        const int heroSouls = total(GameStatic::HeroPrefs, &HeroPrefs::m_soul);
        const int soldierSouls = total(GameStatic::SoldierPrefs, &SoldierPrefs::m_soul);
        const int runes = total(GameStatic::SeedPrefs, &SeedPrefs::seed);
        GameStatic::Vip = gift.vip;
        GameStatic::vipExpire = gift.daysLeft;
        SceneWidget::VIPReward(gift.isCard);
        player.Wait(1);

        EXPECT_EQ(GameStatic::Diamond(), gift.diamonds) << gift.vip;
        EXPECT_EQ(GameStatic::Potion, gift.potions) << gift.vip;
        EXPECT_EQ(total(GameStatic::HeroPrefs, &HeroPrefs::m_soul) - heroSouls, gift.heroSouls) << gift.vip;
        EXPECT_EQ(total(GameStatic::SoldierPrefs, &SoldierPrefs::m_soul) - soldierSouls, gift.soldierSouls);
        EXPECT_EQ(total(GameStatic::SeedPrefs, &SeedPrefs::seed) - runes, gift.runes) << gift.vip;
        const Ref<Dialog_View> view = World::Current().FindFirst<Dialog_View>();
        EXPECT_EQ(static_cast<bool>(view), gift.line != nullptr) << gift.vip;
        if (view) {
            EXPECT_TRUE(Shows(gift.line)) << gift.line;
            // Closed so that the next round cannot find this round's view.
            Press("Dialog_View.OnClickExit");
        }
    }
}

TEST_F(Rewards, AFirstWinOnAMilestoneDealsFourSoulsOfItsHero)
{
    const int& souls = GameStatic::HeroPrefs[0].m_soul;
    const int before = souls;
    ClaimAllAfterAMilestone();
    EXPECT_TRUE(Shows("Hero Soul x3."));
    // The free card's soul and the three claimed ones.
    EXPECT_EQ(souls, before + 4);
}

TEST_F(Rewards, ACardThatClaimAllPaidIsSpent)
{
    const int& souls = GameStatic::HeroPrefs[0].m_soul;
    const int before = souls;
    ClaimAllAfterAMilestone();
    Press("Dialog_View.OnClickExit");
    // An assertion, because the checks below mean nothing unless the four cards have been paid.
    ASSERT_EQ(souls, before + 4);

    // No card is offered for a video any more, and none pays again.
    EXPECT_FALSE(player.TryPress({.operation = "OnClickCardOpen", .argument = {}, .under = "Card2"}));
    // Leaves time for a late payment to show itself before the souls are counted again.
    player.Wait(5);
    EXPECT_EQ(souls, before + 4);
    EXPECT_TRUE(Shows("Every card is yours!"));
    EXPECT_TRUE(player.FindButtons({.operation = "OnClickClaimAll", .argument = {}, .under = {}}).empty());
}

TEST_F(Rewards, AViewInABattleDoesWithoutTheMap)
{
    Enter("map");
    GameStatic::curStageNum = 10;
    GameStatic::curStageMode = 1;
    Enter("game");
    // No win is reported here. The card window is found by name among the scene's roots and
    // switched on directly, so it runs without a result before it.
    for (SceneObject* root : World::Current().Roots()) {
        if (root->name == "RewardCards")
            root->SetActive(true);
    }
    player.Wait(7.6f);
    Press("OnClickCardOpen", "Card1");
    Press("Dialog_View.OnClickExit");
    EXPECT_FALSE(World::Current().FindFirst<Dialog_View>());
}

TEST_F(Rewards, TheGiftPaysEvenWhenItsDialogIsGone)
{
    Enter("map");
    const int before = GameStatic::Diamond();
    Press("OnClickShowGift");
    Press("OnClickWatch");
    // The scene changes while the video is still under way, so the dialog that asked for it is
    // gone when the reward arrives. The payment must not depend on that dialog.
    game.LoadScene("menu");
    player.UntilText("The Gift has been received successfully!");
    EXPECT_EQ(GameStatic::Diamond(), before + 20);
    EXPECT_EQ(GameStatic::TrackingDailyVideoWatched, 1);
}

TEST_F(Rewards, AWinAndItsCardAreSavedWhileTheResultShows)
{
    const int& souls = GameStatic::HeroPrefs[0].m_soul;
    const int before = souls;
    GameStatic::curStageNum = 10;
    GameStatic::curStageMode = 1;
    Enter("game");
    GameStatic::SetWinOrLose(1, true);
    player.Wait(10);
    Press("OnClickCardOpen", "Card1");
    // The card pays as it is opened. Nothing is pressed between here and the restart, so both the
    // win and the soul must be on disk already.
    ASSERT_EQ(souls, before + 1);

    RestartFromWhatIsWritten();
    EXPECT_EQ(GameStatic::StagePrefs[10].level, 1);
    // Winning stage index 10 also opens the one after it, and that has to survive the restart as
    // well.
    EXPECT_EQ(GameStatic::StagePrefs[11].unlock, 1);
    EXPECT_EQ(GameStatic::TrackingWined, 1);
    EXPECT_EQ(souls, before + 1);
}

TEST_F(Rewards, ALossIsCountedOnDiskWhileItsWindowShows)
{
    GameStatic::curStageNum = 10;
    GameStatic::curStageMode = 1;
    Enter("game");
    GameStatic::SetWinOrLose(0, true);
    player.Wait(10);
    ASSERT_EQ(GameStatic::TrackingLosed, 1);

    RestartFromWhatIsWritten();
    // The restart has reset the statics, so this 1 was read back from the file.
    EXPECT_EQ(GameStatic::TrackingLosed, 1);
}

TEST_F(Rewards, AWinGivesEachModesStarOnce)
{
    TestGame::Make(R"({ "EventManager": {} })");
    const auto window = TestGame::Make<Dialog_GameWin>(
        R"({ "children": { "Win": { "extends": "ui/dialogs/win" }, "RewardCards": {} } })");
    // A row holds the stage, the level it has, the mode that is won and the level expected
    // afterwards. On stage 12 a win in mode 2 lifts level 1 to 2, repeating it changes nothing,
    // and a win in mode 1 does not lower level 3. Stage 4 stays at 1 even when mode 2 is won. The
    // last row is the final stage, which has no next one to unlock.
    const struct {
        int stage, level, mode, newLevel;
    } cases[] = {{0, 0, 1, 1}, {4, 1, 2, 1}, {12, 1, 2, 2}, {12, 2, 2, 2}, {12, 3, 1, 3}, {kStageCount - 1, 2, 3, 3}};

    for (const auto& win : cases) {
        // Starting from zero makes Star() the gain of this win alone, which must equal the rise in
        // level.
        GameStatic::star = 0;
        GameStatic::curStageNum = win.stage;
        GameStatic::curStageMode = win.mode;
        GameStatic::StagePrefs[win.stage].level = win.level;
        window->SetStar();
        EXPECT_EQ(GameStatic::StagePrefs[win.stage].level, win.newLevel);
        EXPECT_EQ(GameStatic::Star(), win.newLevel - win.level);
    }
    // Unlocked by the wins on stage 12.
    EXPECT_EQ(GameStatic::StagePrefs[13].unlock, 1);
}

} // namespace
} // namespace qv
