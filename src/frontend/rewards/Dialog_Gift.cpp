/*
 * Offers a video and hands over the payment as a callback. The callback is a free function that
 * gets the amount by value, so it needs nothing from the dialog, which starts to close as soon as
 * the video has been requested.
 */
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "frontend/Clicks.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/rewards/Reward.h"
#include "platform/Platform.h"
#include "services/IronManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

void PayGift(int diamonds)
{
    using Localization::BySystemLanguage;
    Platform::Current().shell.ShowPopup(
        BySystemLanguage("Congratulations", "Chúc mừng"),
        BySystemLanguage("The Gift has been received successfully!", "Chúc mừng bạn đã nhận quà thành công!"), "Ok");
    // The card that Grant returns is not used, since the popup above has already told the player.
    Reward{RewardKind::Diamond, diamonds}.Grant();
    ++GameStatic::TrackingDailyVideoWatched;
}

/// Offers diamonds for watching a video.
class Dialog_Gift final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Gift>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("diamonds", &Dialog_Gift::diamonds)
            .Operation("OnClickWatch", &Dialog_Gift::OnClickWatch);
    }

    Dialog_Gift() : SlidingDialog({.dimming = true, .slideOut = true}) {}

private:
    void OnClickWatch()
    {
        // The button can still be clicked while the window slides out; without this check a second
        // click would request another video.
        if (IsClosing())
            return;
        PlayClick();
        // The video may outlast this scene.
        IronManager::Instance()->showVideo([amount = diamonds] { PayGift(amount); });
        CloseDialog();
    }

    int diamonds = 0;
};

} // namespace

REGISTER_COMPONENT(Dialog_Gift);

} // namespace qv
