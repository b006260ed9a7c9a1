/*
 * Lays out markup with Pango and turns each visible glyph into a pair of sprites that draw its
 * cairo path. Shape sets up a layout, SetText fills it and moves the spans to the offsets of the
 * laid out text, and AddRun converts each run into marks, finding colour and icon by byte offset.
 * Glyphs live in one cache that lasts as long as the program, so the marks can point into it.
 */
#include "engine/ui/Shaper.h"

#include <map>
#include <utility>

#include <pango/pangocairo.h>

namespace qv::Shaper {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over a reference that the caller already holds, without adding one.
template <class T>
Owned<T> OwnObject(T* object)
{
    return {object, [](T* owned) { g_object_unref(owned); }};
}

/// The outline is heavier below, as if the letters stood out.
constexpr float kOutlineDrop = 0.06f * kEm;
constexpr float kMargin = 2;
/// One character that stands for an icon, so that no line breaks inside it.
constexpr std::string_view kObjectCharacter = "\uFFFC";

float FromPango(int length)
{
    return static_cast<float>(length) / PANGO_SCALE;
}

int ToPango(float length)
{
    return RoundToInt(length * PANGO_SCALE);
}

class GlyphSprite final : public Sprite {
public:
    /// `extents` is the rectangle around the path, with y down.
    GlyphSprite(const cairo_path_t& shape, const Rect& extents, bool isOutline) : path(shape), outline(isOutline)
    {
        // With an outline this is 2 + 3.52 = 5.52 on each side, and 1.92 more at the bottom, which
        // is at max.y since y points down here.
        const float reach = kMargin + (outline ? kOutline : 0);
        area = {extents.min - reach, extents.max + reach + Vec2(0, outline ? kOutlineDrop : 0)};
    }

    // Turns y up. Negation swaps the ends, so the lower bound comes from max.y; the origin stays
    // on the baseline.
    Rect Bounds() const override { return {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}}; }

    void Paint(cairo_t* target, Vec2 size) const override
    {
        // Cairo applies the later call first: the area's corner moves to the origin and is then
        // stretched to the size wanted.
        cairo_scale(target, size.x / area.Size().x, size.y / area.Size().y);
        cairo_translate(target, -area.min.x, -area.min.y);
        cairo_set_source_rgb(target, 1, 1, 1);
        cairo_append_path(target, &path);
        if (outline) {
            // Points already in the path stay where they are, so this lowers the second copy
            // alone, and the stroke covers both.
            cairo_translate(target, 0, kOutlineDrop);
            cairo_append_path(target, &path);
            // A stroke lies half on either side of the path, so twice the width reaches kOutline
            // outwards. The path is preserved for the fill below, which closes the inside.
            cairo_set_line_width(target, 2 * kOutline);
            cairo_set_line_join(target, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(target);
        }
        cairo_fill(target);
    }

private:
    // Owned by the Glyph that holds this sprite, so the sprite must not outlive it.
    const cairo_path_t& path;
    Rect area;
    bool outline;
};

struct Glyph {
    // The font is borrowed from the caller, so a reference is added before OwnObject takes one
    // over.
    Glyph(PangoFont* glyphFont, Owned<cairo_path_t> shape, const Rect& extents)
        : font(OwnObject(static_cast<PangoFont*>(g_object_ref(glyphFont)))), path(std::move(shape)),
          body(*path, extents, false), outline(*path, extents, true)
    {
    }

    /// Kept, since its address is part of the glyph's key.
    Owned<PangoFont> font;
    // Must be declared before the two sprites, since members are built in this order and both
    // refer to it.
    Owned<cairo_path_t> path;
    GlyphSprite body;
    GlyphSprite outline;
};

class Fonts {
public:
    Fonts()
    {
        // Glyphs are scaled freely, so nothing may be fitted to the pixel grid.
        const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        // Otherwise glyphs would sit on whole units of the layout, and large text would show
        // uneven gaps.
        pango_context_set_round_glyph_positions(context.get(), 0);
        // Set explicitly, so that shaping does not follow the locale of the machine.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    Owned<PangoLayout> NewLayout(const std::string& font) const
    {
        Owned<PangoLayout> layout = OwnObject(pango_layout_new(context.get()));
        const Owned<PangoFontDescription> description(pango_font_description_from_string(font.c_str()),
                                                      pango_font_description_free);
        // Replaces any size in the font's name; being absolute, it does not depend on a resolution
        // in dots per inch.
        pango_font_description_set_absolute_size(description.get(), ToPango(kEm));
        pango_layout_set_font_description(layout.get(), description.get());
        // Breaks inside a word only where the word is too long for a line.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        return layout;
    }

    const Glyph& GlyphOf(PangoFont* font, PangoGlyph index)
    {
        // The map does not move its entries when others are added, so the references and sprite
        // addresses handed out earlier stay valid.
        if (const auto known = glyphs.find({font, index}); known != glyphs.end())
            return known->second;
        // Nothing is painted on it; cairo needs a surface to have a context in which to build the
        // path.
        const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
        const Owned<cairo_t> scratch(cairo_create(surface.get()), cairo_destroy);
        cairo_set_scaled_font(scratch.get(), pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font)));
        const cairo_glyph_t glyph{index, 0, 0};
        cairo_glyph_path(scratch.get(), &glyph, 1);
        glm::dvec4 box;
        cairo_path_extents(scratch.get(), &box.x, &box.y, &box.z, &box.w);
        Owned<cairo_path_t> path(cairo_copy_path(scratch.get()), cairo_path_destroy);
        const Rect extents{Vec2(box.x, box.y), Vec2(box.z, box.w)};
        return glyphs.try_emplace({font, index}, font, std::move(path), extents).first->second;
    }

private:
    Owned<PangoContext> context = OwnObject(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    std::map<std::pair<PangoFont*, PangoGlyph>, Glyph> glyphs;
};

/// Gives the layout the text with a blank for each icon, and returns the spans as they lie in that text.
std::vector<Markup::Span> SetText(PangoLayout& layout, const Markup& markup)
{
    const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
    // Keeps Pango from adding a hyphen where it breaks a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(0));
    std::vector<Markup::Span> spans = markup.spans;
    std::string text;
    size_t start = 0;
    for (Markup::Span& span : spans) {
        if (span.icon) {
            // The layout advances by this width, 41.6, instead of that of the placeholder
            // character.
            const PangoRectangle blank{0, -ToPango(kEm), ToPango(kIconSide), ToPango(kEm)};
            PangoAttribute* shape = pango_attr_shape_new(&blank, &blank);
            shape->start_index = static_cast<guint>(text.size());
            shape->end_index = static_cast<guint>(text.size() + kObjectCharacter.size());
            pango_attr_list_insert(attributes.get(), shape);
        }
        text += span.icon ? kObjectCharacter : std::string_view(markup.text).substr(start, span.end - start);
        // `start` takes the old end, an offset in the markup, while the span gets the new one. A
        // token of 5 bytes and one letter after it end at 5 and 6 before, and at 3 and 4 after, as
        // the placeholder has 3 bytes.
        start = std::exchange(span.end, text.size());
    }
    // The length may be left to the closing NUL, since ValidUtf8 has removed those inside the
    // text.
    pango_layout_set_text(&layout, text.c_str(), -1);
    pango_layout_set_attributes(&layout, attributes.get());
    return spans;
}

void AddRun(Fonts& fonts, const PangoGlyphItem& run, const std::vector<Markup::Span>& spans, Lines& shaped)
{
    Line& line = shaped.lines.back();
    PangoFont* font = run.item->analysis.font;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // Clusters count from the start of their run's item, spans from the start of the whole
        // text.
        const int byte = run.item->offset + run.glyphs->log_clusters[i];
        // Finds the first span that ends beyond the byte. There is one for each glyph because the
        // ends rise and the last is the length of the text.
        const Markup::Span& span = *std::ranges::upper_bound(spans, static_cast<size_t>(byte), {}, &Markup::Span::end);
        // The width so far is the place of the pen; Pango's y points down and is turned round.
        const Vec2 position(line.width + FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset));
        line.width += FromPango(info.geometry.width);
        if (span.icon) {
            line.marks.push_back({span.icon.Get(), nullptr, position});
        } else if (info.glyph != PANGO_GLYPH_EMPTY) {
            const bool unknown = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
            shaped.lacksGlyph = shaped.lacksGlyph || unknown;
            // Every font's first glyph is its sign for a missing one.
            const Glyph* glyph = font ? &fonts.GlyphOf(font, unknown ? 0 : info.glyph) : nullptr;
            // A space has an empty path: it widens the line but leaves no mark.
            if (glyph && glyph->path->num_data > 0)
                line.marks.push_back({&glyph->body, &glyph->outline, position, span.color});
        }
    }
}

} // namespace

Lines Shape(const Markup& markup, const std::string& font, float wrapWidth)
{
    static Fonts fonts;
    const Owned<PangoLayout> layout = fonts.NewLayout(font);
    // -1 turns wrapping off.
    pango_layout_set_width(layout.get(), wrapWidth > 0 ? ToPango(wrapWidth) : -1);
    const std::vector<Markup::Span> spans = SetText(*layout, markup);

    Lines shaped;
    // Even an empty text has one line, which TextBlock::Measure relies on when it subtracts the
    // first.
    for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        shaped.lines.emplace_back();
        // Runs come in visual order from left to right, so widths can be added up for
        // right-to-left text too.
        for (const GSList* run = static_cast<const PangoLayoutLine*>(line->data)->runs; run; run = run->next)
            AddRun(fonts, *static_cast<const PangoGlyphItem*>(run->data), spans, shaped);
    }
    return shaped;
}

} // namespace qv::Shaper
