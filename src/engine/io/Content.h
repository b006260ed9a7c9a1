#pragma once

#include "engine/io/Json.h"

#include <filesystem>

/// The files under content/, named by their path there without the extension: "npc/monster/11001". What has been
/// loaded stays until the program ends, so references to it never dangle. Everything here throws DataError.
namespace qv::Content {

/// The folders to search, first one first.
void SetRoots(std::vector<std::filesystem::path> roots);

/// Where the file "art/common.svg" is; empty when there is none. A path cannot lead out of the content.
std::filesystem::path Locate(std::string_view file);
std::string ReadFile(std::string_view file);
/// The sorted paths, without the extension, of all files with that extension in and below a folder. Files whose names
/// start with an underscore only hold pieces of others, and are left out.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

bool Exists(std::string_view path);
/// The JSON document at `path`, or with "path#member" one member of it, with its "extends", "params", "repeat" and
/// "if" worked out (see docs/content.md).
const Json& Load(std::string_view path);
/// The same for a path written in content; a missing file is reported at that place.
const Json& Follow(const Json& path);
/// Treats a JSON text like a file of the content; for tools and tests.
const Json& Adopt(std::string_view text);

} // namespace qv::Content
