/*
 * Turns text into printable ciphertext and back. Encrypting packs the text into 32-bit words,
 * appends its byte length as the last word, mixes the block under a four-word key and writes it as
 * Base64; decrypting undoes these steps in reverse and uses the stored length to cut off the
 * padding. Both directions share the key setup, the cycle count and the mixing step, which must
 * keep their results for existing saves to be read.
 */
#include "state/Encryption.h"

#include "engine/io/Settings.h"
#include "state/Words.h"

namespace qv {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint32_t kDelta = 0x9E3779B9;

Words KeyWords(std::string_view key)
{
    Words words = PackWords(key.empty() ? Settings::GetString("saveKey") : key);
    // Mix needs four words whatever the key's length: a shorter key is filled up with zero words,
    // a longer one is cut.
    words.resize(4);
    return words;
}

uint32_t CycleCount(const Words& block)
{
    // Short blocks get more cycles: 2 words take 6 + 26 = 32, and from 53 words on it is 6.
    return static_cast<uint32_t>(6 + 52 / block.size());
}

/// What a cycle adds to the word at `place`, from its two neighbours.
uint32_t Mix(const Words& block, size_t place, uint32_t sum, const Words& key)
{
    // The block is a ring, so word 0 has the last word before it; adding the size first keeps the
    // unsigned index from wrapping.
    const uint32_t before = block[(place + block.size() - 1) % block.size()];
    const uint32_t after = block[(place + 1) % block.size()];
    const uint32_t keyWord = key[(place ^ (sum >> 2)) & 3];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

} // namespace

std::string EncryptString(std::string_view text, std::string_view key)
{
    if (text.empty())
        return {};
    const Words keyWords = KeyWords(key);
    Words block = PackWords(text);
    block.push_back(static_cast<uint32_t>(text.size()));
    for (uint32_t cycle = 1; cycle <= CycleCount(block); ++cycle) {
        for (size_t place = 0; place < block.size(); ++place)
            block[place] += Mix(block, place, cycle * kDelta, keyWords);
    }
    return EncodeBase64(UnpackWords(block));
}

std::optional<std::string> DecryptString(std::string_view text, std::string_view key)
{
    if (text.empty())
        return std::string();
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes || bytes->size() < 2 * kWordBytes || bytes->size() % kWordBytes != 0)
        return std::nullopt;

    const Words keyWords = KeyWords(key);
    Words block = PackWords(*bytes);
    // Cycles and places run backwards, so that Mix sees the same neighbours as during encryption
    // and gives the same amount to subtract.
    for (uint32_t cycle = CycleCount(block); cycle > 0; --cycle) {
        for (size_t place = block.size(); place-- > 0;)
            block[place] -= Mix(block, place, cycle * kDelta, keyWords);
    }

    const size_t length = block.back();
    block.pop_back();
    // A wrong key or altered text usually shows here, as a length that does not fit the words
    // left.
    if (WordCount(length) != block.size())
        return std::nullopt;
    return UnpackWords(block).substr(0, length);
}

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i)
            bits |= uint32_t{static_cast<uint8_t>(group[i])} << (16 - 8 * i);
        // A group of n bytes gives n + 1 letters, then "=" up to four: the single byte 0x41
        // becomes "QQ==".
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kAlphabet[(bits >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        // Bits left over at the end are dropped: "QQ" holds 12, of which 8 make the byte 0x41 and
        // 4 are filler.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace qv
