#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// XXTEA, then Base64. It keeps the save from casual eyes and is no secrecy: equal texts give equal results, so that a
/// key can be looked up. An empty key stands for the setting "saveKey".
std::string EncryptString(std::string_view text, std::string_view key = {});
/// Empty for a text that EncryptString did not make with this key.
std::optional<std::string> DecryptString(std::string_view text, std::string_view key = {});

std::string EncodeBase64(std::string_view bytes);
/// Empty unless the text is whole groups of the standard alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace qv
