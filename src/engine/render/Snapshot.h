#pragma once

#include "engine/render/SpriteRef.h"

namespace qv {

/// A PNG of `size` pixels with the picture as large as fits inside the margin. It needs no window.
std::string SnapshotPng(const SpriteRef& picture, Vec2 size, float margin, Color background);

} // namespace qv
