// Small components with which content can sort, shake, anchor or re-skin an object.

#include "core/AnchorMultiResolution.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// Sorts the sprites of its object by its height, the lower in front.
class IsometricSpriteRenderer final : public Component {
public:
    void OnStart() override { sprites = Object().GetComponentsInChildren<SpriteRenderer>(); }

private:
    void OnUpdate() override
    {
        for (const Ref<SpriteRenderer>& sprite : sprites)
            sprite->sortingOrder = TruncateToInt(Position().y * -10);
    }

    std::vector<Ref<SpriteRenderer>> sprites;
};

/// "Shake" jolts its object about for a moment, and puts it back.
class Shakeable final : public Component {
public:
    static void Describe(Schema<Shakeable>& schema)
    {
        schema.Field("shakeRate", &Shakeable::shakeRate)
            .Field("shakeTime", &Shakeable::shakeTime)
            .Field("shakeDertaTime", &Shakeable::shakeDertaTime)
            .Operation("Shake", &Shakeable::Shake);
    }

private:
    void Shake()
    {
        // A second shake would take a jolted place for the object's home.
        if (!shaking.IsRunning())
            shaking = StartRoutine(Shaking());
    }

    Routine Shaking()
    {
        const Vec3 home = Position();
        float elapsed = 0;
        while (elapsed < shakeTime) {
            Vec3 jolt{};
            for (int axis = 0; axis < Vec3::length(); ++axis)
                jolt[axis] = Random::Range(-shakeRate[axis], shakeRate[axis]);
            SetPosition(home + jolt);
            co_await Seconds(shakeDertaTime);
            elapsed += shakeDertaTime;
        }
        SetPosition(home);
    }

    Vec3 shakeRate{0.1f};
    float shakeTime = 0.5f;
    float shakeDertaTime = 0.1f;
    RoutineHandle shaking;
};

/// "SetAnchor" puts its object at an anchor of a camera's view, taken around a reference object.
class MiniCameraAnchor final : public Component {
public:
    static void Describe(Schema<MiniCameraAnchor>& schema)
    {
        schema.Field("miniCamera", &MiniCameraAnchor::miniCamera)
            .Required("miniTransform", &MiniCameraAnchor::miniTransform)
            .Field("orthoSize", &MiniCameraAnchor::orthoSize)
            .Field("anchor", &MiniCameraAnchor::anchor)
            .Field("pixelInsetX", &MiniCameraAnchor::pixelInsetX)
            .Field("pixelInsetY", &MiniCameraAnchor::pixelInsetY)
            .Field("xTransform", &MiniCameraAnchor::xTransform)
            .Field("yTransform", &MiniCameraAnchor::yTransform)
            .Operation("SetAnchor", &MiniCameraAnchor::SetAnchor);
    }

private:
    void SetAnchor()
    {
        if (miniCamera) {
            orthoSize = miniCamera->orthographicSize;
        } else {
            Log::Debug("The main camera was not found.");
            Log::Debug("If you do not want to use the camera, check the script comments for more info.");
        }
        const Vec2 offset = AnchorOffset(anchor, orthoSize, {pixelInsetX, pixelInsetY});
        SetPosition({Vec2(miniTransform->Position()) + offset + Vec2(xTransform, yTransform), 0});
    }

    Ref<Camera> miniCamera;
    Ref<SceneObject> miniTransform;
    /// Half the height of the view; content gives it when there is no camera to ask.
    float orthoSize = 0;
    ScreenAnchor anchor = ScreenAnchor::Center;
    float pixelInsetX = 0;
    float pixelInsetY = 0;
    float xTransform = 0;
    float yTransform = 0;
};

/// Has the sprites of its object show the pieces of the same names from another art file.
class ReSkinAnimation final : public Component {
public:
    static void Describe(Schema<ReSkinAnimation>& schema)
    {
        schema.Required("spriteSheetName", &ReSkinAnimation::spriteSheetName);
    }

    void OnLoad() override { sheet = SpriteRef::LoadPieces(spriteSheetName); }
    void OnStart() override { renderers = Object().GetComponentsInChildren<SpriteRenderer>(); }

private:
    void OnLateUpdate() override
    {
        for (const Ref<SpriteRenderer>& renderer : renderers) {
            const auto piece = std::ranges::find(sheet, renderer->sprite.PieceName(), &SpriteRef::PieceName);
            if (piece != sheet.end())
                renderer->sprite = *piece;
        }
    }

    std::string spriteSheetName;
    std::vector<SpriteRef> sheet;
    std::vector<Ref<SpriteRenderer>> renderers;
};

} // namespace

REGISTER_COMPONENT(IsometricSpriteRenderer);
REGISTER_COMPONENT(Shakeable);
REGISTER_COMPONENT(MiniCameraAnchor);
REGISTER_COMPONENT(ReSkinAnimation);

} // namespace qv
