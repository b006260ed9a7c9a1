#pragma once

#include <optional>
#include <string_view>

namespace qv {

std::string_view Trimmed(std::string_view text);

/// A decimal number with nothing but white space around it, in any locale. Empty for anything else, and out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace qv
