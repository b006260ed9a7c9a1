#pragma once

#include "engine/render/SpriteRef.h"

#include <optional>

namespace qv {

/// A text with its tags and tokens worked out. What only looks like one of them stays as it is written.
struct Markup {
    /// A stretch of `text`, from where the one before it ends.
    struct Span {
        size_t end = 0;
        /// None for the text's own.
        std::optional<Color> color;
        /// Drawn in place of the stretch, which is then its token.
        SpriteRef icon;
    };

    static Markup Parse(std::string_view source, bool outlined);
    static Markup Literal(std::string_view source);

    /// Without colour tags.
    std::string text;
    std::vector<Span> spans;
};

/// The text without the bytes that are not UTF-8, and without NULs.
std::string ValidUtf8(std::string_view text);

} // namespace qv
