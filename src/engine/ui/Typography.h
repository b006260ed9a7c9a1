#pragma once

#include "engine/render/SpriteRef.h"

#include <array>
#include <map>

namespace qv {

template <class T>
class Schema;

struct TextStyle {
    static void Describe(Schema<TextStyle>& schema);

    /// A Pango font description without a size.
    std::string font;
    float size = 0;
    Color color = kWhite;
    bool outline = false;
    bool wrap = false;
    // Fractions of the size.
    float capHeight = 0;
    float lineHeight = 0;
};

/// The name of a style.
void ReadValue(const Json& json, const TextStyle*& style);

/// The content's "data/typography".
struct Typography {
    static void Describe(Schema<Typography>& schema);
    static const Typography& Get();

    std::map<std::string, TextStyle, std::less<>> styles;
    Color ink = kWhite;
    /// Each for text with an outline, and without.
    std::map<std::string, std::array<Color, 2>, std::less<>> colors;
    std::map<std::string, SpriteRef, std::less<>> icons;
};

} // namespace qv
