#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// The sign that the game is waiting for something.
class LoadingDialog final : public Component {
public:
    static void Describe(Schema<LoadingDialog>& schema) { schema.Required("loadingTask", &LoadingDialog::loadingTask); }

    void OnEnable() override
    {
        constexpr float kTurn = 359;
        CancelCallsAndTweens();
        Tweens::Rotate(*this, *loadingTask, loadingTask->LocalRotation() + kTurn, 1);
    }

private:
    Ref<SceneObject> loadingTask;
};

} // namespace

REGISTER_COMPONENT(LoadingDialog);

} // namespace qv
