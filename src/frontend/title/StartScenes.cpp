/*
 * Runs the two scenes before the map. The first sets the language and loads the title; the title
 * prepares the sound, starts the chest timers and offers start, login and the audio switches.
 */
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/time/DateTime.h"
#include "frontend/Clicks.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/dialogs/AudioSwitches.h"

namespace qv {
namespace {

/// The first scene, which only passes on to the title.
class LoadingMenu final : public Component {
public:
    static void Describe(Schema<LoadingMenu>& schema)
    {
        schema.Required("SceneTranstion", &LoadingMenu::SceneTranstion);
    }

    void OnStart() override
    {
        // Set on each start, before the title is loaded, so the title already comes up in the
        // system's language.
        Localization::SetCurrentLanguage(Localization::SystemLanguage());
        SceneTranstion->DoLoadIn("menu");
    }

private:
    Ref<Dialog_Loading> SceneTranstion;
};

/// The title screen.
class SceneMenu final : public Component {
public:
    static void Describe(Schema<SceneMenu>& schema)
    {
        schema.Required("musicX", &SceneMenu::musicX)
            .Required("soundX", &SceneMenu::soundX)
            .Required("_loginDialog", &SceneMenu::_loginDialog)
            .Operation("OnClickStart", &SceneMenu::OnClickStart)
            .Operation("OnClickLogin", &SceneMenu::OnClickLogin)
            .Operation("OnClickMusic", &SceneMenu::OnClickMusic)
            .Operation("OnClickSound", &SceneMenu::OnClickSound);
    }

    void OnCreate() override
    {
        SoundManager::Init();
        // Brings both marks in line once on entry; after that each toggle is handed only its own
        // mark.
        ShowAudioMarks(*musicX, *soundX);
        // The two treasure chests begin their first wait.
        for (const char* timer : {"_lastDateTime1", "_lastDateTime2"}) {
            // Only a missing timer is written. Without this test each visit to the title would
            // restart a wait that is already running.
            if (!Preferences::HasKey(timer))
                Preferences::SetString(timer, WallClock::Now().ToText());
        }
        SoundManager::PlayMusic("menu");
    }

private:
    void OnClickStart()
    {
        PlayClick();
        Dialog_Loading::ChangeScene("map");
    }

    void OnClickLogin() { _loginDialog->SetActive(true); }

    void OnClickMusic()
    {
        PlayChoiceClick();
        ToggleMusic(*musicX);
    }

    void OnClickSound()
    {
        // Comes before the toggle, so the click is requested under the setting that held when the
        // player tapped.
        PlayChoiceClick();
        ToggleSound(*soundX);
    }

    Ref<SceneObject> musicX;
    Ref<SceneObject> soundX;
    Ref<SceneObject> _loginDialog;
};

} // namespace

REGISTER_COMPONENT(LoadingMenu);
REGISTER_COMPONENT(SceneMenu);

} // namespace qv
