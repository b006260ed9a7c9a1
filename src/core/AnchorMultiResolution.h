#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Json;

enum class ScreenAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// Content writes the enumerator's name.
void ReadValue(const Json& json, ScreenAnchor& anchor);

/// Where an anchor is, from the centre of a view whose half height is `orthoSize`, in world units. An inset, in screen
/// pixels, pulls an edge inwards and moves a centre up or right.
Vec2 AnchorOffset(ScreenAnchor anchor, float orthoSize, Vec2 pixelInset);

/// The warning of a placer that has no camera to go by. It then uses the `orthoSize` that content gave it.
void ReportMissingCamera();

/// Puts its object, when it is created, at an anchor of the main camera's view.
class AnchorMultiResolution final : public Component {
public:
    static void Describe(Schema<AnchorMultiResolution>& schema);

    /// From the camera's centre.
    Vec2 getAnchor(ScreenAnchor which);
    void setAnchor();

    void OnCreate() override { setAnchor(); }

private:
    Ref<SceneObject> mainCamera;
    float orthoSize = 1;
    ScreenAnchor anchor = ScreenAnchor::Center;
    float pixelInsetX = 0;
    float pixelInsetY = 0;
    float xTransform = 0;
    float yTransform = 0;
};

} // namespace qv
