/*
 * Turns a source string into clean text and a list of spans that cover it without gaps, in rising
 * order of their ends. Parse walks the text once and closes a span wherever the colour changes or
 * an icon begins or ends, with a stack for nested colours. Literal makes one span of everything.
 * Both clean the bytes with ValidUtf8 first, so offsets refer to the cleaned text.
 */
#include "engine/ui/Markup.h"

#include "engine/base/HexColor.h"
#include "engine/ui/Typography.h"

#include <glib.h>

namespace qv {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
constexpr size_t kLongestName = 24;

/// What stands between `open` at the start of the text and the next `close`; empty when it is not like that.
std::string_view Enclosed(std::string_view text, std::string_view open, char close)
{
    if (!text.starts_with(open))
        return {};
    // The closing character must lie within this window too, so a name has at most 23 bytes.
    const std::string_view rest = text.substr(open.size(), kLongestName);
    const size_t end = rest.find(close);
    return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

std::optional<Color> FindColor(std::string_view name, bool outlined)
{
    const auto& colors = Typography::Get().colors;
    const auto found = colors.find(name);
    return found == colors.end() ? ParseHexColor(name) : found->second[outlined ? 0 : 1];
}

} // namespace

Markup Markup::Parse(std::string_view source, bool outlined)
{
    const std::string valid = ValidUtf8(source);
    const auto& icons = Typography::Get().icons;
    Markup markup;
    // The bottom entry stands for the text's own colour and is never popped; a closing tag without
    // an opening one stays as text.
    std::vector<std::optional<Color>> colors(1);
    const auto endSpan = [&](const SpriteRef& icon) {
        // Skips empty stretches, as between two adjacent tags.
        if (markup.text.size() > (markup.spans.empty() ? 0 : markup.spans.back().end))
            markup.spans.push_back({markup.text.size(), colors.back(), icon});
    };

    for (std::string_view rest = valid; !rest.empty();) {
        const std::string_view colorName = Enclosed(rest, kOpenColor, '>');
        const auto icon = icons.find(Enclosed(rest, "(", ')'));
        size_t length = 1;
        if (const std::optional<Color> color = FindColor(colorName, outlined)) {
            endSpan({});
            colors.push_back(color);
            length = kOpenColor.size() + colorName.size() + 1;
        } else if (rest.starts_with(kCloseColor) && colors.size() > 1) {
            endSpan({});
            colors.pop_back();
            length = kCloseColor.size();
        } else if (icon != icons.end()) {
            endSpan({});
            length = icon->first.size() + 2;
            markup.text += rest.substr(0, length);
            endSpan(icon->second);
        } else {
            // Single bytes will do, since the ASCII of tags never occurs inside a longer UTF-8
            // character.
            markup.text += rest.front();
        }
        rest.remove_prefix(length);
    }
    endSpan({});
    return markup;
}

Markup Markup::Literal(std::string_view source)
{
    Markup markup{ValidUtf8(source)};
    markup.spans.push_back({markup.text.size()});
    return markup;
}

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    while (!text.empty()) {
        const char* end = nullptr;
        // Stops at the first bad byte or NUL, which is then skipped. At the end there is none to
        // skip, hence the minimum below.
        g_utf8_validate_len(text.data(), text.size(), &end);
        valid.append(text.data(), end);
        text.remove_prefix(std::min(text.size(), static_cast<size_t>(end - text.data()) + 1));
    }
    return valid;
}

} // namespace qv
