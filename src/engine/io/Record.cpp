/*
 * Converts single JSON values to scalar fields, and throws a DataError before the field is touched
 * if the value does not fit.
 */
#include "engine/io/Record.h"

#include "engine/base/Parse.h"

#include <cmath>

namespace qv::Record {

void ReadScalar(const Json& json, bool& value)
{
    value = json.AsBool();
}

void ReadScalar(const Json& json, int& value)
{
    const std::optional<int> number = json.IsString() ? ParseInt(json.AsString()) : json.AsInt();
    if (!number)
        json.Fail("expected an integer");
    value = *number;
}

void ReadScalar(const Json& json, float& value)
{
    const std::optional<float> number = json.IsString() ? ParseFloat(json.AsString()) : json.AsFloat();
    // Keeps an infinity or NaN that comes out of the conversion from reaching the field.
    if (!number || !std::isfinite(*number))
        json.Fail("expected a number");
    value = *number;
}

void ReadScalar(const Json& json, std::string& value)
{
    // The integer 42 becomes "42", but 1.5 goes on to AsString, which throws.
    value = json.IsInteger() ? std::to_string(json.AsInt64()) : json.AsString();
}

} // namespace qv::Record
