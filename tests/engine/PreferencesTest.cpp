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
    void TearDown() override { Preferences::Close(); }

    static bool SaveStars(int stars)
    {
        Preferences::SetInt("stars", stars);
        return Preferences::Save();
    }

    /// What the next start finds if the program dies now.
    int StarsAfterCrash() const
    {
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
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("absent", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, SettingTheSameValueWritesNothing)
{
    ASSERT_TRUE(SaveStars(1));
    ASSERT_TRUE(SaveStars(1));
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
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(StarsAfterCrash(), 2);
}

TEST_F(PreferencesTest, AWriteThatIsCutShortKeepsTheOldValues)
{
    ASSERT_TRUE(SaveStars(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{5, usual.rlim_max};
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
    fs::create_symlink("/dev/null", temporary);
    const CapturedLog log;
    EXPECT_FALSE(SaveStars(2));
    EXPECT_THAT(log.text, HasSubstr("cannot sync"));
    EXPECT_EQ(StarsAfterCrash(), 1);
}

TEST_F(PreferencesTest, AFailedBackupDoesNotStopTheSave)
{
    ASSERT_TRUE(SaveStars(1));
    fs::create_directories(backup / "in the way");
    EXPECT_TRUE(SaveStars(2));
    EXPECT_EQ(StarsAfterCrash(), 2);
}

TEST_F(PreferencesTest, AFailedRenameKeepsTheBackup)
{
    ASSERT_TRUE(SaveStars(1) && SaveStars(2));
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(SaveStars(3));
    EXPECT_EQ(StarsAfterCrash(), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheBackupLoaded)
{
    int number = 0;
    for (const std::string damage : {"", "{\"stars\": 2", "[]", "{\"stars\": {}}", "{\"stars\": 1e99}"}) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(SaveStars(1) && SaveStars(2));
        Files::Replace(file, damage);
        EXPECT_EQ(StarsAfterCrash(), 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", file.string(), ++number)), damage);
    }
}

/// "stars" stand for progress that can be read, "foreign" for progress that cannot.
Preferences::Holding FindStars()
{
    if (Preferences::HasKey("stars"))
        return Preferences::Holding::Readable;
    return Preferences::HasKey("foreign") ? Preferences::Holding::Unreadable : Preferences::Holding::Nothing;
}

TEST_F(PreferencesTest, AFileWithoutReadableProgressGivesWayToTheBackupAndIsNeverOverwritten)
{
    struct Case {
        const char* present;
        const char* older;
        int stars;
        bool presentKeptAside;
        /// Both are left as they are, and nothing is written.
        bool left;
    };
    const Case cases[] = {
        {R"({"stars": 2})", R"({"foreign": 1})", 2, false, false},
        {"{}", R"({"stars": 1})", 1, true, false},
        {R"({"foreign": 1})", R"({"stars": 1})", 1, true, false},
        {R"({"foreign": 1})", R"({"foreign": 2})", -1, false, true},
        {"{}", R"({"foreign": 2})", -1, false, true},
        {R"({"volume": 1})", "{}", -1, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.present) + " " + each.older);
        const std::vector<fs::directory_entry> before(fs::directory_iterator(folder.Path()), {});
        for (const fs::directory_entry& entry : before)
            fs::remove(entry);
        Files::Replace(file, each.present);
        Files::Replace(backup, each.older);
        Preferences::Open(folder.Path());
        const Preferences::Recovery recovery = Preferences::Recover(FindStars);

        EXPECT_EQ(Preferences::GetInt("stars", -1), each.stars);
        EXPECT_EQ(recovery.restored, each.stars == 1);
        const fs::path aside = file.string() + ".unreadable-1";
        EXPECT_EQ(recovery.keptAside, std::vector(each.presentKeptAside ? 1 : 0, aside));
        const std::vector<fs::path> left = each.left ? std::vector{file, backup} : std::vector<fs::path>();
        EXPECT_EQ(recovery.unreadable, left);
        EXPECT_EQ(Preferences::Keys().empty(), each.left);

        EXPECT_TRUE(SaveStars(3) && SaveStars(4));
        if (each.presentKeptAside) {
            EXPECT_EQ(Files::Read(aside), each.present);
        }
        if (each.left) {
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
    EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
}

} // namespace
} // namespace qv
