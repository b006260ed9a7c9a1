#pragma once

#include "engine/io/Record.h"

/// Lists of records as JSON, wrapped as {"Items":[...]}.
namespace qv::JsonHelper {

template <class T>
struct Wrapper {
    static void Members(auto& self, auto member) { member("Items", self.Items); }

    std::vector<T> Items;
};

/// Empty when the text is malformed.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json)
{
    std::optional<Wrapper<T>> wrapper = Record::Parse<Wrapper<T>>(json);
    return wrapper ? std::optional(std::move(wrapper->Items)) : std::nullopt;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false)
{
    return Record::ToJson(Wrapper<T>{array}).Dump(prettyPrint);
}

/// The bare list.
template <class T>
std::string ToJsonNotItem(const std::vector<T>& array)
{
    return Record::ToText(array);
}

/// Wraps a bare list, so that FromJson reads it.
inline std::string FixJson(std::string_view value)
{
    return "{\"Items\":" + std::string(value) + "}";
}

} // namespace qv::JsonHelper
