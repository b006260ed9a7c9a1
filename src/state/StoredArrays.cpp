/*
 * Packs an array into one preference text and unpacks it again. An int array becomes the Base64
 * form of a type byte followed by four bytes for each value. A text array becomes a Base64 header,
 * holding a type byte and one length byte per text, then a bar and the texts joined as they are.
 * The readers check an entry against that layout and return a damage message with no values when
 * it does not fit; the loaders log that message and pass on the values.
 */
#include "state/StoredArrays.h"

#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "state/Encryption.h"
#include "state/Words.h"

namespace qv {
namespace {

constexpr char kIntArrayType = 1;
constexpr char kTextArrayType = 3;
constexpr size_t kLongestText = 255;

/// The UTF-16 code units that a byte of UTF-8 accounts for: all of its character's if it starts one, else none.
size_t UnitsOf(char byte)
{
    // Where char is signed, a lead byte such as 0xF0 would be negative and fail the comparison
    // below.
    const auto bits = static_cast<uint8_t>(byte);
    if ((bits & 0xC0) == 0x80)
        return 0;
    // Only characters of four bytes need a surrogate pair. The two bytes C3 A9 of "é" count 1 + 0.
    return bits >= 0xF0 ? 2 : 1;
}

/// Cuts that many code units off the front of `rest`; empty when it is too short or a character would be split.
std::optional<std::string> TakeUnits(std::string_view& rest, size_t units)
{
    size_t bytes = 0;
    // Continuation bytes cost nothing, so the loop runs on at zero units until the next character
    // starts. With one unit, C3 A9 41 gives up C3 A9.
    for (; bytes < rest.size() && UnitsOf(rest[bytes]) <= units; ++bytes)
        units -= UnitsOf(rest[bytes]);
    if (units != 0)
        return std::nullopt;
    std::string text(rest.substr(0, bytes));
    rest.remove_prefix(bytes);
    return text;
}

template <class T>
StoredArray<T> Corrupt(std::string_view key)
{
    return {.values = {}, .damage = fmt::format("Corrupt preference file for {}", key)};
}

template <class T>
std::vector<T> Logged(StoredArray<T> array)
{
    if (!array.damage.empty())
        Log::Error("{}", array.damage);
    return std::move(array.values);
}

} // namespace

size_t Utf16Length(std::string_view text)
{
    size_t units = 0;
    for (const char byte : text)
        units += UnitsOf(byte);
    return units;
}

void StoreIntArray(std::string_view key, const std::vector<int>& values)
{
    Preferences::SetString(key, EncodeBase64(kIntArrayType + UnpackWords(Words(values.begin(), values.end()))));
}

StoredArray<int> ReadIntArray(std::string_view key)
{
    if (!Preferences::HasKey(key))
        return {};
    const std::optional<std::string> bytes = DecodeBase64(Preferences::GetString(key));
    // One type byte plus four per value: two values make 9 bytes. An empty text fails here too, so
    // front() has a byte to read.
    if (!bytes || bytes->size() % kWordBytes != 1)
        return Corrupt<int>(key);
    if (bytes->front() != kIntArrayType)
        return {.values = {}, .damage = fmt::format("{} is not a Int32 array", key)};
    const Words words = PackWords(std::string_view(*bytes).substr(1));
    return {.values = {words.begin(), words.end()}, .damage = {}};
}

std::vector<int> LoadIntArray(std::string_view key)
{
    return Logged(ReadIntArray(key));
}

bool StoreTextArray(std::string_view key, const std::vector<std::string>& texts)
{
    std::string header(1, kTextArrayType);
    std::string joined;
    for (const std::string& text : texts) {
        const size_t length = Utf16Length(text);
        if (length > kLongestText) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header += static_cast<char>(length);
        joined += text;
    }
    // Base64 has no bar, so the first one ends the header even if a text contains bars.
    Preferences::SetString(key, EncodeBase64(header) + "|" + joined);
    return true;
}

StoredArray<std::string> ReadTextArray(std::string_view key)
{
    if (!Preferences::HasKey(key))
        return {};
    const std::string entry = Preferences::GetString(key);
    const size_t bar = entry.find('|');
    const std::optional<std::string> header = DecodeBase64(std::string_view(entry).substr(0, bar));
    if (bar == std::string::npos || !header || header->empty())
        return Corrupt<std::string>(key);
    if (header->front() != kTextArrayType)
        return {.values = {}, .damage = fmt::format("{} is not a string array", key)};

    StoredArray<std::string> texts;
    std::string_view rest = std::string_view(entry).substr(bar + 1);
    for (const char length : std::string_view(*header).substr(1)) {
        std::optional<std::string> text = TakeUnits(rest, static_cast<uint8_t>(length));
        if (!text)
            return Corrupt<std::string>(key);
        texts.values.push_back(std::move(*text));
    }
    return texts;
}

std::vector<std::string> LoadTextArray(std::string_view key)
{
    return Logged(ReadTextArray(key));
}

} // namespace qv
