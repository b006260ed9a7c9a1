#include "battle/GameManager.h"
#include "engine/scene/Schema.h"
#include "frontend/Clicks.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/dialogs/AudioSwitches.h"
#include "frontend/dialogs/SlidingDialog.h"

namespace qv {
namespace {

/// A window with the music and sound switches.
class AudioDialog : public SlidingDialog {
public:
    static void Describe(Schema<AudioDialog>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("mute_music", &AudioDialog::mute_music)
            .Required("mute_sound", &AudioDialog::mute_sound)
            .Operation("OnClickMusic", &AudioDialog::OnClickMusic)
            .Operation("OnClickSound", &AudioDialog::OnClickSound);
    }

    AudioDialog() : SlidingDialog({.dimming = true, .slideOut = true}) {}

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        ShowAudioMarks(*mute_music, *mute_sound);
    }

private:
    virtual void OnSwitchPressed() {}

    void OnClickMusic()
    {
        OnSwitchPressed();
        ToggleMusic(*mute_music);
    }

    void OnClickSound()
    {
        OnSwitchPressed();
        ToggleSound(*mute_sound);
    }

    Ref<SceneObject> mute_music;
    Ref<SceneObject> mute_sound;
};

class Dialog_Setting final : public AudioDialog {
    void OnSwitchPressed() override { PlayChoiceClick(); }
};

/// Holds the battle still while it is open.
class Dialog_Pause final : public AudioDialog {
public:
    static void Describe(Schema<Dialog_Pause>& schema)
    {
        schema.Base<AudioDialog>()
            .Operation("OnClickResume", &Dialog_Pause::OnClickClose)
            .Operation("OnClickRestart", &Dialog_Pause::OnClickRestart)
            .Operation("OnClickHome", &Dialog_Pause::OnClickHome);
    }

    void OnClickClose() override { CloseDialog(); }

private:
    void OnOpened() override { Time::SetScale(0); }
    void OnClosed() override { Time::SetScale(1); }

    void OnClickRestart() { LeaveFor("game"); }
    void OnClickHome() { LeaveFor("map"); }

    static void LeaveFor(std::string scene)
    {
        // The battle stands still behind the closing curtain: what the player does not see is not counted.
        GameManager::Leave();
        const Ref<Dialog_Loading> curtain = Dialog_Loading::Create();
        curtain->LoadOutLogo();
        // A press during the slide-in is followed by the freeze, which must not reach the next scene.
        curtain->DoLoadIn(std::move(scene), [] { Time::SetScale(1); });
    }
};

} // namespace

REGISTER_COMPONENT(Dialog_Setting);
REGISTER_COMPONENT(Dialog_Pause);

} // namespace qv
