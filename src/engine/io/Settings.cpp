/*
 * Keeps one set of values, taken from the content at first use; Load resets it and lays the
 * player's file over it through Override.
 */
#include "engine/io/Settings.h"

#include "engine/io/Content.h"
#include "engine/io/Files.h"

namespace qv::Settings {
namespace {

Json& Values()
{
    static Json values = Content::Load("settings");
    return values;
}

} // namespace

// The reference holds only until Load or Override replaces the value.
const std::string& GetString(std::string_view key)
{
    return Values().At(key).AsString();
}

int GetInt(std::string_view key)
{
    return Values().At(key).AsInt();
}

bool GetBool(std::string_view key)
{
    return Values().At(key).AsBool();
}

void Load(const std::filesystem::path& folder)
{
    Values() = Content::Load("settings");
    const std::filesystem::path file = folder / "settings.json";
    if (const std::optional<std::string> text = Files::Read(file))
        Override(Json::Parse(*text, file.string()));
}

void Override(const Json& values)
{
    for (const auto& [key, value] : values.AsObject()) {
        Json* setting = Values().Find(key);
        if (!setting)
            value.Fail("there is no such setting");
        // The kind of the present value picks the accessor, so a text given for an integer throws.
        // Members before the failing one stay applied.
        if (setting->IsString())
            *setting = value.AsString();
        else if (setting->IsBool())
            *setting = value.AsBool();
        else
            *setting = value.AsInt();
    }
}

} // namespace qv::Settings
