#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using cairo_t = struct _cairo;

namespace qv {

/// Premultiplied ARGB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// The borders of a picture that keep their size when it is stretched, in reference pixels.
struct Slices {
    Vec2 lowerLeft;
    Vec2 upperRight;

    bool Any() const { return lowerLeft + upperRight != Vec2(); }
};

/// A picture that can be painted at any size. It never changes, so any thread may measure and paint it.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    explicit Sprite(std::string spriteName = {}, Slices spriteSlices = {});
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    virtual ~Sprite() = default;

    /// Around its pivot, in reference pixels with y up.
    virtual Rect Bounds() const = 0;
    /// Whether it has no edge that enlarging could blur, so that its own size always serves.
    virtual bool IsSoft() const { return false; }
    /// Paints its bounds over the rectangle from the origin to `size`, with y down.
    virtual void Paint(cairo_t* target, Vec2 size) const = 0;

    /// Its bounds at that many pixels, inside a border of one pixel that repeats the edge, for filtering to read.
    Bitmap Rasterise(int width, int height, bool grey) const;

    const std::string name;
    const Slices slices;
    /// Small, and never used twice.
    const uint32_t id;
};

} // namespace qv
