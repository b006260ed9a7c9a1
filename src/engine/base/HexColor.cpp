/*
 * Turns a hex colour into channels from 0 to 1: in "#f80" each digit is divided by 15, which gives
 * 1, 0.533 and 0.
 */
#include "engine/base/HexColor.h"

#include <charconv>

namespace qv {

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const size_t width = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    Color color = kWhite;
    for (size_t at = 1; at < text.size(); at += width) {
        unsigned channel = 0;
        const char* end = text.data() + at + width;
        if (std::from_chars(text.data() + at, end, channel, 16).ptr != end)
            return std::nullopt;
        color[static_cast<int>((at - 1) / width)] = static_cast<float>(channel) / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

} // namespace qv
