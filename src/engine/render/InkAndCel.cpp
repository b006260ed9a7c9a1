/*
 * Rewrites an SVG tree in place, turning `cel` shapes into layered groups and giving `ink` groups
 * a silhouette. The order of the passes matters. PinFills has to precede ExpandCel, because Shade
 * reads the fill from the shape alone and takes white when there is none. ExpandInk has to precede
 * it too, because it finds shapes by the `cel` attribute, and shading removes those shapes.
 */
#include "engine/render/InkAndCel.h"

#include "engine/base/HexColor.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

namespace qv::InkAndCel {
namespace {

using Finder = std::function<pugi::xml_node(std::string_view)>;
using Names = std::initializer_list<const char*>;

constexpr const char* kInk = "#2a1620";
constexpr Vec3 kShade{0.76f, 0.68f, 0.78f};
constexpr Vec3 kLight{1, 0.988f, 0.882f};
constexpr float kHighlight = 0.42f;
/// Ends a `use` that leads back to itself.
constexpr int kDeepestNesting = 40;

std::string Hex(Vec3 color)
{
    // Channels must lie within 0 to 1, as a larger one could need three digits.
    return fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

void Set(pugi::xml_node node, const char* name, const std::string& value)
{
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void CopyAttributes(pugi::xml_node from, pugi::xml_node to, Names names)
{
    for (const char* name : names) {
        // append_copy does not look for an attribute of that name, so `to` must not have one yet.
        // New groups and the copies from AppendBare meet this.
        if (const pugi::xml_attribute attribute = from.attribute(name))
            to.append_copy(attribute);
    }
}

/// Appends the shape's geometry alone.
pugi::xml_node AppendBare(pugi::xml_node parent, pugi::xml_node shape)
{
    pugi::xml_node copy = parent.append_copy(shape);
    // Without `cel` the copy is not taken for a shape to shade, and without `id` the original's
    // name stays unique.
    for (const char* name : {"cel", "id", "fill", "stroke", "stroke-width", "transform", "opacity"})
        copy.remove_attribute(name);
    return copy;
}

/// The elements that have the attribute, parents first.
void Collect(pugi::xml_node node, const char* attribute, std::vector<pugi::xml_node>& found)
{
    if (node.attribute(attribute))
        found.push_back(node);
    for (const pugi::xml_node child : node.children())
        Collect(child, attribute, found);
}

// Mirrors the tree below `source`: a `cel` shape becomes an outline, even with a value of 0,
// groups and uses become groups, and other elements add nothing.
void AppendSilhouette(pugi::xml_node parent, pugi::xml_node source, const Finder& find, int depth)
{
    const std::string_view tag = source.name();
    if (source.attribute("cel")) {
        const pugi::xml_node outline = AppendBare(parent, source);
        CopyAttributes(source, outline, {"transform", "opacity"});
        Set(outline, "fill", "none");
    } else if ((tag == "g" || tag == "use") && depth < kDeepestNesting) {
        const pugi::xml_node group = parent.append_child("g");
        CopyAttributes(source, group, {"transform"});
        if (tag == "use") {
            // SVG applies a use's x and y inside its transform, so "scale(2)" with x = 5 becomes
            // "scale(2) translate(5 0)", a shift of 10.
            Set(group, "transform",
                fmt::format("{} translate({} {})", source.attribute("transform").value(),
                            source.attribute("x").as_float(), source.attribute("y").as_float()));
            // The + 1 skips the "#"; the default keeps it within the string when there is no href.
            AppendSilhouette(group, find(source.attribute("href").as_string("#") + 1), find, depth + 1);
        }
        for (const pugi::xml_node child : source.children())
            AppendSilhouette(group, child, find, depth + 1);
        if (!group.first_child())
            parent.remove_child(group);
    }
}

void Shade(pugi::xml_node shape, size_t number)
{
    const float depth = shape.attribute("cel").as_float();
    // A `cel` of 4 gives 2 + 1.2 = 3.2; from 6 on the rim stays at 4.2.
    const float rim = std::min(depth / 2, 3.0f) + 1.2f;
    const Vec3 color = ParseHexColor(shape.attribute("fill").value()).value_or(kWhite);

    pugi::xml_node group = shape.parent().insert_child_before("g", shape);
    // The group takes over placement and opacity, so the bare layers inside have neither and
    // opacity applies once to the whole.
    CopyAttributes(shape, group, {"id", "transform", "opacity"});
    const auto paint = [&shape](pugi::xml_node parent, Vec3 fill) {
        const pugi::xml_node copy = AppendBare(parent, shape);
        Set(copy, "fill", Hex(fill));
        Set(copy, "stroke", "none");
        return copy;
    };
    // Adds to `parent` a group clipped to the shape moved right and up. A shift of 4 moves the
    // clip by 2.8 and -4.
    const auto clippedBelow = [&](pugi::xml_node parent, char suffix, float shift) {
        const pugi::xml_node clip = group.prepend_child("clipPath");
        Set(clip, "id", fmt::format("_cel{}{}", number, suffix));
        Set(AppendBare(clip, shape), "transform", fmt::format("translate({} {})", 0.7f * shift, -shift));
        const pugi::xml_node clipped = parent.append_child("g");
        Set(clipped, "clip-path", fmt::format("url(#_cel{}{})", number, suffix));
        return clipped;
    };

    paint(group, color * kShade);
    // Nested clips intersect: what is painted in `lit` stays inside the shape and also inside its
    // moved copy, so the shade remains visible along the lower left.
    const pugi::xml_node lit = clippedBelow(clippedBelow(group, 'a', 0), 'b', depth);
    paint(lit, Lerp(color, kLight, kHighlight));
    // The plain colour moves the other way, left and down, and leaves the light uncovered as a rim
    // at the upper right.
    Set(paint(lit, color), "transform", fmt::format("translate({} {})", -0.6f * rim, rim));
    const pugi::xml_node outline = AppendBare(group, shape);
    Set(outline, "fill", "none");
    CopyAttributes(shape, outline, {"stroke", "stroke-width"});
    // Removed last, since the layers above are all copied from it.
    shape.parent().remove_child(shape);
}

} // namespace

void PinFills(pugi::xml_node root, std::string_view origin)
{
    std::vector<pugi::xml_node> shapes;
    Collect(root, "cel", shapes);
    for (const pugi::xml_node shape : shapes) {
        if (shape.attribute("cel").as_float() == 0)
            continue;
        pugi::xml_node filled = shape;
        // The nearest fill counts, starting with the shape's own.
        while (filled && !filled.attribute("fill"))
            filled = filled.parent();
        const std::string fill = filled.attribute("fill").value();
        if (!ParseHexColor(fill))
            throw DataError(
                fmt::format("{}: the cel shape at byte {} needs a fill such as #rrggbb", origin, shape.offset_debug()));
        Set(shape, "fill", fill);
    }
}

void ExpandInk(pugi::xml_node root, const Finder& find)
{
    std::vector<pugi::xml_node> groups;
    Collect(root, "ink", groups);
    for (pugi::xml_node group : groups) {
        // As the first child it is drawn behind the rest. Its stroke reaches the copies by
        // inheritance, since their own was stripped. Strokes are centred on the edge, so an `ink`
        // of 6 shows 3 beyond it.
        const pugi::xml_node behind = group.prepend_child("g");
        Set(behind, "stroke", kInk);
        Set(behind, "stroke-width", group.attribute("ink").value());
        for (pugi::xml_node child = behind.next_sibling(); child; child = child.next_sibling())
            AppendSilhouette(behind, child, find, 0);
    }
}

void ExpandCel(pugi::xml_node root)
{
    std::vector<pugi::xml_node> shapes;
    Collect(root, "cel", shapes);
    // From the back, so that no shape is removed while one inside it is still to come.
    for (size_t i = shapes.size(); i-- > 0;) {
        if (shapes[i].attribute("cel").as_float() != 0)
            Shade(shapes[i], i);
    }
}

} // namespace qv::InkAndCel
