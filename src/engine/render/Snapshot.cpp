/*
 * Paints a picture onto a cairo surface in memory, over a background colour, and returns the
 * surface encoded as PNG. The encoder hands its output to Append piece by piece, which gathers it
 * in a string. An empty picture leaves the background alone.
 */
#include "engine/render/Snapshot.h"

#include "engine/render/Sprite.h"

#include <cairo.h>

namespace qv {
namespace {

cairo_status_t Append(void* bytes, const unsigned char* more, unsigned count)
{
    static_cast<std::string*>(bytes)->append(more, more + count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string SnapshotPng(const SpriteRef& picture, Vec2 size, float margin, Color background)
{
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, RoundToInt(size.x), RoundToInt(size.y)), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgba(canvas.get(), background.r, background.g, background.b, background.a);
    cairo_paint(canvas.get());

    if (picture) {
        // The smaller of the two factors keeps the proportions. For 100 x 100 with a margin of 10,
        // a 40 x 20 picture has factors 2 and 4, becomes 80 x 40 and starts at (10, 30).
        const Vec2 room = (size - 2 * margin) / picture.Size();
        const Vec2 fitted = picture.Size() * std::min(room.x, room.y);
        cairo_translate(canvas.get(), (size.x - fitted.x) / 2, (size.y - fitted.y) / 2);
        picture.Get()->Paint(canvas.get(), fitted);
    }

    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), Append, &png))
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace qv
