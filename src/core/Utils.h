#pragma once

#include "engine/base/Math.h"

#include <string>

namespace qv {

class Canvas;

namespace Utils {

/// A short message that fades in and out over the scene. Sizes are reference pixels.
void ShowToast(const std::string& msg, int sizeX = 800, int sizeY = 50);

} // namespace Utils

/// Keeps a press on the interface from also acting on the world.
namespace PointerUtils {

bool IsPointerOverUi();
bool IsPointerOverUi(Vec2 screenPosition);
bool IsPointerOverUi(const Canvas& canvas, Vec2 screenPosition);

} // namespace PointerUtils
} // namespace qv
