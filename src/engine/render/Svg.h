#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string_view>

using RsvgHandle = struct _RsvgHandle;

namespace qv {

/// A parsed SVG document, for use by one thread. It cannot refer to other files.
class Svg {
public:
    /// Throws DataError, which names `origin`.
    Svg(std::string_view text, std::string_view origin);

    /// The size that its root gives, by its width and height or else by its view box.
    std::optional<Vec2> OwnSize() const;
    /// What a document without a view box paints, in its own units.
    Rect InkBounds() const;
    void Paint(cairo_t* target, Vec2 size) const;

private:
    std::unique_ptr<RsvgHandle, void (*)(void*)> handle;
};

} // namespace qv
