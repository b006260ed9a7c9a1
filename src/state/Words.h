#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes as 32-bit words, the least significant byte first on every machine.

namespace qv {

using Words = std::vector<uint32_t>;

inline constexpr size_t kWordBytes = 4;

inline size_t WordCount(size_t bytes)
{
    return (bytes + kWordBytes - 1) / kWordBytes;
}

/// The last word is filled up with zeros.
inline Words PackWords(std::string_view bytes)
{
    Words words(WordCount(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / kWordBytes] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * (i % kWordBytes));
    return words;
}

inline std::string UnpackWords(const Words& words)
{
    std::string bytes(words.size() * kWordBytes, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(words[i / kWordBytes] >> (8 * (i % kWordBytes)));
    return bytes;
}

} // namespace qv
