/*
 * Turns JSON from content into typed values and keeps the process-wide table of component types by
 * name. TypeInfo::Read walks a JSON object and hands each member to the field of that name, whose
 * stored function ends in one of the ReadValue overloads. Bad input is reported through the Json
 * node at fault, so the message belongs to the value and not to the whole record.
 */
#include "engine/scene/Schema.h"

#include "engine/base/HexColor.h"

#include <stdexcept>

#include <fmt/format.h>

namespace qv {
namespace {

// A function-local static, because REGISTER_COMPONENT calls arrive from static initializers whose
// order across source files is not fixed. The transparent comparator lets Find search with a
// string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry()
{
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

Color ReadHexColor(const Json& json)
{
    const std::optional<Color> color = ParseHexColor(json.AsString());
    if (!color)
        json.Fail("expected a colour: \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
}

} // namespace

void TypeInfo::Read(void* target, const Json& json) const
{
    // Fields are set in the order AsObject yields them, not in the order they were declared, so a
    // setter cannot count on another field being set already.
    for (const auto& [key, value] : json.AsObject()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end()) {
            std::vector<std::string_view> known;
            for (const Field& each : fields)
                known.emplace_back(each.name);
            value.Fail(fmt::format("unknown field; the known ones are: {}", fmt::join(known, ", ")));
        }
        field->read(target, value);
    }
    // Checked once the values are in, so a failure here leaves the target partly filled.
    for (const Field& field : fields) {
        if (field.required)
            json.At(field.name);
    }
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view operation) const
{
    // From the back: what a class declares itself holds over what it took from its base.
    const auto found = std::ranges::find(operations.rbegin(), operations.rend(), operation, &Operation::name);
    return found == operations.rend() ? nullptr : &*found;
}

bool TypeInfo::Register(std::string_view name, TypeInfo& type)
{
    type.name = name;
    // Only the address is kept, so the TypeInfo must outlive the table; the static inside TypeOf
    // does.
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error(fmt::format("the component {} is registered twice", name));
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void ReadValue(const Json& json, bool& value)
{
    value = json.AsBool();
}

void ReadValue(const Json& json, int& value)
{
    value = json.AsInt();
}

void ReadValue(const Json& json, float& value)
{
    value = json.AsFloat();
}

void ReadValue(const Json& json, std::string& value)
{
    value = json.AsString();
}

void ReadValue(const Json& json, const Json*& value)
{
    value = &json;
}

void ReadValue(const Json& json, Vec2& value)
{
    if (json.IsNumber())
        value = Vec2(json.AsFloat());
    else if (const Json::Array& parts = json.AsArray(); parts.size() == 2)
        value = {parts[0].AsFloat(), parts[1].AsFloat()};
    else
        json.Fail("expected [x, y]");
}

void ReadValue(const Json& json, Vec3& value)
{
    // A missing third part means z = 0: [3, 4] gives (3, 4, 0).
    const Json::Array& parts = json.AsArray();
    if (parts.size() != 2 && parts.size() != 3)
        json.Fail("expected [x, y] or [x, y, z]");
    value = {parts[0].AsFloat(), parts[1].AsFloat(), parts.size() == 3 ? parts[2].AsFloat() : 0};
}

void ReadValue(const Json& json, Color& value)
{
    if (json.IsString()) {
        value = ReadHexColor(json);
    } else {
        // The string case has to be taken first, since the array reader would follow a string as
        // the path of a document. Here exactly four numbers are needed, alpha included.
        const auto [r, g, b, a] = Read<std::array<float, 4>>(json);
        value = {r, g, b, a};
    }
}

size_t ReadChoice(const Json& json, std::initializer_list<std::string_view> names)
{
    const auto* found = std::ranges::find(names, json.AsString());
    if (found == names.end())
        json.Fail(fmt::format("\"{}\" is not one of {}", json.AsString(), fmt::join(names, ", ")));
    // A position in the list: among "left" and "right", "right" gives 1. A caller that casts this
    // to an enumeration must list the names in the order of its values.
    return static_cast<size_t>(found - names.begin());
}

} // namespace qv
