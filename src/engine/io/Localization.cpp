/*
 * Looks up texts by key in one table merged from the text files, which is read at its first use or
 * by Load. Lookups use the table's language unless the caller names one, and the system's language
 * is kept apart for texts that must not follow the table's.
 */
#include "engine/io/Localization.h"

#include "engine/io/Content.h"

#include <cstdlib>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace qv::Localization {
namespace {

/// Each key's entry in its file.
using Table = std::map<std::string_view, const Json*>;

std::optional<Table> loadedTable;
Language systemLanguage = Language::English;
Language tableLanguage = Language::English;

// Checks every entry up front, so that Get can count on an "en" text and on strings throughout.
// The views and pointers in the table lead into the loaded documents, which must outlive it.
Table ReadTable()
{
    Table table;
    for (const std::string& path : Content::List("text", ".json")) {
        for (const auto& [key, entry] : Content::Load(path).AsObject()) {
            entry.AllowOnly({"en", "vi"});
            entry.At("en");
            for (const auto& translation : entry.AsObject())
                translation.second.AsString();
            if (const auto [first, added] = table.emplace(key, &entry); !added)
                entry.Fail(fmt::format("the key is already used at {}", first->second->Place()));
        }
    }
    return table;
}

const Table& Texts()
{
    // If the first Load throws, the table stays unset and the next lookup tries again.
    if (!loadedTable)
        Load();
    return *loadedTable;
}

} // namespace

bool Has(std::string_view key)
{
    return Texts().contains(key);
}

std::vector<std::string_view> Keys()
{
    std::vector<std::string_view> keys;
    for (const auto& entry : Texts())
        keys.push_back(entry.first);
    return keys;
}

bool Has(std::string_view key, Language language)
{
    const auto entry = Texts().find(key);
    return entry != Texts().end() && entry->second->Find(language == Language::Vietnamese ? "vi" : "en");
}

const std::string& Get(std::string_view key)
{
    return Get(key, tableLanguage);
}

const std::string& Get(std::string_view key, Language language)
{
    const auto entry = Texts().find(key);
    if (entry == Texts().end())
        throw DataError(fmt::format("there is no text with the key \"{}\"", key));
    const Json* translation = language == Language::Vietnamese ? entry->second->Find("vi") : nullptr;
    return (translation ? *translation : entry->second->At("en")).AsString();
}

std::string Format(std::string_view key, std::string_view argument)
{
    constexpr std::string_view kSlot = "{0}";
    std::string text = Get(key);
    // The search resumes behind the inserted argument, so an argument that itself contains "{0}"
    // is not expanded again and cannot keep the loop going forever.
    for (size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + argument.size()))
        text.replace(at, kSlot.size(), argument);
    return text;
}

void SetCurrentLanguage(Language language)
{
    tableLanguage = language;
}

Language SystemLanguage()
{
    return systemLanguage;
}

void SetSystemLanguage(Language language)
{
    systemLanguage = tableLanguage = language;
}

std::string BySystemLanguage(std::string_view english, std::string_view vietnamese)
{
    return std::string(systemLanguage == Language::Vietnamese ? vietnamese : english);
}

Language LanguageOfEnvironment()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, whatever the later ones say:
        // "vi_VN.UTF-8" is cut to "vi", while "en:vi" gives English.
        if (const std::string_view locale = value ? value : ""; !locale.empty())
            return locale.substr(0, locale.find_first_of("_.:@-")) == "vi" ? Language::Vietnamese : Language::English;
    }
    return Language::English;
}

void Load()
{
    // Assigned only once ReadTable has returned, so a reload that throws keeps the former table.
    loadedTable = ReadTable();
}

} // namespace qv::Localization
