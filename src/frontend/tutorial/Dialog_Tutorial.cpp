#include "engine/scene/Schema.h"
#include "frontend/dialogs/SlidingDialog.h"

namespace qv {
namespace {

/// The window that explains the controls; the battle stands still while it is open.
class Dialog_Tutorial final : public SlidingDialog {
public:
    Dialog_Tutorial() : SlidingDialog({.slideIn = true, .dimming = true, .slideOut = true}) {}

    void OnClickClose() override { CloseDialog(); }

private:
    void OnOpened() override { Time::SetScale(0); }
    void OnClosed() override { Time::SetScale(1); }
};

} // namespace

REGISTER_COMPONENT(Dialog_Tutorial);

} // namespace qv
