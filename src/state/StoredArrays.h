#pragma once

#include <string>
#include <string_view>
#include <vector>

// Arrays as single texts of the preference store. A missing entry reads as an empty array; so does a damaged one, which
// the loaders also log.

namespace qv {

/// The length of a UTF-8 text in UTF-16 code units.
size_t Utf16Length(std::string_view text);

/// An array as it was read, without a word to the log: its values, or why the entry is damaged.
template <class T>
struct StoredArray {
    std::vector<T> values;
    /// Empty unless the entry is damaged.
    std::string damage;
};

void StoreIntArray(std::string_view key, const std::vector<int>& values);
std::vector<int> LoadIntArray(std::string_view key);
StoredArray<int> ReadIntArray(std::string_view key);

/// False, with nothing stored, when a text is longer than 255 UTF-16 code units.
bool StoreTextArray(std::string_view key, const std::vector<std::string>& texts);
std::vector<std::string> LoadTextArray(std::string_view key);
StoredArray<std::string> ReadTextArray(std::string_view key);

} // namespace qv
