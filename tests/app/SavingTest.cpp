#include "dev/Driver.h"
#include "engine/base/Random.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"
#include "support/CapturedLog.h"
#include "support/ScopedEnvironment.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A fork of the test that runs `work` and exits. What it writes to the descriptor that it is given can be read here.
class ForkedProcess {
public:
    explicit ForkedProcess(const std::function<void(int descriptor)>& work)
    {
        if (pipe(ends.data()) != 0 || (process = fork()) < 0)
            throw std::runtime_error("cannot fork");
        if (process == 0) {
            close(ends[0]);
            [&]() noexcept { work(ends[1]); }();
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
    }
    ForkedProcess(const ForkedProcess&) = delete;
    ForkedProcess& operator=(const ForkedProcess&) = delete;
    ~ForkedProcess()
    {
        if (process > 0)
            Stop(SIGKILL);
        close(ends[0]);
    }

    /// Waits for the next number; false when there will be none.
    bool Read(int& number) const { return read(ends[0], &number, sizeof number) == sizeof number; }

    pid_t Id() const { return process; }

    /// The wait status.
    int Stop(int signal)
    {
        kill(process, signal);
        int status = -1;
        waitpid(std::exchange(process, 0), &status, 0);
        return status;
    }

    /// The wait status once it has ended by itself, or killed after `limit`.
    int Wait(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = -1;
        while (waitpid(process, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return Stop(SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        process = 0;
        return status;
    }

private:
    std::array<int, 2> ends{};
    pid_t process = 0;
};

class SavingTest : public testing::Test {
protected:
    SavingTest() { options.dataFolder = folder.Path(); }

    static void LoadProgress()
    {
        TestGame::Make(R"({ "EventManager": {}, "DataManager": { "_dialogLoading": "ui/waiting" } })");
    }

    /// Entries from all over the file that every save of these tests gives one number.
    static std::array<int*, 5> Marks()
    {
        return {&GameStatic::diamond, &GameStatic::StagePrefs.back().starCondition,
                &GameStatic::HeroPrefs.front().m_soul, &GameStatic::TrackingDailyWined, &GameStatic::PVPCoin};
    }

    static void SaveNumber(int number)
    {
        for (int* mark : Marks())
            *mark = number;
        DataManager::SaveGame();
    }

    /// Starts the game, which must find nothing damaged.
    int LoadNumber() const
    {
        const CapturedLog log;
        const TestGame game(options);
        LoadProgress();
        EXPECT_EQ(log.text, "");
        EXPECT_THAT(Marks(), testing::Each(testing::Pointee(GameStatic::diamond)));
        return GameStatic::diamond;
    }

    void SaveUntilKilled(int descriptor, int number) const
    {
        TestGame game(options);
        LoadProgress();
        do {
            SaveNumber(++number);
            game.Steps();
        } while (write(descriptor, &number, sizeof number) > 0);
    }

    TemporaryFolder folder;
    EngineOptions options = TestGame::DefaultOptions();
    fs::path file = folder.Path() / "preferences.json";
    fs::path temporary = file.string() + ".tmp";
};

/// Points the temporary folder of this process and its forks at a folder of its own while it lives.
class OwnTemporaryFolder {
public:
    bool IsEmpty() const { return fs::is_empty(own.Path()); }

private:
    TemporaryFolder own;
    ScopedEnvironment variable{"TMPDIR", own.Path()};
};

TEST_F(SavingTest, TwoHundredKillsLeaveTheOldOrTheNewProgress)
{
    const OwnTemporaryFolder leftovers;
    RandomGenerator random;
    int number = 0;
    int killsWhileWriting = 0;
    for (int round = 0; round < 200; ++round) {
        ForkedProcess player([&](int descriptor) { SaveUntilKilled(descriptor, number); });
        // The second save tells how long one takes on this machine, and the kill comes at some moment of the next.
        ASSERT_TRUE(player.Read(number));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(player.Read(number));
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * random.Range(0.0f, 1.2f));
        player.Stop(SIGKILL);
        while (player.Read(number)) {
        }

        killsWhileWriting += fs::exists(temporary) ? 1 : 0;
        const int loaded = LoadNumber();
        ASSERT_THAT(loaded, testing::AnyOf(number, number + 1)) << "round " << round;
        number = loaded;
    }
    RecordProperty("killsWhileWriting", killsWhileWriting);
    EXPECT_TRUE(leftovers.IsEmpty()) << "a killed game left a folder behind";
}

TEST_F(SavingTest, AFailingSaveIsShownOnceAndMadeUpFor)
{
    {
        TestGame game(options);
        Driver driver(game.GetGame());
        fs::create_directory(temporary);
        game.LoadScene(Game::kFirstScene);
        driver.UntilScene("menu");
        EXPECT_FALSE(driver.UntilText(temporary.string() + ": Is a directory")->Overflows());
        driver.Press({"PopupPanel.OnClickOk"});

        SaveNumber(7);
        driver.Wait(20);
        EXPECT_TRUE(Driver::FindButtons({"PopupPanel.OnClickOk"}).empty());
        fs::remove(temporary);
        EXPECT_TRUE(driver.Until([this] { return fs::exists(file); }));

        // While the disk is full, what was saved stays as it was.
        const std::optional<std::string> saved = Files::Read(file);
        fs::create_symlink("/dev/full", temporary);
        SaveNumber(8);
        driver.UntilText("No space left on device");
        EXPECT_EQ(Files::Read(file), saved);
    }
    EXPECT_EQ(LoadNumber(), 8);
}

/// The real program, with progress of its own that only quitting stores again.
class EndingTest : public SavingTest {
protected:
    static constexpr int kNumber = 42;
    static constexpr auto kLimit = 120s;
    static constexpr auto kLimitAfterClosing = 30s;
    /// A count below 0, which loading brings back to 0 and nothing but quitting stores while the title shows. The save
    /// stays whole, since a save that lacks an entry would give way to its backup.
    static constexpr const char* kOutOfRange = R"("PVPCoin": -1,)";
    static constexpr const char* kBroughtIntoRange = R"("PVPCoin": 0,)";

    /// Starts the game, on `display` or else with nothing to show its window on, and waits for the title.
    void Start(const char* display)
    {
        {
            const TestGame first(options);
            LoadProgress();
            SaveNumber(kNumber);
        }
        Preferences::Open(folder.Path());
        Preferences::SetInt("PVPCoin", -1);
        Preferences::Close();

        const std::string program = Files::ProgramFolder() / "qelvarn";
        game.emplace([&](int) {
            if (display) {
                setenv("DISPLAY", display, 1);
                unsetenv("SDL_VIDEODRIVER");
            } else {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
            }
            unsetenv("WAYLAND_DISPLAY");
            setenv("ALSOFT_DRIVERS", "null", 1);
            // The window loads the system's GL driver and unloads it at the end, after which the leak checker can no
            // longer tell whose its allocations were. This test is about saving; the game's own leaks are checked in
            // the process of the other tests.
            const char* leakOptions = getenv("LSAN_OPTIONS");
            setenv("LSAN_OPTIONS", (std::string(leakOptions ? leakOptions : "") + ":detect_leaks=0").c_str(), 1);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.Path().c_str(), nullptr);
        });
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (!Stored("_lastDateTime1") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(Stored("_lastDateTime1")) << "the title did not show";
        EXPECT_TRUE(Stored(kOutOfRange));
    }

    /// The game has ended well, and what it held is on disk and loads again.
    void ExpectSaved(int status) const
    {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "wait status " << status;
        EXPECT_TRUE(Stored(kBroughtIntoRange));
        const CapturedLog log;
        const TestGame again(options);
        LoadProgress();
        EXPECT_EQ(log.text, "");
        EXPECT_EQ(GameStatic::diamond, kNumber);
        EXPECT_EQ(GameStatic::HeroPrefs.front().m_soul, kNumber);
    }

    bool Stored(const char* text) const { return Files::Read(file).value_or("").find(text) != std::string::npos; }

    std::optional<ForkedProcess> game;
};

TEST_F(EndingTest, TheProgramSavesWhenItIsToldToEnd)
{
    ASSERT_NO_FATAL_FAILURE(Start(nullptr));
    ExpectSaved(game->Stop(SIGTERM));
}

TEST_F(EndingTest, TheProgramSavesWhenItsWindowIsClosed)
{
    const VirtualDisplay display;
    ASSERT_NO_FATAL_FAILURE(Start(display.Name().c_str()));
    ASSERT_TRUE(display.CloseWindowOf(game->Id(), 10s)) << "no window on " << display.Name();
    ExpectSaved(game->Wait(kLimitAfterClosing));
}

} // namespace
} // namespace qv
