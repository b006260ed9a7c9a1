/*
 * Saves, damages and reloads the player's progress and checks what the game then holds, shows and
 * sends. Progress lives in the GameStatic globals; DataManager moves it to and from the
 * Preferences entries, and UserSaveData takes a copy of it for comparison or for the cloud. A
 * typical test launches the managers, changes the globals or the stored entries, relaunches, and
 * reads the globals again. DamagedSaveTest goes below the entries and swaps the preferences file
 * and its backup, so there the order is restart, replace the files, reopen the store, launch.
 */
#include "state/DataManager.h"

#include "dev/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/net/Web.h"
#include "engine/ui/Text.h"
#include "state/Encryption.h"
#include "state/FirstStart.h"
#include "state/GameStatic.h"
#include "state/StoredArrays.h"
#include "state/UserSaveData.h"
#include "support/TestGame.h"

#include <sstream>

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

// Splits at any run of whitespace, line breaks included, so a long list of names can be wrapped
// freely inside a raw string.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

class DataManagerTest : public testing::Test {
protected:
    static void Launch()
    {
        TestGame::Make(R"({ "EventManager": {} })");
        TestGame::Make(R"({ "extends": "scenes/_managers" })");
    }

    /// Restarts, letting `damage` at the store before it is loaded.
    void Relaunch(const Action& damage = [] {})
    {
        // Some tests change GameStatic and come here without a save of their own, and expect the
        // changes to be loaded again. Damage has to fall between the restart and the launch, which
        // does the loading.
        game.Restart();
        damage();
        Launch();
    }

    // Reads a record array from the store itself, not from GameStatic. The name is encrypted to
    // get the key, which works only because the same text encrypts to the same result each time. A
    // record that does not decrypt makes value() throw and so fails the test.
    static std::vector<std::string> StoredRecords(std::string_view name)
    {
        std::vector<std::string> texts = LoadTextArray(EncryptString(name));
        for (std::string& text : texts)
            text = DecryptString(text).value();
        return texts;
    }

    // Matches a part of the text in any Text of the current world, so a test can look for one
    // phrase or path of a longer message.
    static bool Shows(std::string_view part)
    {
        return std::ranges::any_of(World::Current().FindAll<Text>(), [part](const Ref<Text>& text) {
            return text->PlainText().find(part) != std::string::npos;
        });
    }

    // Looks at the stored entry, which differs from GameStatic::Star() until a save has happened.
    static std::string StoredStars() { return DecryptString(Preferences::GetString(EncryptString("Star"))).value(); }

    TestGame game;
};

TEST_F(DataManagerTest, AFirstStartWritesExactlyItsEntries)
{
    Launch();
    game.Steps();
    Json file = Json::Parse(Files::Read(game.DataFolder() / "preferences.json").value(), "preferences");
    // Taking an entry also removes it from the parsed copy. Once every expected entry has been
    // taken the copy must be empty, and that is how an entry too many is noticed at the end.
    const auto take = [&file](const std::string& key) {
        std::string value = file.At(key).Dump();
        file.Erase(key);
        return value;
    };
    const auto quoted = [](const std::string& text) { return Json(text).Dump(); };
    // The expected text is the Base64 form of one byte of value 1 followed by four zero bytes for
    // each element. zeros(35) therefore encodes 141 bytes, and zeros(0) still encodes the leading
    // byte.
    const auto zeros = [&](size_t count) { return quoted(EncodeBase64("\1" + std::string(4 * count, '\0'))); };

    for (const std::string& name : WordsOf(R"(HeroSelected VIP Diamond diamondIAPCount Star Potion
            TrackingEnemiesDestroyed TrackingEnemiesDestroyedBySoldier TrackingEnemiesDestroyedByTower
            TrackingEnemiesDestroyedByHero TrackingTowerDestroyed TrackingHeroUpgrade TrackingStarEarned
            TrackingBossDestroyed TrackingGoldEarned TrackingCastleUpgrade TrackingWined TrackingLosed rate coutAds
            TrackingDailySoldierCalled TrackingDailyUsedItemMap TrackingDailyUsedSkillMap TrackingDailyVideoWatched
            TrackingDailyWined)"))
        EXPECT_EQ(take(EncryptString(name)), quoted("ijdxlAAm4M8=")) << name;

    // Values are compared as JSON text: strings carry their quotes, whole numbers are bare and the
    // float reads 0.0. Some keys are encrypted and others are stored as they are, so a change to
    // either kind shows up here.
    const std::pair<std::string, std::string> plain[] = {{EncryptString("DaySaved"), quoted(EncryptString("1"))},
                                                         {"hLFn+B12aJDBMVAEyNPj+g==", "1"},
                                                         {EncryptString("Tutorials"), zeros(35)},
                                                         {"_packageSale", zeros(7)},
                                                         {"_valuesSale", zeros(10)},
                                                         {"userID", quoted("")},
                                                         {"_avatar", quoted("")},
                                                         {"VIPExpire", "0"},
                                                         {"DayViking", "0"},
                                                         {"refreshPVP", "1"},
                                                         {"countInappMoney", "0.0"},
                                                         {"isLoginPVP", "0"},
                                                         {"PVPCoin", "0"},
                                                         {"isRefresh", "1"},
                                                         {"arrItemShop", zeros(0)},
                                                         {"arrPriceItemShop", zeros(0)},
                                                         {"arrOutOf", zeros(0)}};
    for (const auto& [key, value] : plain)
        EXPECT_EQ(take(key), value) << key;

    // Each row gives the array's name, its number of records, the index of one sample and that
    // sample's decrypted text. The samples are mostly taken away from the simplest case: stage 19
    // needs 20 stars, but stage 80, checked in a later test, needs 110, so the condition is not
    // index plus one throughout.
    const std::tuple<const char*, size_t, size_t, const char*> arrays[] = {
        {"StagePrefs", 81, 19, R"({"index":19,"unlock":0,"level":0,"starCondition":20})"},
        {"HeroPrefs", 7, 0, R"({"m_id":90001,"m_unlock":1,"m_soul":0,"m_level":1,"m_skill":0})"},
        {"SoldierPrefs", 20, 7, R"({"m_id":62003,"m_name":"Druid","m_type":3,"m_unlock":0,"m_soul":0,"m_level":1})"},
        {"SkillPrefs", 4, 3, R"({"unlock":0,"level":0,"selected":0})"},
        {"ItemBagPrefs", 6, 0, R"({"m_quantity":0})"},
        {"SeedPrefs", 3, 2, R"({"type":2,"unlock":0,"level":0,"selected":0,"seed":0})"},
        {"AchievementPrefs", 50, 0, R"({"locked":0,"earned":0})"},
        {"DailyAchievementPrefs", 16, 0, R"({"locked":0,"earned":0})"}};
    // The entry is taken out of the parsed copy, while its records are read from the live store.
    // The count is asserted first because the sample is then indexed without a check.
    for (const auto& [name, count, index, record] : arrays) {
        take(EncryptString(name));
        ASSERT_EQ(StoredRecords(name).size(), count) << name;
        EXPECT_EQ(StoredRecords(name)[index], record);
    }
    EXPECT_EQ(file.Dump(), "{}");
}

TEST_F(DataManagerTest, ASecondStartReadsEverythingBack)
{
    Launch();
    // A value of its own for each number, so that two entries cannot be mixed up unnoticed.
    Json document = Json::Parse(UserSaveData::Capture().ToText(), "progress");
    // The counter is raised before use, so the first number gets 2. Diamond is the fourth number
    // in the document and so gets the 5 expected after the relaunch.
    int next = 1;
    for (Json::Member& member : document.AsObject()) {
        if (member.second.IsNumber())
            member.second = ++next;
    }
    UserSaveData::Amend(document);
    // A record past the usual 81 that holds real values has to survive, which gives 82 after
    // loading. Blank ones are dropped, as a later test shows.
    GameStatic::StagePrefs.emplace_back(81, 1, 2, 3);
    GameStatic::getSoldierPref(61016)->m_level = 9;
    GameStatic::Tutorials[34] = 1;
    GameStatic::_myFile = "someone";
    GameStatic::arrOutOf = {1, 0};
    // Only the day is kept: 15:30 on 14 March comes back as the start of that day.
    DataManager::SaveDayVIP(DateTime(2030, 3, 14, 15, 30));
    const UserSaveData before = UserSaveData::Capture();

    Relaunch();
    EXPECT_EQ(UserSaveData::Capture().ToText(), before.ToText());
    EXPECT_EQ(GameStatic::Diamond(), 5);
    EXPECT_EQ(GameStatic::StagePrefs.size(), 82);
    EXPECT_EQ(GameStatic::_myFile, "someone");
    EXPECT_THAT(GameStatic::arrOutOf, ElementsAre(1, 0));
    EXPECT_EQ(GameStatic::DayVipPurchase, DateTime(2030, 3, 14));
}

TEST_F(DataManagerTest, NoDamagedEntryCostsAnotherOrLeavesAnArrayShort)
{
    Launch();
    const UserSaveData fresh = UserSaveData::Capture();
    GameStatic::SetStar(7);
    DataManager::SaveGame();

    // Each stored key is spoiled twice, once by deleting it and once with text that does not read.
    // Only damage to Star itself may change the outcome, to 0; after damage to any other key the 7
    // must still be there and the rest must equal a first start.
    for (const std::string& key : Preferences::Keys()) {
        for (const Action& damage : {Action([&] { Preferences::DeleteKey(key); }),
                                     Action([&] { Preferences::SetString(key, "AwID|rubbish"); })}) {
            // Writes the state afresh, in place of what the round before spoiled.
            DataManager::SaveGame();
            DataManager::SaveTutorial();
            damage();
            // Without the reset, an entry that failed to load could keep its old value in memory
            // and pass unnoticed.
            GameStatic::Reset();
            DataManager::GameLaunch();

            UserSaveData expected = fresh;
            expected.Star = key == EncryptString("Star") ? 0 : 7;
            EXPECT_TRUE(UserSaveData::Capture() == expected) << DecryptString(key).value_or(key);
            // The round that spoils Star leaves 0 in memory, which the next save would store and
            // every later round would then find.
            GameStatic::SetStar(7);
        }
    }
}

TEST_F(DataManagerTest, LoadedValuesAreBroughtIntoRangeAndOneBadRecordSparesTheOthers)
{
    Launch();
    GameStatic::Vip = -3;
    GameStatic::SoldierPrefs[1].m_type = 99;
    GameStatic::SoldierPrefs.emplace_back(7, "Stranger", 3, 1, 1, 0);
    GameStatic::SeedPrefs.emplace_back(9, 1, 1, 1, 0);
    Relaunch([] {
        // Two records stand in for seven. The first does not decrypt, so hero 90001 falls back to
        // its first-start values. The second lacks an id and an unlock flag, which come from the
        // first-start record 90002; its level 900 is cut to 60, its skill -1 is raised to 0 and
        // its soul count 4 stays. The other five are filled in.
        StoreTextArray(EncryptString("HeroPrefs"),
                       {"????", EncryptString(R"({"m_soul":4,"m_level":900,"m_skill":-1})")});
    });
    EXPECT_EQ(GameStatic::Vip, 0);
    // A type out of range goes back to the one this record starts with. The added soldier at index
    // 20 has no such record to fall back on, so its type becomes 0.
    EXPECT_EQ(GameStatic::SoldierPrefs[1].m_type, 2);
    EXPECT_EQ(GameStatic::SoldierPrefs.at(20).m_type, 0);
    EXPECT_EQ(GameStatic::GetSeedPrefSelected()->type, 2);
    ASSERT_EQ(GameStatic::HeroPrefs.size(), 7);
    EXPECT_EQ(GameStatic::HeroPrefs[0], HeroPrefs(90001, 1, 1, 0, 0));
    EXPECT_EQ(GameStatic::HeroPrefs[1], HeroPrefs(90002, 0, 60, 0, 4));
}

TEST_F(DataManagerTest, TheHeroWhoFightsIsOneThePlayerOwns)
{
    Launch();
    GameStatic::HeroPrefs[3].m_unlock = 1;
    // Pairs of the hero selected and the hero expected. Only heroes 0 and 3 are unlocked here: 9
    // and -1 lie outside the seven records, 6 and 2 are inside but locked, and all four fall back
    // to 0.
    const std::pair<int, int> cases[] = {{9, 0}, {6, 0}, {-1, 0}, {3, 3}, {2, 0}};
    for (const auto& [selected, fights] : cases) {
        GameStatic::heroSelected = selected;
        DataManager::SaveGame();
        DataManager::LoadGame();
        EXPECT_EQ(GameStatic::heroSelected, fights) << "saved " << selected;

        UserSaveData cloud = UserSaveData::Capture();
        // The capture already holds the corrected selection, so the raw one has to be put in again
        // to test the cloud's path.
        cloud.heroSelected = selected;
        cloud.Restore();
        EXPECT_EQ(GameStatic::heroSelected, fights) << "restored " << selected;
    }
}

TEST_F(DataManagerTest, BlankRecordsPastTheFirstStartAreDroppedAndCountsLeftRoomToGrow)
{
    Launch();
    const std::pair<const char*, size_t> arrays[] = {{"HeroPrefs", 2000}, {"SoldierPrefs", 2980}};
    const char* counts[] = {"Star", "Diamond", "TrackingEnemiesDestroyed"};
    Relaunch([&] {
        for (const auto& [name, blanks] : arrays) {
            std::vector<std::string> texts = LoadTextArray(EncryptString(name));
            // Growing the list adds empty texts: 7 heroes become 2007 records and 20 soldiers
            // become 3000. Loading has to bring both back to their first size.
            texts.resize(texts.size() + blanks);
            StoreTextArray(EncryptString(name), texts);
        }
        for (const char* name : counts)
            Preferences::SetString(EncryptString(name), EncryptString(name[0] == 'D' ? "-5" : "2147483647"));
    });
    EXPECT_EQ(GameStatic::HeroPrefs.size(), 7);
    EXPECT_EQ(GameStatic::SoldierPrefs.size(), 20);
    // Half the largest int is 1073741823. Two counts at that limit still add up without overflow,
    // whereas one loaded as 2147483647 would overflow at the next increment.
    for (const int value : {GameStatic::star, GameStatic::diamond, GameStatic::TrackingEnemiesDestroyed})
        EXPECT_TRUE(value >= 0 && value <= std::numeric_limits<int>::max() / 2) << value;
}

/// The file's entries with those not named in `kept` taken away, or, with `garble`, with their values garbled.
std::string Damaged(const std::filesystem::path& file, bool garble, std::initializer_list<std::string_view> kept = {})
{
    const Json stored = Json::Parse(Files::Read(file).value(), "preferences");
    Json::Object entries;
    for (const Json::Member& entry : stored.AsObject()) {
        // Kept names are compared in encrypted form, so an entry stored under a plain key cannot
        // be kept by its name and is garbled or dropped with the rest.
        if (std::ranges::any_of(kept, [&entry](std::string_view name) { return entry.first == EncryptString(name); }))
            entries.push_back(entry);
        else if (garble)
            entries.emplace_back(entry.first, Json("garbled"));
    }
    return Json(std::move(entries)).Dump(true);
}

/// The file's entries with the one under `key` given `value`.
std::string WithEntry(const std::filesystem::path& file, const std::string& key, Json value)
{
    Json stored = Json::Parse(Files::Read(file).value(), "preferences");
    stored.Set(key, std::move(value));
    return stored.Dump(true);
}

/// A record array's entry as the store holds it.
std::string RecordsEntry(const std::vector<std::string>& texts)
{
    // The live store does the encoding, under a key that is deleted again so that it does not end
    // up among the saved entries.
    constexpr std::string_view kScratch = "scratch";
    StoreTextArray(kScratch, texts);
    std::string entry = Preferences::GetString(kScratch);
    Preferences::DeleteKey(kScratch);
    return entry;
}

class DamagedSaveTest : public DataManagerTest {
protected:
    /// Sixty stages won and 5000 diamonds, saved twice, so that the backup holds them as well.
    void PlayLate()
    {
        Launch();
        for (int stage = 0; stage < 60; ++stage)
            GameStatic::StagePrefs[stage].level = kStarsPerStage;
        GameStatic::SetDiamond(5000);
        // The first save becomes the backup when the second is written. The count raised in
        // between makes the two files differ, while stages and diamonds are the same in both.
        for (int save = 0; save < 2; ++save) {
            DataManager::SaveGame();
            ++GameStatic::TrackingWined;
            game.Steps();
        }
    }

    /// Starts again on these files; an empty text stands for a file that is not there.
    void RelaunchOn(const std::string& present, const std::string& older)
    {
        Relaunch([&] {
            for (const auto& [path, text] : {std::pair(file, present), std::pair(backup, older)}) {
                if (text.empty())
                    std::filesystem::remove(path);
                else
                    Files::Replace(path, text);
            }
            // The files were replaced underneath the store, so it has to be opened again to read
            // them before the launch loads from it.
            Preferences::Open(game.DataFolder());
        });
    }

    /// From now on the cloud save's request gets `cloudReply` and any other an empty reply; `asked` lists their
    /// actions.
    void ServeCloud()
    {
        // The action is the text before the first = or &, so a body starting
        // "SetUserData=&userID=" is listed as SetUserData. The reply is looked up at each request,
        // so a test can change cloudReply after the handler is set.
        Web::SetLocalHandler([this](const HttpRequest& request) {
            const std::string& fields = request.method == "GET" ? request.query : request.body;
            asked.push_back(fields.substr(0, fields.find_first_of("=&")));
            return asked.back() == "GetUserData" ? cloudReply : HttpReply();
        });
    }

    /// A player signed in with sixty stages won, whose cloud save holds that.
    void PlayLateSignedIn()
    {
        PlayLate();
        GameStatic::_myFile = "someone";
        // The name has to be in the saved file, or the player would no longer be signed in after
        // the relaunch.
        DataManager::SaveGame();
        game.Steps();
        cloudReply = {200, UserSaveData::Capture().ToText()};
    }

    // Indices 0 to 59 are the sixty stages won, so 59 is the last of them and 60 must still be
    // untouched. The second check catches a load that wins too much.
    static bool LoadedTheLateSave()
    {
        return GameStatic::Diamond() == 5000 && GameStatic::StagePrefs[59].level == kStarsPerStage &&
               GameStatic::StagePrefs[60].level == 0;
    }

    // The backup's path is built from this one, so this member has to be declared first.
    const std::filesystem::path file = game.DataFolder() / "preferences.json";
    const std::filesystem::path backup = file.string() + ".bak";
    std::vector<std::string> asked;
    HttpReply cloudReply;
};

TEST_F(DamagedSaveTest, AFileThatDoesNotReadWholeGivesWayToTheBackupWhichStaysUntilTheNextGoodSave)
{
    PlayLate();
    // The damages are functions because each is made from the file as the previous case left it,
    // just before it is used. They range from no entries at all to a file that parses well but
    // whose stage records are too few or blank.
    const std::pair<const char*, std::function<std::string()>> damages[] = {
        {"emptied", [] { return "{}"; }},
        {"every value garbled", [this] { return Damaged(file, true); }},
        {"all entries but one gone", [this] { return Damaged(file, false, {"Potion"}); }},
        {"three stage records",
         [this] {
             const std::vector<std::string> stages = LoadTextArray(EncryptString("StagePrefs"));
             return WithEntry(file, EncryptString("StagePrefs"), RecordsEntry({stages.begin(), stages.begin() + 3}));
         }},
        {"blank stage records",
         [this] {
             const std::vector<std::string> blanks(kStageCount, EncryptString("{}"));
             return WithEntry(file, EncryptString("StagePrefs"), RecordsEntry(blanks));
         }},
    };
    // Files set aside are numbered in order and earlier ones stay, so the expected suffix goes up
    // by one for each damaged load.
    int number = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const std::string damaged = damage();
        const std::optional<std::string> older = Files::Read(backup);
        RelaunchOn(damaged, older.value());
        EXPECT_TRUE(LoadedTheLateSave());
        const std::filesystem::path aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
        EXPECT_EQ(Files::Read(aside), damaged);
        EXPECT_TRUE(Shows("the one before it was loaded"));
        EXPECT_TRUE(Shows(aside.string()));

        DataManager::SaveGame();
        game.Steps();
        // An ordinary save turns the previous file into the backup. After a damaged load that
        // would push out the good copy, so this save has to leave the backup as it was.
        EXPECT_EQ(Files::Read(backup), older);
    }
}

TEST_F(DamagedSaveTest, WhenNoBackupReadsBetterWhatReadsIsLoadedAndTheDamagedFilesAreKeptAside)
{
    PlayLate();
    // This text keeps the two entries that LoadedTheLateSave looks at, and the next one keeps only
    // the stars. Which of them is loaded can thus be told from the diamonds and stages alone.
    const std::string lateAndGarbled = Damaged(file, true, {"Diamond", "StagePrefs"});
    const std::string starsAlone = Damaged(file, false, {"Star"});
    const struct {
        const char* name;
        std::string present;
        std::string older;
        bool late;
    } cases[] = {
        {"the file reads better", lateAndGarbled, starsAlone, true},
        {"the backup reads better", starsAlone, lateAndGarbled, true},
        {"no backup", lateAndGarbled, "", true},
        {"both read alike", starsAlone, starsAlone, false},
    };
    int number = 0;
    // The two files are numbered apart. The third case has no backup, so in the fourth the main
    // file is set aside as number 4 and the backup as number 3.
    int olderNumber = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RelaunchOn(each.present, each.older);
        EXPECT_EQ(LoadedTheLateSave(), each.late);
        // DaySaved is garbled or absent in every case, so it must come from the first-start
        // values, where it is 1.
        EXPECT_EQ(GameStatic::DaySaved, 1);
        EXPECT_TRUE(Shows("what could be read was loaded"));
        const std::filesystem::path aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
        EXPECT_TRUE(Shows(aside.string()));
        EXPECT_EQ(Files::Read(aside), each.present);
        EXPECT_EQ(Shows(backup.string() + ".unreadable"), !each.older.empty());
        if (!each.older.empty()) {
            EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", backup.string(), ++olderNumber)), each.older);
        }

        // What was loaded is saved whole, and the next start reads it without a word.
        game.Steps();
        Relaunch();
        EXPECT_EQ(LoadedTheLateSave(), each.late);
        EXPECT_FALSE(Shows("Progress"));
        EXPECT_EQ(Files::Read(aside), each.present);
    }
}

TEST_F(DamagedSaveTest, OneValueThatDoesNotReadCostsOnlyItself)
{
    PlayLate();
    const std::string potion = EncryptString("Potion");
    // Puts a second copy of the entry right after the opening brace, with the value it already
    // has. Only the repeated key is wrong, not what it holds.
    const auto twice = [&] {
        std::string text = Files::Read(file).value();
        const Json stored = Json::Parse(text, "preferences");
        return text.insert(1, fmt::format("\n    {}: {},", Json(potion).Dump(), stored.At(potion).Dump()));
    };
    // All texts are made from the whole file before the first relaunch. 3000000000 does not fit a
    // 32-bit int, whose largest value is 2147483647, and 1e39 is past the largest float, about
    // 3.4e38.
    const std::pair<const char*, std::string> damages[] = {
        {"true", WithEntry(file, potion, true)},
        {"null", WithEntry(file, potion, Json())},
        {"an array", WithEntry(file, potion, Json::Array{})},
        {"an object", WithEntry(file, potion, Json::Object{})},
        {"past 32 bits", WithEntry(file, potion, int64_t{3'000'000'000})},
        {"past a float", WithEntry(file, potion, 1e39)},
        {"a key twice", twice()},
    };
    int number = 0;
    for (const auto& [name, damaged] : damages) {
        SCOPED_TRACE(name);
        // With no backup to turn to, the damaged file itself has to yield everything except the
        // potions.
        RelaunchOn(damaged, "");
        EXPECT_TRUE(LoadedTheLateSave());
        EXPECT_TRUE(Shows("what could be read was loaded"));
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", file.string(), ++number)), damaged);
        // The late save, whole again, for the next case.
        game.Steps();
    }
}

TEST_F(DamagedSaveTest, AMissingFileGivesWayToTheBackupAndThePlayerIsTold)
{
    PlayLate();
    RelaunchOn("", Files::Read(backup).value());
    EXPECT_TRUE(LoadedTheLateSave());
    // An absent file is reported in other words than an unreadable one, since there is nothing to
    // set aside.
    EXPECT_TRUE(Shows("The last save was not found"));
    EXPECT_TRUE(Shows(file.string()));
    game.Steps();
    Relaunch();
    EXPECT_FALSE(Shows("Progress"));
}

TEST_F(DamagedSaveTest, AfterADamagedLoadTheCloudSaveIsReadBeforeAnythingIsUploaded)
{
    PlayLateSignedIn();
    const HttpReply cloud = cloudReply;
    // The stages are lost and no backup exists, but the sign-in name still reads, so the online
    // save is the one place that holds the sixty stages.
    RelaunchOn(WithEntry(file, EncryptString("StagePrefs"), "garbled"), "");
    ASSERT_TRUE(Shows("what could be read was loaded"));
    ASSERT_FALSE(LoadedTheLateSave());

    // Without an answer nothing is sent, and the next visit to the map asks again.
    cloudReply = {500, ""};
    ServeCloud();
    DataManager::Instance->OnSceneLoaded("map");
    game.Steps(3);
    EXPECT_THAT(asked, ElementsAre("GetUserData"));
    EXPECT_FALSE(LoadedTheLateSave());

    cloudReply = cloud;
    DataManager::Instance->OnSceneLoaded("map");
    game.Steps(3);
    EXPECT_TRUE(LoadedTheLateSave());
    EXPECT_TRUE(Shows("the progress saved online holds more"));
    // The list runs on from the first visit: one read that failed, one that was answered, and only
    // then the two uploads.
    EXPECT_THAT(asked, ElementsAre("GetUserData", "GetUserData", "SetUserData", "SetUserDataPVP"));

    // Once read, the cloud save is not asked for again.
    DataManager::Instance->OnSceneLoaded("map");
    game.Steps(3);
    EXPECT_EQ(std::ranges::count(asked, "GetUserData"), 2);
}

TEST_F(DamagedSaveTest, AfterADamagedLoadACloudSaveThatHoldsLessIsReplaced)
{
    PlayLateSignedIn();
    RelaunchOn(WithEntry(file, EncryptString("Potion"), "garbled"), "");
    UserSaveData cloud = UserSaveData::Capture();
    // One stage fewer than the local save, which lost nothing but its potions. The local progress
    // therefore counts as the fuller one, stays loaded and is uploaded.
    cloud.StagePrefs[59].level = 0;
    cloudReply = {200, cloud.ToText()};
    ServeCloud();
    DataManager::Instance->OnSceneLoaded("map");
    game.Steps(3);
    EXPECT_TRUE(LoadedTheLateSave());
    EXPECT_FALSE(Shows("the progress saved online holds more"));
    EXPECT_THAT(asked, ElementsAre("GetUserData", "SetUserData", "SetUserDataPVP"));
}

TEST_F(DataManagerTest, ASaveUnderAnotherKeyIsLeftAsItIsAndThePlayerIsToldSo)
{
    Launch();
    GameStatic::SetDiamond(5000);
    // PVPCoin is stored under a plain key and Diamond under an encrypted one, so both kinds of
    // entry are followed through the change of key.
    GameStatic::PVPCoin = 70;
    for (int save = 0; save < 2; ++save) {
        DataManager::SaveGame();
        ++GameStatic::TrackingWined;
        game.Steps();
    }
    const std::filesystem::path file = game.DataFolder() / "preferences.json";
    const std::filesystem::path backup = file.string() + ".bak";
    std::optional<std::string> present;
    std::optional<std::string> older;
    Relaunch([&] {
        // Both files are read after the restart and before the launch under the other key, so they
        // show exactly what that launch finds and must not change.
        present = Files::Read(file);
        older = Files::Read(backup);
        Settings::Override(Json::Object{{"saveKey", "0123456789abcdef"}});
    });
    EXPECT_EQ(GameStatic::Diamond(), 0);
    EXPECT_EQ(Driver::FindButtons({"PopupPanel.OnClickOk"}).size(), 1);
    EXPECT_TRUE(Shows("another saveKey"));
    EXPECT_TRUE(Shows(file.string() + "\n" + backup.string()));

    GameStatic::SetDiamond(10);
    DataManager::SaveGame();
    game.Steps(2);
    // This launch sets no other key and has to find the first progress again, not the 10 diamonds
    // saved in between.
    Relaunch();
    // Two absent files would compare equal, so each text must also have been there in the first
    // place.
    EXPECT_TRUE(present && Files::Read(file) == present);
    EXPECT_TRUE(older && Files::Read(backup) == older);
    EXPECT_EQ(GameStatic::Diamond(), 5000);
    EXPECT_EQ(GameStatic::PVPCoin, 70);
}

TEST_F(DataManagerTest, ACloudSaveIsRepairedLikeALocalOneAndAnEmptyOneIsRefused)
{
    Launch();
    // The last text has the right names, but its records are blank and its diamonds are not a
    // number, so nothing in it counts as progress.
    for (const char* text : {"", "{}", "[]", "null", R"({"StagePrefs":[{}],"HeroPrefs":[{}],"Diamond":"many"})"})
        EXPECT_FALSE(UserSaveData::Parse(text)) << text;

    // A single real value is enough to be accepted. Level 8 is cut to 3, the selection -1 becomes
    // hero 0, and the missing stages and tutorial steps are filled in up to their full number.
    UserSaveData::Parse(R"({"StagePrefs":[{"level":8}],"HeroPrefs":[{}],"heroSelected":-1,"Diamond":40})")->Restore();
    EXPECT_EQ(GameStatic::Diamond(), 40);
    EXPECT_EQ(GameStatic::heroSelected, 0);
    EXPECT_EQ(GameStatic::StagePrefs[0].level, 3);
    EXPECT_EQ(GameStatic::StagePrefs.at(80).starCondition, 110);
    EXPECT_EQ(GameStatic::Tutorials.size(), 35);
}

TEST_F(DataManagerTest, ACloudSaveWithBlanksIsRefusedAndRecordsPastTheGamesAreLeftOut)
{
    Launch();
    const Json document = Json::Parse(UserSaveData::Capture().ToText(), "progress");
    const auto with = [&document](const char* name, Json value) {
        Json changed = document;
        changed.Set(name, std::move(value));
        return changed.Dump();
    };
    // The unchanged document has to pass first; otherwise the refusals below could have some other
    // cause than the one member changed.
    ASSERT_TRUE(UserSaveData::ParseWhole(document.Dump()));
    const std::pair<const char*, std::string> blanks[] = {
        {"no diamonds", with("Diamond", Json())},
        {"null stages", with("StagePrefs", Json::Array(kStageCount))},
        {"blank stages", with("StagePrefs", Json::Array(kStageCount, Json::Object{}))},
        {"null tutorials", with("Tutorials", Json::Array(FirstStart::kTutorialSteps))},
    };
    for (const auto& [name, text] : blanks)
        EXPECT_FALSE(UserSaveData::ParseWhole(text)) << name;

    Json::Array stages = document.At("StagePrefs").AsArray();
    // The extra 60,000 are copies of a real record, not blanks, so the document is accepted and
    // merely cut to the game's own number of stages.
    stages.resize(kStageCount + 60'000, stages.back());
    const std::optional<UserSaveData> huge = UserSaveData::ParseWhole(with("StagePrefs", stages));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->StagePrefs.size(), kStageCount);
}

TEST_F(DataManagerTest, SavesOutsideTheOpeningScenesAndUploadsOnTheMap)
{
    std::vector<std::string> uploads;
    Web::SetLocalHandler([&uploads](const HttpRequest& request) {
        // Cuts off the progress itself, leaving the action and the user id, which is empty here
        // because nobody has signed in.
        uploads.push_back(request.body.substr(0, request.body.find("&DataJson")));
        return HttpReply();
    });
    Launch();
    GameStatic::SetStar(1);
    DataManager::Instance->OnSceneLoaded("menu");
    // The stored stars show whether a scene saves: the menu leaves the 0 of the first start, the
    // game scene writes the 1 but sends nothing, and only the map uploads.
    EXPECT_EQ(StoredStars(), "0");
    DataManager::Instance->OnSceneLoaded("game");
    EXPECT_EQ(StoredStars(), "1");
    EXPECT_TRUE(uploads.empty());
    DataManager::Instance->OnSceneLoaded("map");
    EXPECT_THAT(uploads, ElementsAre("SetUserData=&userID=", "SetUserDataPVP=&userID="));

    GameStatic::SetStar(2);
    // Only going into pause saves; coming out of it must leave the stored 1 alone.
    World::Current().NotifyPause(false);
    EXPECT_EQ(StoredStars(), "1");
    World::Current().NotifyPause(true);
    EXPECT_EQ(StoredStars(), "2");
}

TEST_F(DataManagerTest, ASecondCopyGoesWithoutReloading)
{
    Launch();
    // The 3 is not saved, so a second copy that loaded on its start would bring back the stored 0.
    GameStatic::SetStar(3);
    Launch();
    EXPECT_EQ(GameStatic::Star(), 3);
    EXPECT_EQ(World::Current().FindAll<DataManager>().size(), 1);
}

TEST_F(DataManagerTest, TheOverlayOfAFailedRequestGoes)
{
    Launch();
    Web::SetLocalHandler({});
    // Counted before the request, so the overlay shows up as exactly one more root object and its
    // removal as a return to this number.
    const size_t objects = World::Current().Roots().size();
    DataManager::Instance->MakeBattleUser("someone");
    EXPECT_EQ(World::Current().Roots().size(), objects + 1);
    game.Steps(3);
    EXPECT_EQ(World::Current().Roots().size(), objects);
}

} // namespace
} // namespace qv
