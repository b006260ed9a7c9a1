/*
 * Places an object relative to the corners, edges or centre of the camera's view. On creation
 * setAnchor asks getAnchor for the offset, which first takes the current main camera and its size
 * into the members and then leaves the geometry to AnchorOffset. Without a main camera the members
 * keep their earlier values.
 */
#include "core/AnchorMultiResolution.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"

namespace qv {

REGISTER_COMPONENT(AnchorMultiResolution);

void ReadValue(const Json& json, ScreenAnchor& anchor)
{
    // The names must follow the enumerators' order, as the place of the match is cast to the enum.
    anchor = static_cast<ScreenAnchor>(ReadChoice(json, {"TopLeft", "TopCenter", "TopRight", "CenterLeft", "Center",
                                                         "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"}));
}

Vec2 AnchorOffset(ScreenAnchor anchor, float orthoSize, Vec2 pixelInset)
{
    if (anchor < ScreenAnchor::TopLeft || anchor > ScreenAnchor::BottomRight)
        return {};
    // World units per pixel. On a 1920 x 1080 screen with orthoSize 10.8 it is 10.8 / 540 = 0.02,
    // so half is (19.2, 10.8) and an inset of 50 pixels is 1 unit.
    const float pixelFactor = orthoSize / (Screen::Height() * 0.5f);
    const Vec2 half = Screen::Size() * 0.5f * pixelFactor;
    const Vec2 inset = pixelInset * pixelFactor;
    const std::array columns{inset.x - half.x, inset.x, half.x - inset.x};
    const std::array rows{half.y - inset.y, inset.y, inset.y - half.y};
    const auto index = static_cast<size_t>(anchor);
    // The enumerators run row by row, three to a row: TopRight is 2, so column 2 and row 0, giving
    // (18.2, 9.8) with the figures above.
    return {columns[index % columns.size()], rows[index / columns.size()]};
}

void AnchorMultiResolution::Describe(Schema<AnchorMultiResolution>& schema)
{
    schema.Field("mainCamera", &AnchorMultiResolution::mainCamera)
        .Field("orthoSize", &AnchorMultiResolution::orthoSize)
        .Field("anchor", &AnchorMultiResolution::anchor)
        .Field("pixelInsetX", &AnchorMultiResolution::pixelInsetX)
        .Field("pixelInsetY", &AnchorMultiResolution::pixelInsetY)
        .Field("xTransform", &AnchorMultiResolution::xTransform)
        .Field("yTransform", &AnchorMultiResolution::yTransform);
}

Vec2 AnchorMultiResolution::getAnchor(ScreenAnchor which)
{
    if (const auto camera = Camera::Main()) {
        mainCamera = &camera->Object();
        orthoSize = camera->orthographicSize;
    }
    return AnchorOffset(which, orthoSize, {pixelInsetX, pixelInsetY});
}

void AnchorMultiResolution::setAnchor()
{
    if (!Camera::Main())
        ReportMissingCamera();
    const Vec2 offset = getAnchor(anchor) + Vec2(xTransform, yTransform);
    // mainCamera is read after getAnchor has refreshed it. With no camera object the offset counts
    // from the world origin.
    SetPosition({offset + (mainCamera ? Vec2(mainCamera->Position()) : Vec2()), 0});
}

void ReportMissingCamera()
{
    Log::Warning("Main Camera not found. \n Camera must be TAGGED as \"MainCamera\" unless you want to set the ortho "
                 "size manually or you prefer to use the default orthoSize as 1");
    Log::Warning("If you do not want to use the camera, check the script comments for more info.");
}

} // namespace qv
