#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Schema.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// The parameter is whether there is a sound device.
class AudioTest : public testing::TestWithParam<bool> {};

TEST_P(AudioTest, PlayingLastsTheClipsLengthInUnpausedSteps)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path(), .extraContent = {Files::ProgramFolder() / "test-content"}});
    if (GetParam())
        Audio::OpenDevice();
    const Json& description = Content::Adopt(R"({"AudioPlayer": {"clip": "audio/half-second", "playOnAwake": true}})");
    const auto player = Instantiate(Read<TemplateRef>(description))->GetComponent<AudioPlayer>();
    constexpr int kEndless = 200;
    const auto stepsPlayed = [&] {
        int steps = 0;
        for (; player->IsPlaying() && steps < kEndless; ++steps)
            engine.Step();
        return steps;
    };

    Time::SetScale(0);
    EXPECT_EQ(stepsPlayed(), 30);

    player->pitch = 2;
    player->Play();
    Audio::SetPaused(true);
    EXPECT_EQ(stepsPlayed(), kEndless);
    Audio::SetPaused(false);
    EXPECT_EQ(stepsPlayed(), 15);

    player->loop = true;
    player->Play();
    EXPECT_EQ(stepsPlayed(), kEndless);
    player->Object().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "WithDevice" : "WithoutDevice");
});

/// Opens the device through ALSA without a configuration, which has no device to offer, and exits; the game's log goes
/// to standard error. Each opening needs a process of its own, since OpenAL reads its settings only once.
void OpenMissingDevice(const char* logLevel)
{
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    if (logLevel)
        setenv("ALSOFT_LOGLEVEL", logLevel, 1);
    else
        unsetenv("ALSOFT_LOGLEVEL");
    Log::SetSink({});
    Audio::OpenDevice();
    std::exit(EXIT_SUCCESS);
}

TEST(AudioDeviceTest, WithoutADeviceOnlyTheGamesLineIsWrittenUnlessTheLibrariesAreAskedToSpeak)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kGamesLine = "\\[info\\] there is no sound device, so the game is silent\n";
    EXPECT_EXIT(OpenMissingDevice(nullptr), testing::ExitedWithCode(EXIT_SUCCESS), fmt::format("^{}$", kGamesLine));
    EXPECT_EXIT(OpenMissingDevice("0"), testing::ExitedWithCode(EXIT_SUCCESS), fmt::format("^{}$", kGamesLine));
    EXPECT_EXIT(OpenMissingDevice("1"), testing::ExitedWithCode(EXIT_SUCCESS),
                fmt::format("^ALSA lib .*\nAL lib: \\(EE\\) .*\n{}$", kGamesLine));
}

} // namespace
} // namespace qv
