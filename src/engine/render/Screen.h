#pragma once

#include "engine/base/Math.h"

/// The part of the window that shows the game: the largest part of it from 3:2 to 16:9, with bars beyond that. A
/// resized window gives it its new shape at the next FollowWindow, and until then only scales the picture. Screen
/// points are pixels from the lower left corner.
namespace qv::Screen {

inline constexpr float kReferenceHeight = 640;

Vec2 Size();
inline float Width()
{
    return Size().x;
}
inline float Height()
{
    return Size().y;
}
/// From 3:2 to 16:9.
float Aspect();
/// The size of a screen canvas: 960 to 1138 wide, and kReferenceHeight high.
Vec2 ReferenceSize();

/// Through the main camera.
Vec2 ToWorld(Vec2 point);
Vec2 FromWorld(Vec2 world);

/// In real pixels; 1280 x 720 until the window or a tool says otherwise.
void SetWindowSize(Vec2 pixels);
/// Where the picture is in the window, between the bars; in pixels from the window's upper left corner.
Rect WindowArea();
/// The screen point at a pixel of the window, counted from its upper left corner.
Vec2 FromWindow(Vec2 pixel);

/// Takes over the window's shape; true when that has changed the size.
bool FollowWindow();
/// To be called between two scenes: takes over the window's shape, and lets go of the old scene's pictures.
void BeginScene();
/// Counts the calls of BeginScene.
int SceneSerial();

} // namespace qv::Screen
