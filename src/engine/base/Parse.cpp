/*
 * Reads numbers with std::from_chars, which ignores the locale, and accepts them only when the
 * whole trimmed text is used up.
 */
#include "engine/base/Parse.h"

#include <charconv>
#include <cmath>

namespace qv {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so it is dropped here; "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> value = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan" as floats, which are turned down here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace qv
