/*
 * Works out what a camera sees from its position, size and viewport, and converts points between
 * world, viewport and screen. OnLoad puts the first camera with the main tag into a slot shared by
 * all, which Main and MainView read, and OnPlaced makes the canvases follow it. The conversions
 * build on View and PixelRect.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace qv {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

Ref<Camera> mainCamera;

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema)
{
    schema.Field("size", &Camera::orthographicSize).Field("background", &Camera::background);
}

Ref<Camera> Camera::Main()
{
    return mainCamera;
}

Rect Camera::MainView()
{
    const Camera* camera = mainCamera.Get();
    const float height = 2 * (camera ? camera->orthographicSize : kDefaultSize);
    // The shape comes from the whole screen, so the camera's own viewport has no effect here.
    return Rect::Around(camera ? Vec2(camera->Position()) : Vec2(), {height * Screen::Aspect(), height});
}

void Camera::OnLoad()
{
    // Negated so that NaN is refused too.
    if (!(orthographicSize > 0))
        throw DataError("a camera's size must be above 0");
    // Known before anything wakes, so that every OnCreate of the scene can ask for it.
    if (Object().tag == kMainTag && !mainCamera) {
        mainCamera = this;
        WatchPlacement();
        OnPlaced();
    }
}

void Camera::OnPlaced()
{
    Canvas::FollowCamera();
}

Rect Camera::PixelRect() const
{
    const Vec2 min = glm::clamp(viewport.min, 0.0f, 1.0f) * Screen::Size();
    // At least one pixel each way, even for an empty viewport, so that Aspect does not divide by
    // zero.
    return {min, glm::max(glm::clamp(viewport.max, 0.0f, 1.0f) * Screen::Size(), min + 1.0f)};
}

float Camera::Aspect() const
{
    const Vec2 pixels = PixelRect().Size();
    return pixels.x / pixels.y;
}

Rect Camera::View() const
{
    return Rect::Around(Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec2 Camera::WorldToViewport(Vec2 world) const
{
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const
{
    return View().At(point);
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    return PixelRect().At(WorldToViewport(world));
}

} // namespace qv
