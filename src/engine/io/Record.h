#pragma once

#include "engine/io/Json.h"

#include <optional>
#include <type_traits>

/// Plain records as JSON objects, for saves and the wire. A record lists its members once, in the order of writing:
///
///     static void Members(auto& self, auto member)
///     {
///         member("unlock", self.unlock);
///         member("m_level", self.level);
///     }
///
/// A member is an int, float, bool, string, enumeration, record, or a vector of one of these. Unlike content, reading
/// is lenient: unknown members are skipped, an absent or null one keeps its default, a text that spells a number
/// serves as one and an integer as a text. Anything else is malformed.
namespace qv::Record {

/// Whether a null, and a record that holds none of its members, read as the default or are malformed. Progress is
/// read with the second, since such a value would reset what it stands for.
enum class Blanks { Default, Refused };

void ReadScalar(const Json& json, bool& value);
void ReadScalar(const Json& json, int& value);
void ReadScalar(const Json& json, float& value);
void ReadScalar(const Json& json, std::string& value);

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
Json ToJson(const T& value)
{
    if constexpr (Scalar<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (List<T>) {
        Json::Array items;
        for (const auto& item : value)
            items.push_back(ToJson(item));
        return Json(std::move(items));
    } else {
        Json::Object members;
        T::Members(value,
                   [&members](const char* name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return Json(std::move(members));
    }
}

/// The compact form, without spaces or line breaks.
template <class T>
std::string ToText(const T& value)
{
    return ToJson(value).Dump();
}

/// Lays what `json` holds over `value`; a list is replaced whole. Throws DataError, with `value` partly written.
template <class T>
void ReadOver(const Json& json, T& value, Blanks blanks = Blanks::Default)
{
    if (json.IsNull()) {
        if (blanks == Blanks::Refused)
            json.Fail("expected a value");
        return;
    }
    if constexpr (Scalar<T>) {
        ReadScalar(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        ReadScalar(json, number);
        value = static_cast<T>(number);
    } else if constexpr (List<T>) {
        value.clear();
        for (const Json& item : json.AsArray())
            ReadOver(item, value.emplace_back(), blanks);
    } else {
        if (!json.IsObject())
            json.Fail("expected an object");
        bool blank = true;
        T::Members(value, [&json, &blank, blanks](const char* name, auto& field) {
            if (const Json* member = json.Find(name)) {
                blank = false;
                ReadOver(*member, field, blanks);
            }
        });
        if (blank && blanks == Blanks::Refused)
            json.Fail("holds none of the record's members");
    }
}

/// Empty when the text is malformed, empty or just null.
template <class T>
std::optional<T> Parse(std::string_view text, Blanks blanks = Blanks::Default)
{
    try {
        const Json json = Json::Parse(text, "record");
        if (json.IsNull())
            return std::nullopt;
        T value{};
        ReadOver(json, value, blanks);
        return value;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace qv::Record
