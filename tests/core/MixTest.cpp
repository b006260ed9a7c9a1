#include "core/SoundGroup.h"
#include "core/SoundManager.h"
#include "support/TestGame.h"

#include <span>

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Listens to the game through the loopback device.
class MixTest : public testing::Test {
protected:
    MixTest() { Audio::OpenLoopback(); }

    /// Adds the left channel of the next steps to `heard`.
    void Listen(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            game.Steps();
            const std::vector<float> both = Audio::RenderStep();
            for (size_t at = 0; at < both.size(); at += 2)
                heard.push_back(both[at]);
        }
    }

    /// The sharpest bend of the wave between two samples' indices; a click is one that stands out.
    float SharpestBend(size_t from, size_t to) const
    {
        float sharpest = 0;
        for (size_t i = from; i < to; ++i)
            sharpest = std::max(sharpest, std::abs(heard[i + 1] - 2 * heard[i] + heard[i - 1]));
        return sharpest;
    }

    TestGame game;
    std::vector<float> heard;
};

TEST_F(MixTest, AHailOfBlowsNeitherClipsNorTakesAnotherSoundsVoice)
{
    SoundManager::Play("game");
    for (int step = 0; step < 4 * Time::kStepsPerSecond; ++step) {
        for (const char* blow : {"MeleeAttackSFX", "MeleeAttackSFX", "MeleeAttackSFX", "DeadSFX", "AttackTowerSFX",
                                 "ArrowAttackSFX", "SkillSupportFireBumSFX"})
            SoundManager::Play(blow);
        if (step % Time::kStepsPerSecond == 0) {
            for (const char* signal : {"BossTurnSFX", "90001Skill1SFX", "TowerUpgradeSFX"})
                SoundManager::Play(signal);
        }
        Listen(1);
    }
    EXPECT_EQ(Audio::StolenVoices(), 0);
    const float peak = std::abs(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1);
}

class LongMusicLoop : public MixTest, public testing::WithParamInterface<const char*> {};

TEST_P(LongMusicLoop, HasNeitherGapNorClick)
{
    const float seconds = SoundManager::Play(GetParam())->mAudio->clip.Length();
    EXPECT_GE(seconds, 60);
    Listen(RoundToInt((seconds + 2) * Time::kStepsPerSecond));

    // The second round is the first again, exactly one length later.
    const auto length = static_cast<size_t>(std::lround(static_cast<double>(seconds) * Audio::kLoopbackRate));
    constexpr size_t kTenth = Audio::kLoopbackRate / 10;
    float difference = 0;
    for (size_t i = kTenth; i < 10 * kTenth; ++i)
        difference = std::max(difference, std::abs(heard[length + i] - heard[i]));
    EXPECT_LT(difference, 1e-3f);

    // The limiter looks ahead, which delays the seam a little.
    constexpr size_t kSeam = 64;
    const float atSeam = SharpestBend(length - kSeam, length + kSeam);
    const float around =
        std::max(SharpestBend(length - kTenth, length - kSeam), SharpestBend(length + kSeam, length + kTenth));
    EXPECT_LE(atSeam, 1.5f * around);
    const std::span lastTenth(heard.data() + length - kTenth, kTenth);
    EXPECT_GT(std::ranges::max(lastTenth), 0.005f) << "it ends in silence";
}

INSTANTIATE_TEST_SUITE_P(Long, LongMusicLoop, testing::Values("menu", "map", "game", "PVPMode"));

} // namespace
} // namespace qv
