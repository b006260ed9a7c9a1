#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace qv {

class Image;

/// A window that slides in when its object is switched on, dims the scene behind it, and switches its object off when
/// it has slid out again. Its template extends "ui/dialogs/_sliding". An override of OnEnable calls this one first.
class SlidingDialog : public Component {
public:
    /// Of each slide and each fade.
    static constexpr float kMotionTime = 0.5f;
    static constexpr float kDimmedAlpha = 0.5f;

    static void Describe(Schema<SlidingDialog>& schema);

    void OpenDialog();
    /// Does nothing while it is closing already.
    void CloseDialog();
    /// The close button: its click sound, then CloseDialog.
    virtual void OnClickClose();

    void OnEnable() override { OpenDialog(); }

    /// Hides the body of every open window, or shows it again, so that a window over them shows its title and buttons
    /// alone. The dimming stays.
    static void CoverOpenDialogs(bool covered);

protected:
    /// Which parts of the motion go on while the game is paused.
    struct Unscaled {
        bool slideIn = false;
        bool dimming = false;
        bool slideOut = false;
    };

    SlidingDialog() = default;
    explicit SlidingDialog(Unscaled parts) : unscaled(parts) {}

    /// The body has arrived, and the dimming begins.
    virtual void OnOpened() {}
    /// The body has left; the object stays on until the dimming has faded.
    virtual void OnClosed() {}

    bool IsClosing() const { return closing; }

private:
    Ref<Image> panel;
    Ref<SceneObject> root;
    /// Where the body waits off screen, in reference pixels from the middle of it.
    Vec2 end;
    Color color{0, 0, 0, 0};

    Unscaled unscaled;
    std::optional<Vec2> home;
    Tween motion;
    bool closing = false;
    /// Its body is hidden under another window.
    bool covered = false;
};

} // namespace qv
