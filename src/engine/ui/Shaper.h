#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Markup.h"

/// Turns text into lines of glyphs. All is done at one font size and scaled afterwards, so that a glyph is one pair of
/// white sprites whatever the size and colour of the text: a number that changes needs nothing new in the atlas.
namespace qv::Shaper {

/// The font size in which the glyphs' sprites and all lengths here are given.
inline constexpr float kEm = 32;
/// How far an outline reaches beyond its glyph.
inline constexpr float kOutline = 0.11f * kEm;
inline constexpr float kIconSide = 1.3f * kEm;

struct Mark {
    /// A glyph, with its pivot on the baseline, or an icon.
    const Sprite* sprite = nullptr;
    /// Null for an icon.
    const Sprite* outline = nullptr;
    /// From the left end of the line's baseline, with y up.
    Vec2 position;
    std::optional<Color> color;
};

struct Line {
    float width = 0;
    std::vector<Mark> marks;
};

struct Lines {
    std::vector<Line> lines;
    bool lacksGlyph = false;
};

/// Lines are broken at `wrapWidth`, unless that is 0.
Lines Shape(const Markup& markup, const std::string& font, float wrapWidth);

} // namespace qv::Shaper
