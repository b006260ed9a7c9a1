/*
 * Turns text into its percent-escaped form and back, and builds the form encoding on top: fields
 * are split at "&" and "=" while still escaped, so that an escaped separator inside a key or value
 * stays part of it.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace qv {

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || c == '-' || c == '_' || c == '.')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // The parse must end after both digits; it stops early at "%4G", which is then kept as
        // plain text.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string EncodeForm(const Form& form)
{
    std::string text;
    for (const auto& [key, value] : form)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(key), EscapeUrl(value));
    return text;
}

Form DecodeForm(std::string_view text)
{
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no "&" after it, hence the limit. "a=1&b" gives "a=1", then "b" with
        // an empty value.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        const std::string_view key = field.substr(0, field.find('='));
        if (!field.empty())
            form.emplace_back(UnescapeUrl(key), UnescapeUrl(field.substr(std::min(key.size() + 1, field.size()))));
    }
    return form;
}

} // namespace qv
