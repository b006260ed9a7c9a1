/*
 * Presses through the settings and pause dialogs and checks their marks and the time scale that
 * they control.
 */
#include "core/SoundManager.h"
#include "engine/time/Time.h"
#include "frontend/FrontendFixture.h"

namespace qv {
namespace {

using AudioDialogs = FrontendFixture;

TEST_F(AudioDialogs, TheSettingsMarkWhatIsOffAndSwitchIt)
{
    // Set before the scene is entered, so the dialog opens with music already off and sound still
    // on.
    SoundManager::SetPrefsMusicVolume(0);
    Enter("map");
    Press("OnClickSetting");
    const Ref<SceneObject> dialog = World::Current().FindNamed("SettingsDialog");
    const Ref<SceneObject> musicOff = dialog->Find("Root/MusicTile/Music/Off");
    EXPECT_TRUE(musicOff->IsActiveSelf());
    EXPECT_FALSE(dialog->Find("Root/SoundTile/Sound/Off")->IsActiveSelf());

    Press("OnClickMusic");
    EXPECT_TRUE(SoundManager::IsMusic());
    EXPECT_FALSE(musicOff->IsActiveSelf());
    Press("OnClickSound");
    EXPECT_FALSE(SoundManager::IsSound());
    EXPECT_TRUE(dialog->Find("Root/SoundTile/Sound/Off")->IsActiveSelf());
}

TEST_F(AudioDialogs, ThePauseHoldsTheBattleUntilItsWindowHasSlidAway)
{
    GameStatic::curStageNum = 4;
    GameStatic::curStageMode = 1;
    Enter("game");
    Press("OnClickPause");
    EXPECT_EQ(Time::Scale(), 0);

    // The fixture's Press would wait 1.1 s and miss the change. Pressing directly lets the test
    // look at 0.3 s, when time still stands, and at 0.6 s, when it runs again.
    player.Press({.operation = "OnClickResume", .argument = {}, .under = {}});
    player.Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    player.Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    // The dimming fades after the battle has started again.
    EXPECT_TRUE(World::Current().FindNamed("Pause"));
}

} // namespace
} // namespace qv
