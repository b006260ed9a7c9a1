/*
 * Moves a dialog's body between its resting place and the off-screen end by chains of tweens:
 * slide in, then dim; slide out, then fade and switch the object off. Opening and closing share
 * one motion handle and kill what it holds first, so either can interrupt the other. OnOpened and
 * OnClosed run between the two halves of a chain.
 */
#include "frontend/dialogs/SlidingDialog.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "frontend/Clicks.h"

namespace qv {
namespace {

Tween OnClock(Tween tween, bool unscaled)
{
    return unscaled ? tween.Unscaled() : tween;
}

} // namespace

void SlidingDialog::Describe(Schema<SlidingDialog>& schema)
{
    schema.Required("panel", &SlidingDialog::panel)
        .Required("root", &SlidingDialog::root)
        .Required("end", &SlidingDialog::end)
        .Field("color", &SlidingDialog::color)
        .Operation("OnClickClose", &SlidingDialog::OnClickClose);
}

void SlidingDialog::OpenDialog()
{
    // Read at the first opening only: later the root may stand off screen or part-way, and that
    // would become its resting place.
    if (!home)
        home = root->AnchoredPosition();
    closing = false;
    panel->color = color;
    root->SetAnchoredPosition(end);
    root->SetActive(true);

    motion.Kill();
    motion = OnClock(Tweens::AnchoredMove(*this, *root, *home, kMotionTime), unscaled.slideIn);
    motion.SetEase(Ease::OutBack).OnComplete([this] {
        motion = OnClock(Tweens::Fade(*this, *panel, kDimmedAlpha, kMotionTime), unscaled.dimming);
        OnOpened();
    });
}

void SlidingDialog::CloseDialog()
{
    if (std::exchange(closing, true))
        return;
    motion.Kill();
    motion = OnClock(Tweens::AnchoredMove(*this, *root, end, kMotionTime), unscaled.slideOut);
    motion.SetEase(Ease::InBack).OnComplete([this] {
        root->SetActive(false);
        // This fade runs on game time, so a dialog that stopped the clock must restart it in
        // OnClosed, or its object is never switched off.
        motion = Tweens::Fade(*this, *panel, 0, kMotionTime).OnComplete([this] { Object().SetActive(false); });
        OnClosed();
    });
}

void SlidingDialog::CoverOpenDialogs(bool covered)
{
    for (const Ref<SlidingDialog>& dialog : World::Current().FindAll<SlidingDialog>()) {
        if (covered && dialog->IsLive() && dialog->root->IsActive() && !dialog->covered) {
            dialog->covered = true;
            dialog->root->SetActive(false);
        } else if (!covered && std::exchange(dialog->covered, false) && !dialog->closing) {
            // The flag is cleared for a closing dialog too, but its body stays hidden.
            dialog->root->SetActive(true);
        }
    }
}

void SlidingDialog::OnClickClose()
{
    PlayClick();
    CloseDialog();
}

} // namespace qv
