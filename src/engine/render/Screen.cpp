/*
 * Keeps two sizes: the window's, set at any moment, and the picture's, which changes only when
 * FollowWindow copies the window's shape. In between, WindowArea fits the old shape into the new
 * window and FromWindow maps window pixels back to screen points, turning y over.
 */
#include "engine/render/Screen.h"

#include "engine/render/Camera.h"

#include <utility>

namespace qv::Screen {
namespace {

constexpr float kNarrowest = 3.0f / 2;
constexpr float kWidest = 16.0f / 9;

Vec2 window{1280, 720};
Vec2 size = window;
int sceneSerial = 0;

/// The largest whole size of that shape that fits the window.
Vec2 Fitted(float aspect)
{
    return glm::max(glm::round(glm::min(window, Vec2(window.y * aspect, window.x / aspect))), 1.0f);
}

} // namespace

Vec2 Size()
{
    return size;
}

float Aspect()
{
    return size.x / size.y;
}

Vec2 ReferenceSize()
{
    return {kReferenceHeight * Aspect(), kReferenceHeight};
}

Vec2 ToWorld(Vec2 point)
{
    return Camera::MainView().At(point / size);
}

Vec2 FromWorld(Vec2 world)
{
    const Rect view = Camera::MainView();
    return (world - view.min) / view.Size() * size;
}

void SetWindowSize(Vec2 pixels)
{
    window = glm::max(pixels, 1.0f);
}

Rect WindowArea()
{
    const Vec2 shown = Fitted(Aspect());
    const Vec2 corner = glm::floor((window - shown) * 0.5f);
    return {corner, corner + shown};
}

Vec2 FromWindow(Vec2 pixel)
{
    const Rect area = WindowArea();
    return Vec2(pixel.x - area.min.x, area.max.y - pixel.y) * (size / area.Size());
}

bool FollowWindow()
{
    // The comparison reads size after the exchange, so it sets the old against the new. A window
    // of 2000 x 1000 has its shape of 2 clamped to 16:9 and gives 1778 x 1000.
    return std::exchange(size, Fitted(Clamp(window.x / window.y, kNarrowest, kWidest))) != size;
}

void BeginScene()
{
    FollowWindow();
    ++sceneSerial;
}

int SceneSerial()
{
    return sceneSerial;
}

} // namespace qv::Screen
