#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

/// Data that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value that keeps its members in order and remembers where it was written, also after being merged into
/// another document. Asking for what it does not hold throws a DataError that names that place.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Is written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Accepts comments; refuses repeated keys and absurd nesting. `origin` names the text in errors.
    static Json Parse(std::string_view text, std::string_view origin);
    /// Like Parse, but keeps each member of a key that is given twice, for a reader that decides what to make of them.
    static Json ParseKeepingRepeats(std::string_view text, std::string_view origin);
    std::string Dump(bool pretty = false) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name, or null.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// Replaces the member where it stands, or appends it.
    void Set(std::string_view key, Json member);
    void Erase(std::string_view key);
    /// Fails on a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Such as "scenes/game.json: children.Hud.size[1]".
    std::string Place() const;
    /// `other`, as if it had been written in this value's place.
    Json Replaced(Json other) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Location;
    class Builder;

    template <class T>
    const T& Expect(std::string_view description) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> data;
    std::shared_ptr<const Location> location;
};

} // namespace qv
