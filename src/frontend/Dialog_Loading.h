#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The curtain behind which scenes change: the scene that is left shuts one, and the scene that is entered opens its
/// own. It swallows all input for as long as it exists.
class Dialog_Loading final : public Component {
public:
    static void Describe(Schema<Dialog_Loading>& schema);

    /// A new curtain, shut.
    static Ref<Dialog_Loading> Create();
    /// Shuts a new curtain, and loads the scene behind it.
    static void ChangeScene(std::string sceneName);

    /// 0 shows the logo and the text, for an opening; anything else hides them, so that they grow during a closing.
    void PrepareLoad(int type);
    /// Shuts the doors, also in a pause, and asks for the scene 2.75 s from now.
    void DoLoadIn(std::string sceneName, Action OnComplete = {});
    /// Opens the doors and destroys the curtain, each once the scene's pictures are made; `OnFinish` comes after that.
    void DoLoadOut(Action OnFinish = {});
    /// Takes the place of PrepareLoad before a closing that must also end a pause.
    void LoadOutLogo();

    void OnCreate() override;
    void OnScreenResized() override { FitDoors(); }

private:
    /// Stretches the doors across the screen's width.
    void FitDoors();
    void GrowLogo();
    /// Calls `then` at once if what the scene has asked for is made, or else as soon as it is.
    Routine WhenPicturesAreMade(Action then);
    void OpenDoors(Action OnFinish);

    Ref<SceneObject> doorLeft;
    Ref<SceneObject> doorRight;
    Ref<SceneObject> flagBlue;
    Ref<SceneObject> flagRed;
    Ref<SceneObject> _logo;
    Ref<SceneObject> _txtLoading;
};

} // namespace qv
