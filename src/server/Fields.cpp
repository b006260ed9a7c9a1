/*
 * Looks up a request's fields by key, where the numbers are read through the check for texts and
 * each refusal names the key alone.
 */
#include "server/Fields.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>
#include <glib.h>

namespace qv::server {

std::string_view Fields::Action() const
{
    // The view points into `form`, so it must not outlive this object.
    return form.empty() ? std::string_view() : form.front().first;
}

std::string Fields::Text(std::string_view key, size_t longest) const
{
    const auto field = std::ranges::find(form, key, &Form::value_type::first);
    if (field == form.end())
        Refuse(key);
    const std::string& text = field->second;
    // The limit counts bytes: 512 leaves room for 256 letters of two bytes each.
    if (text.size() > longest || !g_utf8_validate_len(text.data(), text.size(), nullptr))
        Refuse(key);
    return text;
}

int Fields::Integer(std::string_view key) const
{
    const std::optional<int> value = ParseInt(Text(key));
    if (!value)
        Refuse(key);
    return *value;
}

int Fields::Sign(std::string_view key) const
{
    const int value = Integer(key);
    if (value != 1 && value != -1)
        Refuse(key);
    return value;
}

void Fields::Refuse(std::string_view key)
{
    throw BadRequest(fmt::format("the field {} is missing, too long or malformed", key));
}

} // namespace qv::server
