#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class Language : uint8_t { English, Vietnamese };

/// The table of texts: all files of content/text, each `{ "key": { "en": "...", "vi": "..." } }`. A key stands in only
/// one of them, and a text that lacks "vi" falls back to English.
namespace Localization {

bool Has(std::string_view key);
/// Every key, in order.
std::vector<std::string_view> Keys();
/// Whether the key has a text of its own in that language, rather than one that falls back to English.
bool Has(std::string_view key, Language language);
/// The text in the current language. Throws DataError for an unknown key.
const std::string& Get(std::string_view key);
const std::string& Get(std::string_view key, Language language);
/// The text with `argument` in place of each "{0}".
std::string Format(std::string_view key, std::string_view argument);

/// Sets the language of the table, which at first is that of the system.
void SetCurrentLanguage(Language language);

Language SystemLanguage();
/// Also makes it the current language.
void SetSystemLanguage(Language language);
/// For texts that follow the system's language, whatever the table's is.
std::string BySystemLanguage(std::string_view english, std::string_view vietnamese);
/// What the user's locale variables ask for.
Language LanguageOfEnvironment();

/// Reads the table now instead of at its first use. Throws DataError.
void Load();

} // namespace Localization
} // namespace qv
