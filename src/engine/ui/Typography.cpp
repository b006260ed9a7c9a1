/*
 * Reads text styles, colours and icons from one shared asset, and resolves a style's name in other
 * data to that style.
 */
#include "engine/ui/Typography.h"

#include "engine/scene/Schema.h"

namespace qv {

void TextStyle::Describe(Schema<TextStyle>& schema)
{
    schema.Required("font", &TextStyle::font)
        .Required("size", &TextStyle::size)
        .Required("color", &TextStyle::color)
        .Required("outline", &TextStyle::outline)
        .Required("wrap", &TextStyle::wrap)
        .Required("capHeight", &TextStyle::capHeight)
        .Required("lineHeight", &TextStyle::lineHeight);
}

// The result points into the shared map instead of copying the style. An unknown name is reported
// through Fail, and the code relies on that call not returning.
void ReadValue(const Json& json, const TextStyle*& style)
{
    const auto& styles = Typography::Get().styles;
    const auto found = styles.find(json.AsString());
    if (found == styles.end())
        json.Fail("there is no such text style");
    style = &found->second;
}

void Typography::Describe(Schema<Typography>& schema)
{
    schema.Required("styles", &Typography::styles)
        .Required("ink", &Typography::ink)
        .Field("colors", &Typography::colors)
        .Field("icons", &Typography::icons);
}

const Typography& Typography::Get()
{
    // Loaded at the first call; later calls return the same object.
    static const auto typography = Asset<Typography>::Load("data/typography");
    return *typography;
}

} // namespace qv
