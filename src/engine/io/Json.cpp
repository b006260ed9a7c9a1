/*
 * Parses JSON into values that know where they were written, checks types on access and writes
 * values out again. Builder takes the events of the nlohmann parser and grows the tree directly in
 * `document`, linking the location of a value to that of its parent. The accessors go through
 * Expect, whose Fail throws a DataError that begins with Place. Locations are shared and not
 * changed after they are made, so a value can be copied or moved out of its document and still
 * report its origin.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qv {

/// One step of the path to a value; the outermost one holds the name of the document.
struct Json::Location {
    // Shared ownership keeps the chain alive for a value that outlives its document.
    std::shared_ptr<const Location> parent;
    // ".name" for a member, "[3]" for the fourth item of a list.
    std::string step;
};

/// Builds a Json from the parser's events.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(std::string_view origin, bool keepRepeats)
        : top(std::make_shared<Location>(Location{nullptr, std::string(origin)})), repeatsKept(keepRepeats)
    {
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override
    {
        // A number above the int64_t range becomes a double and may lose its last digits.
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object{}); }
    bool start_array(size_t) override { return Open(Array{}); }
    bool end_object() override
    {
        // Has to come before end_array, which takes the object off the stack.
        if (!repeatsKept)
            RefuseRepeatedKeys(*open.back());
        return end_array();
    }
    bool end_array() override
    {
        open.pop_back();
        return true;
    }
    bool key(std::string& name) override
    {
        nextKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The library's messages start with an identifier in square brackets, which is cut off
        // here.
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", top->step, message.substr(message.find("] ") + 2)));
    }

    Json document;

private:
    // Bounds the recursion of whatever walks a parsed value, such as ForWriting.
    static constexpr size_t kDeepestNesting = 100;

    static void RefuseRepeatedKeys(const Json& object)
    {
        // Sorting views brings equal keys together and leaves the members in the order they were
        // written.
        std::vector<std::string_view> keys;
        for (const Member& member : object.AsObject())
            keys.emplace_back(member.first);
        std::ranges::sort(keys);
        if (const auto repeated = std::ranges::adjacent_find(keys); repeated != keys.end())
            object.Fail(fmt::format("\"{}\" is given twice", *repeated));
    }

    Json& Insert(Json value)
    {
        if (open.empty()) {
            value.location = top;
            return document = std::move(value);
        }
        Json& parent = *open.back();
        // Made before the value is added and the key moved away: the size is still the index of
        // the new item, and `nextKey` is still whole.
        std::string step = parent.IsArray() ? fmt::format("[{}]", parent.AsArray().size()) : "." + nextKey;
        value.location = std::make_shared<Location>(Location{parent.location, std::move(step)});
        if (parent.IsArray())
            return parent.AsArray().emplace_back(std::move(value));
        return parent.AsObject().emplace_back(std::move(nextKey), std::move(value)).second;
    }

    bool Add(Json value)
    {
        Insert(std::move(value));
        return true;
    }

    bool Open(Json container)
    {
        if (open.size() == kDeepestNesting)
            document.Fail("nested too deeply");
        open.push_back(&Insert(std::move(container)));
        return true;
    }

    std::shared_ptr<const Location> top;
    // The containers not yet closed, outermost first. One on the stack is the last element of the
    // one below it, which gets no further element until it is popped, so a growing vector does not
    // move what these pointers lead to.
    std::vector<Json*> open;
    // Used up by Insert as soon as the value begins, so the keys of a nested object can overwrite
    // it.
    std::string nextKey;
    bool repeatsKept = false;
};

namespace {

// Uses the ordered type to keep members in their order. Where a key is repeated, the last value is
// written. Null matches none of the tests and comes out as the empty result.
nlohmann::ordered_json ForWriting(const Json& value)
{
    if (value.IsBool())
        return value.AsBool();
    // Tested before IsNumber, which is true for integers too and would send them through a double.
    if (value.IsInteger())
        return value.AsInt64();
    if (value.IsNumber())
        return value.AsDouble();
    if (value.IsString())
        return value.AsString();
    nlohmann::ordered_json result;
    if (value.IsArray()) {
        result = nlohmann::ordered_json::array();
        for (const Json& item : value.AsArray())
            result.push_back(ForWriting(item));
    } else if (value.IsObject()) {
        result = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.AsObject())
            result[key] = ForWriting(member);
    }
    return result;
}

/// The double with the same shortest decimal form: 0.1f gives 0.1, not 0.10000000149.
double Widen(float value)
{
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : data(value) {}
Json::Json(int value) : data(int64_t{value}) {}
Json::Json(int64_t value) : data(value) {}
Json::Json(float value) : data(Widen(value)) {}
Json::Json(double value) : data(value) {}
Json::Json(std::string value) : data(std::move(value)) {}
// Without this overload a text literal would pick the bool constructor, as a pointer converts to
// bool more readily than to std::string.
Json::Json(const char* value) : data(std::string(value)) {}
Json::Json(Array value) : data(std::move(value)) {}
Json::Json(Object value) : data(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

namespace {

/// Runs the parser into a builder, whose type is private to Json.
template <class Builder>
Json ParseWith(Builder& builder, std::string_view text)
{
    // The first `true` refuses text after the end of the value. The returned flag is not needed,
    // because parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, /*ignore_comments=*/true);
    return std::move(builder.document);
}

} // namespace

Json Json::Parse(std::string_view text, std::string_view origin)
{
    Builder builder(origin, false);
    return ParseWith(builder, text);
}

// For texts in which a key may legitimately come twice. Find then gives the first of them, and
// AsObject shows them all.
Json Json::ParseKeepingRepeats(std::string_view text, std::string_view origin)
{
    Builder builder(origin, true);
    return ParseWith(builder, text);
}

std::string Json::Dump(bool pretty) const
{
    // Bytes that are not valid UTF-8 are written as the replacement character instead of throwing.
    return ForWriting(*this).dump(pretty ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(data);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(data);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<int64_t>(data);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(data);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(data);
}

bool Json::IsArray() const
{
    return std::holds_alternative<Array>(data);
}

bool Json::IsObject() const
{
    return std::holds_alternative<Object>(data);
}

template <class T>
const T& Json::Expect(std::string_view description) const
{
    if (const T* value = std::get_if<T>(&data))
        return *value;
    // Fail throws, so nothing needs to be returned after it.
    Fail(fmt::format("expected {}", description));
}

bool Json::AsBool() const
{
    return Expect<bool>("true or false");
}

int Json::AsInt() const
{
    // AsInt64 has already refused doubles, even one written as 3.0; this refuses integers outside
    // the range of int.
    if (!std::in_range<int>(AsInt64()))
        Fail("the number is too large");
    return static_cast<int>(AsInt64());
}

int64_t Json::AsInt64() const
{
    return Expect<int64_t>("a whole number");
}

float Json::AsFloat() const
{
    // Checked before the cast, which is undefined for a double beyond the range of float.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray()
{
    // Reuses the type check of the const version. Casting const away is allowed because this
    // object is not const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const
{
    return Expect<Object>("an object");
}

Json::Object& Json::AsObject()
{
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const
{
    // Goes through the members in order and returns the first match. Null means that the key is
    // absent; a value that is no object throws.
    for (const auto& [name, member] : AsObject()) {
        if (name == key)
            return &member;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* member = Find(key))
        return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

void Json::Set(std::string_view key, Json member)
{
    // A replaced member keeps its position and a new one goes to the end, which may move the
    // others, so pointers from an earlier Find no longer hold.
    if (Json* existing = Find(key))
        *existing = std::move(member);
    else
        AsObject().emplace_back(key, std::move(member));
}

void Json::Erase(std::string_view key)
{
    // Later members move up, so pointers from Find into this object are stale afterwards.
    std::erase_if(AsObject(), [key](const Member& member) { return member.first == key; });
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [name, member] : AsObject()) {
        // Reported at the member, so the message names the unknown field by its place.
        if (std::ranges::find(keys, name) == keys.end())
            member.Fail(fmt::format("unknown field; the known ones are {}", fmt::join(keys, ", ")));
    }
}

std::string Json::Place() const
{
    // Values made in code have no location until Replaced gives them one.
    if (!location)
        return "value";
    std::string path;
    const Location* at = location.get();
    // Goes from the value outwards, hence the insertion at the front, and stops at the outermost
    // location, which has no parent. In a document "npc" the steps ".items", "[2]" and ".id" give
    // "npc: items[2].id".
    for (; at->parent; at = at->parent.get())
        path.insert(0, at->step);
    return path.empty() ? at->step : fmt::format("{}: {}", at->step, path.substr(path.starts_with('.') ? 1 : 0));
}

Json Json::Replaced(Json other) const
{
    // Only the outer value moves to this place; whatever is inside `other` keeps its own.
    other.location = location;
    return other;
}

void Json::Fail(std::string_view problem) const
{
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

} // namespace qv
