#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace qv {

/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace qv
