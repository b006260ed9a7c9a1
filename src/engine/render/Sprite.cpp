/*
 * Turns a sprite into pixels: Rasterise has the subclass paint through cairo straight into the
 * middle of a bitmap, removes the hues if asked, and last fills the border from the finished edge.
 */
#include "engine/render/Sprite.h"

#include <cairo.h>

namespace qv {
namespace {

uint32_t nextId = 0;

uint32_t Desaturated(uint32_t pixel)
{
    // The weights add up to 256, so white stays 255. As no premultiplied channel exceeds alpha,
    // neither does the result.
    const uint32_t light = (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
    return (pixel & 0xff000000) | light * 0x010101;
}

void RepeatEdges(Bitmap& bitmap)
{
    const auto row = [&bitmap](int y) { return bitmap.pixels.data() + static_cast<ptrdiff_t>(y) * bitmap.width; };
    for (int y = 1; y < bitmap.height - 1; ++y) {
        row(y)[0] = row(y)[1];
        row(y)[bitmap.width - 1] = row(y)[bitmap.width - 2];
    }
    // The rows go after the columns, so that they carry the corners along.
    std::copy_n(row(1), bitmap.width, row(0));
    std::copy_n(row(bitmap.height - 2), bitmap.width, row(bitmap.height - 1));
}

} // namespace

Sprite::Sprite(std::string spriteName, Slices spriteSlices)
    : name(std::move(spriteName)), slices(spriteSlices), id(nextId++)
{
}

Bitmap Sprite::Rasterise(int width, int height, bool grey) const
{
    Bitmap bitmap{width + 2, height + 2};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    // Skips the top border row and one pixel; the stride below is the whole bitmap's, so cairo
    // leaves the border untouched.
    auto* inside = reinterpret_cast<unsigned char*>(bitmap.pixels.data() + bitmap.width + 1);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(inside, CAIRO_FORMAT_ARGB32, width, height, bitmap.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> target(cairo_create(surface.get()), cairo_destroy);
    Paint(target.get(), Vec2(width, height));
    // Completes cairo's drawing before the pixels are read directly.
    cairo_surface_finish(surface.get());

    if (grey)
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Desaturated);
    RepeatEdges(bitmap);
    return bitmap;
}

} // namespace qv
