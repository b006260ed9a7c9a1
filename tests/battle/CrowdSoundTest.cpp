#include "BattleFixture.h"

#include "core/SoundManager.h"
#include "engine/audio/Audio.h"

namespace qv {
namespace {

class CrowdSoundTest : public BattleFixture {};

TEST_F(CrowdSoundTest, AFullFieldIsHeardWithoutClippingOrLosingAVoice)
{
    Audio::OpenLoopback();
    // As the title would have, so that the battle's music plays.
    SoundManager::Init();
    Begin(9);
    HeldFight fight(120);

    float peak = 0;
    for (int step = 0; step < 20 * Time::kStepsPerSecond; ++step) {
        fight.Hold();
        driver.Step();
        for (const float sample : Audio::RenderStep())
            peak = std::max(peak, std::abs(sample));
    }
    EXPECT_EQ(Audio::StolenVoices(), 0);
    EXPECT_GT(peak, 0.2f) << "the fight is hardly heard";
    // Well below full scale, so that the output limiter never has to bend the sound.
    EXPECT_LT(peak, 0.8f);
}

} // namespace
} // namespace qv
