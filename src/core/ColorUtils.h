/*
 * Writes 8-bit colours as hex text and unpacks them from whole numbers.
 */
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace qv::ColorUtils {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// "FF8000": no alpha and no '#'.
inline std::string ColorToHex(Color32 color)
{
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

/// From 0xRRGGBB; opaque.
inline Color32 HexToColor(int HexVal)
{
    // Each cast keeps the low 8 bits: 0xFF8000 >> 8 is 0xFF80, which leaves 0x80. Alpha keeps its
    // default.
    return {static_cast<uint8_t>(HexVal >> 16), static_cast<uint8_t>(HexVal >> 8), static_cast<uint8_t>(HexVal)};
}

} // namespace qv::ColorUtils
