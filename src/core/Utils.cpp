#include "core/Utils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace qv {
namespace {

/// A message that fades in, stays a moment, fades out and removes itself.
class Toast final : public Component {
public:
    static void Describe(Schema<Toast>& schema)
    {
        schema.Required("canvas", &Toast::canvas)
            .Required("imgBG", &Toast::imgBG)
            .Required("rim", &Toast::rim)
            .Required("txtMessage", &Toast::txtMessage);
    }

    void Initialize(const std::string& message, int sizeX, int sizeY)
    {
        SetPosition(Position() + Vec3(0, 1, 0));
        canvas->SetSize(Vec2(sizeX, sizeY));
        SetStringToText(message);
        SetAlpha(0);
        const auto fade = [this](float alpha) { SetAlpha(alpha); };
        Tweens::Value(*this, 0, 1, kFadeSeconds, fade);
        Tweens::Value(*this, 1, 0, kFadeSeconds, fade).Delay(kFadeOutAfter).OnComplete([this] { Object().Destroy(); });
    }

    void SetStringToText(const std::string& str) { txtMessage->SetText(str); }

private:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kFadeOutAfter = 1.2f;
    /// The box is whole from this share of the text's alpha on, so that what lies under it never shows through a
    /// text that can be seen.
    static constexpr float kTextAlphaOverWholeBox = 0.05f;

    void SetAlpha(float alpha)
    {
        const float box = std::min(alpha / kTextAlphaOverWholeBox, 1.0f);
        imgBG->color = {0, 0, 0, box};
        rim->color.a = box;
        txtMessage->color = {1, 1, 1, alpha};
    }

    Ref<SceneObject> canvas;
    Ref<Image> imgBG;
    Ref<Image> rim;
    Ref<Text> txtMessage;
};

/// The one toast on screen: a new one takes its place.
Ref<SceneObject> shownToast;

} // namespace

REGISTER_COMPONENT(Toast);

void Utils::ShowToast(const std::string& msg, int sizeX, int sizeY)
{
    if (shownToast)
        shownToast->Destroy();
    const Vec3 center{Camera::MainView().Center(), 0};
    shownToast = Instantiate(TemplateRef::Load("ui/Toast"), center);
    shownToast->GetComponent<Toast>()->Initialize(msg, sizeX, sizeY);
}

bool PointerUtils::IsPointerOverUi()
{
    return IsPointerOverUi(Input::PointerPosition());
}

bool PointerUtils::IsPointerOverUi(Vec2 screenPosition)
{
    return static_cast<bool>(Ui::Raycast(screenPosition));
}

bool PointerUtils::IsPointerOverUi(const Canvas& canvas, Vec2 screenPosition)
{
    return static_cast<bool>(Ui::Raycast(screenPosition, &canvas.Object()));
}

} // namespace qv
