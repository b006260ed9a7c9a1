#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The preference store: texts, integers and floats by key, kept in preferences.json in the player's folder. A key
/// that is absent, or holds another kind of value, reads as the fallback. An entry of the file whose value is none of
/// these, or whose key stands twice, is left out alone.
namespace qv::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Whether the key holds a value of that kind: int, float or std::string.
template <class T>
bool Holds(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the store if it has changed; the engine does so at the end of every step. Whatever goes wrong, the file holds
/// the old or the new values, whole. A failure is logged, gives false, and leaves the changes to be written later.
bool Save();
/// The path and the reason, for as long as saving fails; otherwise empty.
const std::string& SaveFailure();

/// Replaces the store by that of a folder. An unreadable file is moved aside and the backup is loaded; throws when it
/// cannot be moved, since the next save would overwrite it.
void Open(const std::filesystem::path& folder);

/// What a file holds of the progress that its user keeps in the store, from the least worth to the most: none; some,
/// but none that this user can read; some that reads, but not all; all of it.
enum class Holding { Nothing, Unreadable, Damaged, Whole };

/// How a file reads. Of two, the greater reads better: by what it holds, and then by the number of entries that read.
struct Judgement {
    Holding holding = Holding::Nothing;
    int entriesRead = 0;

    auto operator<=>(const Judgement&) const = default;
};

struct Recovery {
    /// The files that were moved aside since the store was opened.
    std::vector<std::filesystem::path> keptAside;
    /// The backup's progress was loaded whole.
    bool restored = false;
    /// The file that was not there when its backup was, which the backup was loaded in place of.
    std::filesystem::path missing;
    /// What was loaded is damaged, and is what could be read of the better of the two files.
    bool damaged = false;
    /// The files whose progress cannot be read, left as they are while the store is written nowhere.
    std::vector<std::filesystem::path> unreadable;
};

/// Judges what was opened, and then the backup, by `judge`, which reads the store as usual and is shown each file in
/// turn. A file that does not hold its progress whole while the backup does is moved aside, as an unreadable file is,
/// and the backup is loaded. When neither is whole, the one that reads better is loaded, and both are moved aside, so
/// that no later save overwrites what could not be read. When neither holds progress that can be read but one holds
/// some, the store starts empty and is written nowhere, so that both stay as they are. Throws when a file cannot be
/// moved.
Recovery Recover(Judgement (*judge)());
/// Saves, and leaves an empty store that is written nowhere.
void Close();

} // namespace qv::Preferences
