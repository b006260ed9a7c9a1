/*
 * Wraps one librsvg handle. The constructor either parses the text into it or throws, so the
 * sizing and painting methods use the handle without checking it again.
 */
#include "engine/render/Svg.h"

#include "engine/io/Json.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace qv {

Svg::Svg(std::string_view text, std::string_view origin) : handle(nullptr, g_object_unref)
{
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) {
        // The text is copied first because it belongs to the error, which the next line frees.
        const std::string message = fmt::format("{}: {}", origin, error ? error->message : "not an SVG document");
        g_clear_error(&error);
        throw DataError(message);
    }
}

std::optional<Vec2> Svg::OwnSize() const
{
    double width = 0;
    double height = 0;
    // This fails when the root's width and height cannot be turned into pixels by themselves, for
    // instance percentages. The view box then decides, and a size that is still zero gives
    // nullopt.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) == 0) {
        gboolean hasViewBox = 0;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    return width > 0 && height > 0 ? std::optional(Vec2(width, height)) : std::nullopt;
}

Rect Svg::InkBounds() const
{
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, nullptr);
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

void Svg::Paint(cairo_t* target, Vec2 size) const
{
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(handle.get(), target, &viewport, nullptr);
}

} // namespace qv
