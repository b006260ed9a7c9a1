/*
 * Checks that saved values outlive crashes, failed writes and damaged files. Preferences is one
 * global store, opened on a new temporary folder for each test. A save goes through a temporary
 * file that is renamed into place, with the earlier version kept as the backup, and the tests make
 * single steps of this fail by putting a directory, a link or a size limit in the way. Then they
 * open the folder again without closing it and look at which value a new start would find.
 */
#include "engine/io/Preferences.h"

#include "engine/Engine.h"
#include "support/CapturedLog.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder.Path()); }
    // Runs before the members are destroyed, so the folder still exists if Close has something to
    // write.
    void TearDown() override { Preferences::Close(); }

    static bool SaveStars(int stars)
    {
        Preferences::SetInt("stars", stars);
        return Preferences::Save();
    }

    /// What the next start finds if the program dies now.
    int StarsAfterCrash() const
    {
        // Opening again without Close drops what was not saved. A result of -1 means that no stars
        // were found.
        Preferences::Open(folder.Path());
        return Preferences::GetInt("stars", -1);
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.json";
    fs::path temporary = file.string() + ".tmp";
    fs::path backup = file.string() + ".bak";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossStartsInAPrivateFile)
{
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("infinite", INFINITY);
    Preferences::SetString("text", "Chúc \"mừng\"\n");
    Preferences::Close();
    Preferences::Open(folder.Path());

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "Chúc \"mừng\"\n");
    // A whole number set as a float stays a float, so asking for an integer gives the default.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("absent", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, SettingTheSameValueWritesNothing)
{
    ASSERT_TRUE(SaveStars(1));
    ASSERT_TRUE(SaveStars(1));
    // A save that replaces the file leaves a backup, so its absence shows that the second save
    // wrote nothing.
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(PreferencesTest, FailingToCreateIsReportedOnceAndMadeUpForLater)
{
    ASSERT_TRUE(SaveStars(1));
    const std::optional<std::string> before = Files::Read(file);
    fs::create_directory(temporary);
    const CapturedLog log;
    EXPECT_FALSE(SaveStars(2));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.text, "the progress is not saved: cannot create " + temporary.string() + ": Is a directory\n");
    EXPECT_EQ(Files::Read(file), before);

    fs::remove(temporary);
    // Nothing is set again here: the 2 that could not be saved is still waiting to be written.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(StarsAfterCrash(), 2);
}

TEST_F(PreferencesTest, AWriteThatIsCutShortKeepsTheOldValues)
{
    ASSERT_TRUE(SaveStars(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{5, usual.rlim_max};
    // Past the limit the kernel sends SIGXFSZ, which would end the test program. With the signal
    // ignored, the write fails with an error instead. Only the soft limit is lowered, so it can be
    // raised again right after the save.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = SaveStars(2);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(StarsAfterCrash(), 1);
}

TEST_F(PreferencesTest, AFailedSyncKeepsTheOldValues)
{
    ASSERT_TRUE(SaveStars(1));
    // Writing to this device succeeds but syncing it does not, so only that step fails.
    fs::create_symlink("/dev/null", temporary);
    const CapturedLog log;
    EXPECT_FALSE(SaveStars(2));
    EXPECT_THAT(log.text, HasSubstr("cannot sync"));
    EXPECT_EQ(StarsAfterCrash(), 1);
}

TEST_F(PreferencesTest, AFailedBackupDoesNotStopTheSave)
{
    ASSERT_TRUE(SaveStars(1));
    // A directory that is not empty cannot be replaced by a file.
    fs::create_directories(backup / "in the way");
    EXPECT_TRUE(SaveStars(2));
    EXPECT_EQ(StarsAfterCrash(), 2);
}

TEST_F(PreferencesTest, AFailedRenameKeepsTheBackup)
{
    ASSERT_TRUE(SaveStars(1) && SaveStars(2));
    // A file cannot be renamed over a directory. The 2 goes with the removed file, so the 1 in the
    // backup is what must remain.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(SaveStars(3));
    EXPECT_EQ(StarsAfterCrash(), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheBackupLoaded)
{
    int number = 0;
    for (const std::string damage : {"", "{\"stars\": 2", "[]", "{\"stars\": 2}]"}) {
        SCOPED_TRACE(damage);
        // Leaves 2 in the file and 1 in the backup, so the value loaded below tells which of them
        // was read.
        ASSERT_TRUE(SaveStars(1) && SaveStars(2));
        Files::Replace(file, damage);
        EXPECT_EQ(StarsAfterCrash(), 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", file.string(), ++number)), damage);
    }
}

/// "stars" stand for progress that reads whole, "part" for damaged progress of which that many entries read, and
/// "foreign" for progress that cannot be read.
Preferences::Judgement FindStars()
{
    using enum Preferences::Holding;
    // The order matters, as whole progress outweighs the other keys. An entry whose value does not
    // read counts as absent, so {"part": 5, "stars": true} is judged damaged with 5 entries read.
    if (Preferences::HasKey("stars"))
        return {.holding = Whole, .entriesRead = 10};
    if (Preferences::HasKey("part"))
        return {.holding = Damaged, .entriesRead = Preferences::GetInt("part")};
    return {.holding = Preferences::HasKey("foreign") ? Unreadable : Nothing, .entriesRead = 0};
}

TEST_F(PreferencesTest, AFileWithoutWholeProgressGivesWayToABackupThatReadsBetterAndIsNeverOverwritten)
{
    // Kept goes on with the present file, Restored takes whole progress from the backup, Damaged
    // loads whichever has more entries read (5 beats 3), and Left loads nothing and leaves both
    // files as they are.
    enum Outcome { Kept, Restored, Damaged, Left };
    struct Case {
        const char* present;
        const char* older;
        /// The value of "stars" or "part" that is loaded, or -1.
        int loaded;
        Outcome outcome;
        bool presentKeptAside;
        bool olderKeptAside;
    };
    const Case cases[] = {
        {R"({"stars": 2})", R"({"foreign": 1})", 2, Kept, false, false},
        {"{}", R"({"stars": 1})", 1, Restored, true, false},
        {R"({"foreign": 1})", R"({"stars": 1})", 1, Restored, true, false},
        {R"({"part": 5})", R"({"stars": 1})", 1, Restored, true, false},
        {R"({"part": 5})", R"({"part": 3})", 5, Damaged, true, true},
        {R"({"part": 3})", R"({"part": 5})", 5, Damaged, true, true},
        {R"({"part": 5})", "{}", 5, Damaged, true, false},
        {R"({"foreign": 1})", R"({"part": 5})", 5, Damaged, true, true},
        {R"({"foreign": 1})", R"({"foreign": 2})", -1, Left, false, false},
        {"{}", R"({"foreign": 2})", -1, Left, false, false},
        {R"({"volume": 1})", "{}", -1, Kept, false, false},
        // An entry that does not read costs only itself; where it held progress, the file is damaged for want of it.
        {R"({"stars": {}})", R"({"stars": 1})", 1, Restored, true, false},
        {R"({"stars": 1e99})", R"({"stars": 1})", 1, Restored, true, false},
        {R"({"stars": 2, "volume": true})", R"({"stars": 1})", 2, Kept, false, false},
        {R"({"part": 5, "stars": true})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": null})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": []})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": {}})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": 3000000000})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": 1e39})", "{}", 5, Damaged, true, false},
        {R"({"part": 5, "stars": 1, "stars": 2})", "{}", 5, Damaged, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.present) + " " + each.older);
        // Collected first, because it is unspecified what a directory iterator shows of entries
        // removed while it runs.
        const std::vector<fs::directory_entry> before(fs::directory_iterator(folder.Path()), {});
        for (const fs::directory_entry& entry : before)
            fs::remove(entry);
        Files::Replace(file, each.present);
        Files::Replace(backup, each.older);
        Preferences::Open(folder.Path());
        const Preferences::Recovery recovery = Preferences::Recover(FindStars);

        EXPECT_EQ(Preferences::GetInt("stars", Preferences::GetInt("part", -1)), each.loaded);
        EXPECT_EQ(recovery.restored, each.outcome == Restored);
        EXPECT_EQ(recovery.damaged, each.outcome == Damaged);
        const fs::path aside = file.string() + ".unreadable-1";
        const fs::path olderAside = backup.string() + ".unreadable-1";
        std::vector<fs::path> keptAside;
        if (each.presentKeptAside)
            keptAside.push_back(aside);
        if (each.olderKeptAside)
            keptAside.push_back(olderAside);
        EXPECT_EQ(recovery.keptAside, keptAside);
        const std::vector<fs::path> left = each.outcome == Left ? std::vector{file, backup} : std::vector<fs::path>();
        EXPECT_EQ(recovery.unreadable, left);
        EXPECT_EQ(Preferences::Keys().empty(), each.outcome == Left);

        // Two saves, since the first could replace only the present file, while the second would
        // also push the older content out of the backup.
        EXPECT_TRUE(SaveStars(3) && SaveStars(4));
        if (each.presentKeptAside) {
            EXPECT_EQ(Files::Read(aside), each.present);
        }
        if (each.olderKeptAside) {
            EXPECT_EQ(Files::Read(olderAside), each.older);
        }
        if (each.outcome == Left) {
            EXPECT_TRUE(Files::Read(file) == each.present && Files::Read(backup) == each.older);
        } else {
            EXPECT_EQ(StarsAfterCrash(), 4);
        }
    }
}

TEST_F(PreferencesTest, TheEngineSavesAfterAStepAndKeepsOthersOutOfItsFolder)
{
    Engine engine({.dataFolder = folder.Path()});
    Preferences::SetInt("stars", 3);
    engine.Step();
    EXPECT_THAT(Files::Read(file).value_or(""), HasSubstr("\"stars\": 3"));
    // The engine holds the folder's lock while it lives, so a second lock must fail here.
    EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
}

} // namespace
} // namespace qv
