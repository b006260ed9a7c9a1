/*
 * Plays sounds through the real mixer and judges the samples that come out. The fixture opens a
 * loopback device, and Listen alternates one game step with one rendered step, so sound and game
 * time stay together. The samples pile up per channel in `heard` and are not cleared, so a test
 * that wants just a part notes the size beforehand and measures from there. Peak tells loudness,
 * and SharpestBend finds clicks.
 */
#include "core/SoundGroup.h"
#include "core/SoundManager.h"
#include "state/Constant.h"
#include "support/TestGame.h"

#include <array>
#include <span>

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Constant;

/// The scenes' music, and every sound that the code names.
// clang-format off
constexpr std::array kPlayedNames = {
    "menu", "map", "game", "PVPMode",
    SFX_LOADING, SFX_CLICK_BUTTON, SFX_CLICK_BUTTON_2, SFX_CLICK_BUTTON_3, SFX_BUY, SFX_ERROR, SFX_CoinDrop,
    SFX_DiamondDrop, SFX_BattleStart, SFX_ENEMY_TURN_NEW, SFX_BOSS_TURN, SFX_TOWER_UPGRADE, SFX_VICTORY, SFX_DEFEAT,
    SFX_CASTLEFAILED, SFX_MELEE_ATTACK, SFX_DEAD, SFX_ATTACK_TOWER, SFX_ARROW_ATTACK, SFX_SKILL_SUPPORT_FIRE_FLY,
    SFX_SKILL_SUPPORT_FIRE_BUM,
    SFX_SKILL1_90001, SFX_SKILL2_90001, SFX_SKILL3_90001, SFX_SKILL4_90001, SFX_DEAD_90001, SFX_Voice_90001,
    SFX_SKILL1_90002, SFX_SKILL2_90002, SFX_SKILL3_90002, SFX_SKILL4_90002, SFX_DEAD_90002, SFX_Voice_90002,
    SFX_SKILL1_90003, SFX_SKILL2_90003, SFX_SKILL3_90003, SFX_SKILL4_90003, SFX_DEAD_90003, SFX_Voice_90003,
    SFX_SKILL1_90004, SFX_SKILL2_90004, SFX_SKILL3_90004, SFX_SKILL4_90004, SFX_DEAD_90004, SFX_Voice_90004,
    SFX_SKILL1_90005, SFX_SKILL2_90005, SFX_SKILL3_90005, SFX_SKILL4_90005, SFX_DEAD_90005, SFX_Voice_90005,
    SFX_SKILL1_90006, SFX_SKILL2_90006, SFX_SKILL3_90006, SFX_SKILL4_90006, SFX_DEAD_90006, SFX_Voice_90006,
    SFX_ATTACK_90006, SFX_ATTACK_90006Child, SFX_BOOM_90006,
    SFX_SKILL1_90007, SFX_SKILL2_90007, SFX_SKILL3_90007, SFX_SKILL4_90007, SFX_DEAD_90007, SFX_Voice_90007,
    SFX_ATTACK_90007Dragon,
};
// clang-format on

/// Listens to the game through the loopback device.
class MixTest : public testing::Test {
protected:
    // The member `game` is complete before this body runs, so the device is opened with the game
    // already there.
    MixTest() { Audio::OpenLoopback(); }

    /// Adds each channel of the next steps to `heard`.
    void Listen(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            // The step comes first, so that what it starts or stops is in the samples rendered
            // after it.
            game.Steps();
            const std::vector<float> both = Audio::RenderStep();
            // The samples of the two channels alternate: even indices go to heard[0], odd ones to
            // heard[1].
            for (size_t at = 0; at < both.size(); ++at)
                heard[at % 2].push_back(both[at]);
        }
    }

    /// Of both channels, from the sample `from` on.
    float Peak(size_t from = 0) const
    {
        // Stays 0 if nothing was recorded from `from` on.
        float peak = 0;
        for (const std::vector<float>& channel : heard) {
            for (size_t i = from; i < channel.size(); ++i)
                peak = std::max(peak, std::abs(channel[i]));
        }
        return peak;
    }

    /// The sharpest bend of a channel's wave between two samples' indices; a click is one that stands out.
    float SharpestBend(const std::vector<float>& wave, size_t from, size_t to) const
    {
        // This is the second difference. A straight ramp such as 0.1, 0.2, 0.3 gives 0, while a
        // jump 0, 0, 0.5 gives 0.5. It reads one sample before `from` and the one at `to`, so
        // `from` must be at least 1 and `to` less than the wave's size.
        float sharpest = 0;
        for (size_t i = from; i < to; ++i)
            sharpest = std::max(sharpest, std::abs(wave[i + 1] - 2 * wave[i] + wave[i - 1]));
        return sharpest;
    }

    TestGame game;
    std::array<std::vector<float>, 2> heard;
};

// Seven blows in each step for four seconds, over music, with three signals at the start of each
// second. No voice may be taken from a playing sound, and the sum must stay within 1 yet be loud
// enough to show that the mix is not simply silent.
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
    EXPECT_GT(Peak(), 0.3f);
    EXPECT_LE(Peak(), 1);
}

TEST_F(MixTest, EveryNameTheGamePlaysIsHeard)
{
    for (const char* name : kPlayedNames) {
        SCOPED_TRACE(name);
        // The recording goes on across names, so the peak is taken from here.
        const size_t from = heard[0].size();
        const Ref<SoundGroup> group = SoundManager::Play(name);
        // Ends the test at the first unknown name, since the group is used right below.
        ASSERT_TRUE(group) << "no such group";
        const float seconds = group->mAudio->clip.Length();
        // At most one second is judged. A clip of 2.5 seconds is heard for 1 second here, and its
        // remaining 1.5 seconds plus 0.2 are let pass below.
        Listen(RoundToInt(std::min(seconds, 1.0f) * Time::kStepsPerSecond));
        EXPECT_GT(Peak(from), 0.05f) << "hardly heard";
        // So that the next begins in silence.
        if (group->Music)
            SoundManager::PlayMusic("");
        else
            Listen(RoundToInt((seconds - std::min(seconds, 1.0f) + 0.2f) * Time::kStepsPerSecond));
    }
}

class LongMusicLoop : public MixTest, public testing::WithParamInterface<const char*> {};

TEST_P(LongMusicLoop, HasNeitherGapNorClick)
{
    const float seconds = SoundManager::Play(GetParam())->mAudio->clip.Length();
    EXPECT_GE(seconds, 60);
    // Two seconds more than one round, so that the comparison, which reaches one second into the
    // second round, has its samples.
    Listen(RoundToInt((seconds + 2) * Time::kStepsPerSecond));

    // The second round is the first again, exactly one length later.
    const auto length = static_cast<size_t>(std::lround(static_cast<double>(seconds) * Audio::kLoopbackRate));
    constexpr size_t kTenth = Audio::kLoopbackRate / 10;
    for (const std::vector<float>& wave : heard) {
        float difference = 0;
        // From 0.1 to 1 second, so the very start of the music, where nothing has played before
        // it, is left out.
        for (size_t i = kTenth; i < 10 * kTenth; ++i)
            difference = std::max(difference, std::abs(wave[length + i] - wave[i]));
        EXPECT_LT(difference, 1e-3f);

        // The limiter looks ahead, which delays the seam a little.
        constexpr size_t kSeam = 64;
        // The window spans 64 samples on both sides of the seam, which leaves room for the delay.
        const float atSeam = SharpestBend(wave, length - kSeam, length + kSeam);
        // The yardstick is the music next to the seam, without the seam itself. Where its sharpest
        // bend is 0.02, the seam may have 0.03; so a lively passage is not taken for a click.
        const float around = std::max(SharpestBend(wave, length - kTenth, length - kSeam),
                                      SharpestBend(wave, length + kSeam, length + kTenth));
        EXPECT_LE(atSeam, 1.5f * around);
        // A single sample above the threshold is enough: this catches a clip padded with silence
        // at its end, which would be a gap in the loop.
        const std::span lastTenth(wave.data() + length - kTenth, kTenth);
        EXPECT_GT(std::ranges::max(lastTenth), 0.005f) << "it ends in silence";
    }
}

// The parameters become part of the tests' names, where GoogleTest accepts just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Long, LongMusicLoop, testing::Values("menu", "map", "game", "PVPMode"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace qv
