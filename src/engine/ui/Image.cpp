/*
 * Draws a sprite into its object's rectangle: whole, in nine slices, or partly filled. Draw()
 * works out the area and the magnification, asks the painter for a raster to suit, and then picks
 * a sector, slices or a plain part. While preloading it also asks for the rasters that may be
 * needed later. A flipped picture is an area whose left and right are swapped, and the helpers
 * have to cope with that negative width.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// The fractions of a picture that a straight fill leaves.
Rect FilledPart(Image::Fill fill, float amount)
{
    // An amount of 0.25 leaves 0 to 0.25 for Left and 0.75 to 1 for Right. Clockwise fills come
    // here only when full, and then get the whole picture.
    Rect part{{0, 0}, {1, 1}};
    const int axis = fill == Image::Fill::Left || fill == Image::Fill::Right ? 0 : 1;
    if (fill == Image::Fill::Left || fill == Image::Fill::Bottom)
        part.max[axis] = amount;
    else
        part.min[axis] = 1 - amount;
    return part;
}

void DrawSliced(Painter& painter, const Raster& raster, const Slices& slices, const Rect& area, Color color)
{
    // Borders shrink where there is no room for them.
    const Vec2 borders = glm::max(slices.lowerLeft + slices.upperRight, 1.0f);
    // Borders of 20 and 20 in a width of 30 are squeezed by 0.75 to 15 each. The sign turns the
    // cuts round for a flipped area, and the minimum of 1 above avoids dividing by zero.
    const Vec2 squeeze = glm::min(glm::abs(area.Size()) / borders, 1.0f) * glm::sign(area.Size());
    const Vec2 own = raster.bounds.Size();
    const std::array<Vec2, 4> cuts{area.min, area.min + slices.lowerLeft * squeeze,
                                   area.max - slices.upperRight * squeeze, area.max};
    const std::array<Vec2, 4> fractions{Vec2(0), slices.lowerLeft / own, 1.0f - slices.upperRight / own, Vec2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A missing border or a middle squeezed to nothing leaves an empty cell.
            if (const Vec2 size = cell(cuts).Size(); size.x != 0 && size.y != 0)
                painter.Part(raster, cell(fractions), cell(cuts), color);
        }
    }
}

/// `turns` are clockwise from the top, or negative for the other way.
void DrawSector(Painter& painter, const Raster& raster, float turns, const Rect& area, Color color)
{
    const auto onEdge = [turns](float turn) {
        const float angle = 2 * kPi * std::copysign(turn, turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger coordinate stretches the circle to the square's edge: turn 0
        // gives (0.5, 1), and 0.125 gives the corner (1, 1), or (0, 1) the other way round.
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // The fan holds the centre, the top, the corners passed and the end, seven points at most. A
    // turn of 0.4 passes two corners and makes five points.
    std::array<Vec2, 7> corners{Vec2(0.5f), onEdge(0)};
    size_t count = 2;
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < std::abs(turns))
            corners[count++] = onEdge(corner);
    }
    corners[count++] = onEdge(std::abs(turns));
    painter.Fan(raster, {corners.data(), count}, area, color);
}

} // namespace

REGISTER_COMPONENT(Image);

void ReadValue(const Json& json, Image::Fill& fill)
{
    // The position in the list becomes the enum's value, so the names must keep the order of
    // Image::Fill.
    fill = static_cast<Image::Fill>(
        ReadChoice(json, {"left", "right", "bottom", "top", "clockwise", "counter-clockwise"}));
}

void Image::Describe(Schema<Image>& schema)
{
    schema.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fill", &Image::fill)
        .Field("keepAspect", &Image::keepAspect)
        .Field("flipX", &Image::flipX)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("largestScale", &Image::largestScale);
}

void Image::OnLoad()
{
    const Anchoring& anchoring = Object().GetAnchoring();
    if (Object().Size() == Vec2() && anchoring.min == anchoring.max)
        SetNativeSize();
}

void Image::SetNativeSize()
{
    if (sprite)
        Object().SetSize(sprite.Size());
}

bool Image::CatchesPointer(const DrawState& state) const
{
    return raycastTarget && state.space == DrawState::Space::ScreenCanvas;
}

float Image::Magnification(const SpriteRef& shown, const Rect& area) const
{
    // The sprite must not be empty. Slices keep their borders at their own size, hence 1; a kept
    // aspect takes the smaller zoom so that the picture fits; otherwise zooms of 4 and 1 give
    // their geometric mean, 2.
    const Vec2 zoom = area.Size() / shown.Size();
    if (shown.Get()->slices.Any() && !keepAspect)
        return 1;
    return keepAspect ? std::min(zoom.x, zoom.y) : std::sqrt(zoom.x * zoom.y);
}

void Image::Draw(Painter& painter)
{
    Rect area = Object().LocalRect();
    const bool sized = area.Size().x > 0 && area.Size().y > 0;
    painter.Use(*this);
    if (painter.IsPreloading()) {
        // An object without a size will be given the picture's.
        for (const SpriteRef& alternative : alternatives) {
            if (alternative)
                painter.Find(*alternative.Get(), sized ? Magnification(alternative, area) : 1);
        }
    }
    // Comes after the alternatives, so that an image with no sprite yet still preloads those.
    if (!sprite || !sized || !painter.Sees(area))
        return;
    const Slices& slices = sprite.Get()->slices;
    const bool sliced = slices.Any() && !keepAspect;
    const float magnification = Magnification(sprite, area);
    if (keepAspect)
        area = Rect::Around(area.Center(), sprite.Size() * magnification);
    // Has to follow Magnification(), where a negative width would put a negative number under the
    // root.
    if (flipX)
        std::swap(area.min.x, area.max.x);

    // Levels are far enough apart that the sizes on the way need one of these two.
    if (painter.IsPreloading() && largestScale > 1)
        painter.Find(*sprite.Get(), magnification * largestScale);
    const Raster* raster = painter.Find(*sprite.Get(), magnification);
    if (!raster || !(fillAmount > 0))
        return;
    const float amount = std::min(fillAmount, 1.0f);
    if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise))
        return DrawSector(painter, *raster, fill == Fill::Clockwise ? amount : -amount, area, color);

    // A sliced picture keeps both its ends as it empties; any other is cut off.
    const Rect part = FilledPart(fill, amount);
    // In an area 200 wide, filling 0.25 from the left covers the first 50. When flipped, the fill
    // is mirrored along with the picture.
    const Rect filled{area.At(part.min), area.At(part.max)};
    if (sliced)
        DrawSliced(painter, *raster, slices, filled, color);
    else
        painter.Part(*raster, part, filled, color);
}

} // namespace qv
