#include "engine/audio/Audio.h"

#include "engine/Engine.h"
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

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

} // namespace
} // namespace qv
