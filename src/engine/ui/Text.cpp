/*
 * Lays out a text for its object's rectangle and paints it. Block does the layout on demand and
 * keeps it until the text, the limits, the wanted size or the literal flag differ; sizes, overflow
 * and drawing all read from it. It shapes the markup, shrinks the font while the result is too
 * large, and cuts the text last. DrawMarks uses the kept block directly, so Block must have run
 * before it.
 */
#include "engine/ui/Text.h"

#include "engine/io/Localization.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Shaper.h"
#include "engine/ui/Typography.h"

namespace qv {
namespace {

constexpr const char* kDefaultStyle = "title";
constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.95f;
/// The height of a single line, as a fraction of the font size.
constexpr float kLineBox = 1.1f;
/// In reference pixels.
constexpr float kSlack = 0.5f;
/// Far more than the narrowest glyphs of four bytes each take of a square of the font size.
constexpr float kBytesPerSquareEm = 32;

bool HasIcon(const Markup& markup)
{
    return std::ranges::any_of(markup.spans, [](const Markup::Span& span) { return static_cast<bool>(span.icon); });
}

/// The first `length` bytes of it and an ellipsis, less the character or icon that they split and the spaces before.
Markup CutShort(const Markup& markup, size_t length)
{
    constexpr std::string_view kEllipsis = "\u2026";
    const std::string& text = markup.text;
    // Steps back over continuation bytes, so that the cut falls before a whole character.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    size_t start = 0;
    for (const Markup::Span& span : markup.spans) {
        // The span that the cut falls into. If it is an icon, its whole token goes: with a token
        // from 2 to 7, a length of 4 becomes 2.
        if (span.end > length) {
            if (span.icon)
                length = start;
            break;
        }
        start = span.end;
    }
    while (length > 0 && text[length - 1] == ' ')
        --length;

    Markup cut{text.substr(0, length).append(kEllipsis), {}};
    // Searched from the start again, since dropping spaces may have moved the cut back into an
    // earlier span.
    auto span = markup.spans.begin();
    for (; span != markup.spans.end() && span->end <= length; ++span)
        cut.spans.push_back(*span);
    // The stretch that is cut ends with the ellipsis, in its colour.
    const bool inText = span != markup.spans.end() && !span->icon;
    cut.spans.push_back({cut.text.size(), inText ? span->color : std::nullopt});
    return cut;
}

} // namespace

/// A text laid out, with what that depended on.
struct TextBlock {
    std::string source;
    Vec2 limits;
    float wantedSize = 0;
    bool literal = false;

    Shaper::Lines shaped;
    float fontSize = 0;
    Vec2 size;

    /// How much too large it is: above 1 it does not fit.
    float Excess() const
    {
        // A limit of 0 means free in that direction. The slack forgives rounding: a width of 100.4
        // in 100 gives 0.999 and fits.
        const auto ratio = [](float length, float limit) { return limit > 0 ? (length - kSlack) / limit : 0; };
        return std::max(ratio(size.x, limits.x), ratio(size.y, limits.y));
    }

    void Measure(const TextStyle& style)
    {
        // The first line takes kLineBox and each further one the style's line height: three lines
        // at size 20 with a line height of 1.2 take (1.1 + 2.4) * 20 = 70.
        size = {0, (kLineBox + static_cast<float>(shaped.lines.size() - 1) * style.lineHeight) * fontSize};
        for (const Shaper::Line& line : shaped.lines)
            size.x = std::max(size.x, line.width * fontSize / Shaper::kEm);
    }
};

void ReadValue(const Json& json, Text::Align& align)
{
    // The order of the words matters twice: the choice is cast to the enumerator, and half its
    // number is the share of free space left of a line.
    align = static_cast<Text::Align>(ReadChoice(json, {"left", "center", "right"}));
}

void ReadValue(const Json& json, Text::VerticalAlign& align)
{
    align = static_cast<Text::VerticalAlign>(ReadChoice(json, {"top", "middle", "bottom"}));
}

void ReadValue(const Json& json, Text::Fit& fit)
{
    fit = static_cast<Text::Fit>(ReadChoice(json, {"none", "width", "height"}));
}

REGISTER_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema)
{
    // Its own "color" comes first, and so holds over the graphic's.
    schema.Field("color", &Text::writtenColor)
        .Base<Graphic>()
        .Setter("text", &Text::ReadText)
        .Setter("key", &Text::ReadTextKey)
        .Field("style", &Text::style)
        .Field("size", &Text::fontSize)
        .Field("outline", &Text::outline)
        .Field("wrap", &Text::wrap)
        .Field("align", &Text::align)
        .Field("valign", &Text::verticalAlign)
        .Field("shrink", &Text::shrink)
        .Field("cut", &Text::cut)
        .Field("fit", &Text::fit)
        .Field("literal", &Text::literal);
}

Text::Text() : style(&Typography::Get().styles.at(kDefaultStyle)) {}

Text::~Text() = default;

void Text::ReadText(const Json* value)
{
    // A repeat's counter arrives as a number.
    text = value->IsNumber() ? value->Dump() : value->AsString();
}

void Text::ReadTextKey(const Json* value)
{
    key = value->AsString();
    if (!key.empty() && !Localization::Has(key))
        value->Fail("there is no text with the key \"" + key + "\"");
}

void Text::OnLoad()
{
    // A colour written in the content wins over that of the style.
    color = writtenColor.value_or(style->color);
    FitObject();
}

void Text::SetText(std::string_view value)
{
    text = value;
    // A key would otherwise go on hiding the new text, since GetText prefers it.
    key.clear();
    FitObject();
}

void Text::SetKey(std::string_view value)
{
    text = Localization::Get(value);
    key = value;
    FitObject();
}

const std::string& Text::GetText() const
{
    // Looked up at each call, so a changed translation reaches Block as a changed source.
    return key.empty() ? text : Localization::Get(key);
}

std::string Text::PlainText() const
{
    return Parsed().text;
}

bool Text::IsOutlined() const
{
    return outline.value_or(style->outline);
}

Markup Text::Parsed() const
{
    return literal ? Markup::Literal(GetText()) : Markup::Parse(GetText(), IsOutlined());
}

void Text::FitObject()
{
    if (fit == Fit::None)
        return;
    const Vec2 size = Object().Size();
    // Block ignores the side that is set here, so the new size does not make the layout just
    // measured out of date.
    Object().SetSize(fit == Fit::Width ? Vec2(ContentSize().x, size.y) : Vec2(size.x, ContentSize().y));
}

const TextBlock& Text::Block() const
{
    // The fitted side gets a limit of 0: an object of 200 by 50 that fits its height has limits of
    // (200, 0).
    const Vec2 limits = Object().Size() * Vec2(fit != Fit::Width, fit != Fit::Height);
    const float wanted = fontSize > 0 ? fontSize : style->size;
    if (block && block->limits == limits && block->wantedSize == wanted && block->literal == literal &&
        block->source == GetText())
        return *block;

    block = std::make_unique<TextBlock>(TextBlock{GetText(), limits, wanted, literal});
    const bool wraps = wrap.value_or(style->wrap) && limits.x > 0;
    const float least = shrink ? wanted * kSmallestShrink : wanted;
    Markup markup = Parsed();
    // A text to be cut need not be laid out beyond what its box could hold at the smallest size.
    if (const auto most = static_cast<size_t>(limits.x * limits.y / (least * least) * kBytesPerSquareEm);
        cut && wraps && limits.y > 0 && markup.text.size() > most)
        markup = CutShort(markup, most);
    block->fontSize = wanted;
    // Tries 40, 38, 36.1 and so on down to half the wanted size, where the loop ends whether the
    // text fits or not.
    while (true) {
        // Without wrapping, one shaping serves all sizes, as lengths merely scale. With it, lines
        // break anew, since more fits on them: a limit of 200 is 320 shaper units at size 20 and
        // 400 at size 16.
        if (wraps || block->shaped.lines.empty())
            block->shaped = Shaper::Shape(markup, style->font, wraps ? limits.x * Shaper::kEm / block->fontSize : 0);
        block->Measure(*style);
        if (block->Excess() <= 1 || block->fontSize <= least)
            break;
        block->fontSize = std::max(least, block->fontSize * kShrinkStep);
    }
    // Reached with an excess only at the smallest size, so shrinking goes before cutting.
    if (cut && wraps && block->Excess() > 1)
        CutToFit(markup);
    return *block;
}

// Halves the range between a length that fits and one that does not, shaping the text at each try;
// 100 bytes take at most seven tries.
void Text::CutToFit(const Markup& markup) const
{
    const float wrapWidth = block->limits.x * Shaper::kEm / block->fontSize;
    const auto shapeUpTo = [&](size_t length) {
        block->shaped = Shaper::Shape(CutShort(markup, length), style->font, wrapWidth);
        block->Measure(*style);
        return block->Excess() <= 1;
    };
    // The longest beginning that fits.
    size_t fits = 0;
    size_t fails = markup.text.size();
    while (fails - fits > 1) {
        const size_t middle = fits + (fails - fits) / 2;
        (shapeUpTo(middle) ? fits : fails) = middle;
    }
    // The last try may have been one that failed, so the chosen length is shaped once more.
    shapeUpTo(fits);
}

float Text::DrawnFontSize() const
{
    return Block().fontSize;
}

Vec2 Text::ContentSize() const
{
    return Block().size;
}

Rect Text::ContentRect() const
{
    // The same relative point of the object and of the text is brought together. Top is 1, as y
    // points up. With right alignment and a right edge at 100, a text 30 wide starts at 70.
    const Vec2 side(static_cast<float>(align) / 2, 1 - static_cast<float>(verticalAlign) / 2);
    const Vec2 size = ContentSize();
    const Vec2 corner = Object().LocalRect().At(side) - size * side;
    return {corner, corner + size};
}

bool Text::Overflows() const
{
    return Block().Excess() > 1;
}

bool Text::LacksGlyph() const
{
    return Block().shaped.lacksGlyph;
}

void Text::Draw(Painter& painter)
{
    // Hidden texts seldom say what they will say when they are shown, and glyphs are quickly made. Icons are not.
    if (GetText().empty() || (painter.IsPreloading() && !HasIcon(Parsed())))
        return;
    // Also brings the block up to date, which the lines below and DrawMarks read directly.
    const Rect area = ContentRect();
    // The margin of one font size allows for outlines and strokes that reach beyond the measured
    // lines.
    if (!painter.Sees({area.min - block->fontSize, area.max + block->fontSize}))
        return;
    painter.Use(*this);
    // All outlines come first, so that none covers a neighbour.
    if (IsOutlined())
        DrawMarks(painter, area, true);
    DrawMarks(painter, area, false);
}

void Text::DrawMarks(Painter& painter, const Rect& area, bool outlines) const
{
    const float size = block->fontSize;
    const float scale = size / Shaper::kEm;
    // Lets tagged colours, outlines and icons fade with the text. Its own colour has that alpha
    // already.
    const auto faded = [this](Color shade) { return Color(Vec3(shade), shade.a * color.a); };
    // Centres the capitals in the first line's box: with a cap height of 0.7 the baseline is (1.1
    // + 0.7) / 2 = 0.9 of the size below the top, leaving 0.2 above and below them.
    float baseline = area.max.y - (kLineBox + style->capHeight) / 2 * size;
    for (const Shaper::Line& line : block->shaped.lines) {
        // Places a line that is narrower than the widest one within the width of the block.
        const Vec2 start(area.min.x + (area.Size().x - line.width * scale) * static_cast<float>(align) / 2, baseline);
        for (const Shaper::Mark& mark : line.marks) {
            const Vec2 position = start + mark.position * scale;
            if (mark.outline) {
                // The outline pass uses the ink throughout; in the other, a span's colour goes
                // before the text's own.
                const Color shade = outlines ? faded(Typography::Get().ink) : mark.color ? faded(*mark.color) : color;
                if (const Raster* raster = painter.Find(outlines ? *mark.outline : *mark.sprite, scale))
                    painter.Picture(*raster, {{scale, 0}, {0, scale}, position}, shade);
            } else if (!outlines) {
                // Icons have no outline and wait for the second pass. The longer side fills the
                // square: at size 32, a picture of 64 by 32 is zoomed by 0.65 to 41.6 by 20.8.
                const float side = Shaper::kIconSide * scale;
                const Vec2 own = mark.sprite->Bounds().Size();
                const float zoom = side / std::max(own.x, own.y);
                // Half the cap height above the baseline, so that the icon is level with the
                // middle of the capitals.
                const Vec2 center = position + Vec2(side, style->capHeight * size) * 0.5f;
                if (const Raster* raster = painter.Find(*mark.sprite, zoom))
                    painter.Part(*raster, {{0, 0}, {1, 1}}, Rect::Around(center, own * zoom), faded(kWhite));
            }
        }
        baseline -= style->lineHeight * size;
    }
}

} // namespace qv
