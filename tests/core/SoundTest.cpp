/*
 * Checks the rules by which sounds start, end and are reused. Play returns the group that now
 * plays, or an empty reference if nothing was started, and the tests compare these references to
 * tell a reused group from a new one. Music is a single slot that goes on until replaced, while
 * effects overlap up to a limit and end by themselves.
 */
#include "core/SoundGroup.h"
#include "core/SoundManager.h"
#include "engine/scene/Schema.h"
#include "support/CapturedLog.h"
#include "support/TestGame.h"

#include <set>

#include <gmock/gmock.h>

namespace qv {
namespace {

TEST(Sound, MusicGoesOnUntilOtherMusicReplacesIt)
{
    TestGame game;
    const Ref<SoundGroup> map = SoundManager::Play("map");
    // One second past the clip's end, so it can only be playing still if it loops.
    game.Seconds(map->mAudio->clip.Length() + 1);
    EXPECT_TRUE(map->mAudio->IsPlaying());
    // Asking for the music that already plays gives the same group.
    EXPECT_EQ(SoundManager::Play("map"), map);

    SoundManager::Play("game");
    EXPECT_FALSE(map->IsLive());
    EXPECT_EQ(SoundManager::Play("map"), map) << "from the pool";

    // An unknown name still ends the current music, unlike the group without clips in the next
    // test, which leaves it alone.
    SoundManager::PlayMusic("no such music");
    EXPECT_FALSE(map->IsLive());
    EXPECT_TRUE(SoundManager::PlayMusic("map")->mAudio->IsPlaying());
}

TEST(Sound, EffectsOverlapAndReturnToTheirPool)
{
    TestGame game;
    const Ref<SoundGroup> first = SoundManager::Play("DeadSFX");
    EXPECT_NE(SoundManager::Play("DeadSFX"), first);
    game.Seconds(1);
    // The parent holds just the copy that plays now; the two that have ended are not under it.
    EXPECT_THAT(SoundManager::Play("DeadSFX")->Object().Parent()->Children(), testing::SizeIs(1));

    const Ref<SoundGroup> music = SoundManager::Play("map");
    const CapturedLog log;
    const auto hush = Read<TemplateRef>(Content::Adopt(R"({"name": "Hush", "SoundGroup": {"Music": true}})"));
    EXPECT_FALSE(SoundManager::Play(hush));
    EXPECT_THAT(log.text, testing::HasSubstr("There is no sound on Hush SoundGroup, ABORT"));
    EXPECT_TRUE(music->mAudio->IsPlaying()) << "a group without clips is never the music";
}

TEST(Sound, AGroupPlaysEightAtOnceAndNoMore)
{
    TestGame game;
    std::vector<Ref<SoundGroup>> playing;
    for (int i = 0; i < 8; ++i)
        playing.push_back(SoundManager::Play("DeadSFX"));
    std::set<const SoundGroup*> distinct;
    // Compares addresses: a group handed out twice would make the set smaller than 8.
    for (const Ref<SoundGroup>& group : playing)
        distinct.insert(group.Get());
    EXPECT_EQ(distinct.size(), 8U);
    // The limit counts per group, and a refused sound takes no place from the eight.
    EXPECT_FALSE(SoundManager::Play("DeadSFX")) << "a ninth at once is not heard";
    EXPECT_TRUE(SoundManager::Play("ErrorSFX")) << "other groups play on";

    game.Seconds(1);
    EXPECT_TRUE(std::ranges::find(playing, SoundManager::Play("DeadSFX")) != playing.end()) << "from the pool";
}

TEST(Sound, SwitchingMusicOffIsHeardAtOnceAndRemembered)
{
    TestGame game;
    const Ref<SoundGroup> music = SoundManager::Play("menu");
    SoundManager::SetPrefsMusicVolume(0);
    // No step has passed since the call, so the volume must reach a playing clip directly.
    EXPECT_EQ(music->mAudio->Volume(), 0);
    game.Restart();
    EXPECT_FALSE(SoundManager::IsMusic());
    // Music and effects are separate settings; muting one leaves the other on.
    EXPECT_TRUE(SoundManager::IsSound());
}

} // namespace
} // namespace qv
