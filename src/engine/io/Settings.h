#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {
class Json;
}

/// The values of content/settings.json, overridden key by key by settings.json in the player's folder. A key that the
/// content does not declare, or a value of another kind than there, is a DataError.
namespace qv::Settings {

const std::string& GetString(std::string_view key);
int GetInt(std::string_view key);
bool GetBool(std::string_view key);

/// Starts again from the content's values and those of the player's folder.
void Load(const std::filesystem::path& folder);
/// Lays the members of a JSON object over the present values.
void Override(const Json& values);

} // namespace qv::Settings
