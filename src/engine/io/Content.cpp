/*
 * Finds content files below the search roots, parses them on first use and hands out references to
 * the expanded result. A path goes through Resolved, which settles its file and member; AsWritten
 * parses that file into `written`, and Load has Expand work on a copy and keeps the outcome in
 * `expanded`. Expand comes back here through FollowAsWritten for the bases and tables a document
 * names. Both maps keep their entries in place while others are added, and nothing erases from
 * them, so the returned references last. Roots belong before the first lookup, as changing them
 * does not empty the maps.
 */
#include "engine/io/Content.h"

#include "engine/base/Loads.h"
#include "engine/io/Expansion.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace qv::Content {
namespace {

namespace fs = std::filesystem;
using Documents = std::map<std::string, Json, std::less<>>;

std::vector<fs::path> searchRoots;
Documents written;
// Keyed by the path as it was asked for, or by the whole text for Adopt, while `written` is keyed
// by file name.
Documents expanded;

std::string FileOf(std::string_view path)
{
    return fmt::format("{}.json", path.substr(0, path.find('#')));
}

bool IsFile(const std::string& file)
{
    return written.contains(file) || !Locate(file).empty();
}

/// "ui/missions/begin/MissionType4", which has no file of its own, is the member "MissionType4" of
/// "ui/missions/_begin.json": a folder of small templates may be written as one file.
std::string Resolved(std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (path.find('#') != std::string_view::npos || slash == std::string_view::npos || IsFile(FileOf(path)))
        return std::string(path);
    const std::string_view folder = path.substr(0, slash);
    // In "begin/X" the folder has no slash, and npos + 1 wraps to 0: the parent is empty and the
    // document becomes "_begin".
    const size_t parent = folder.rfind('/') + 1;
    std::string whole = fmt::format("{}_{}", folder.substr(0, parent), folder.substr(parent));
    return IsFile(FileOf(whole)) ? fmt::format("{}#{}", whole, path.substr(slash + 1)) : std::string(path);
}

/// The document, or its member, as it stands in the file.
const Json& AsWritten(std::string_view asked)
{
    const std::string resolved = Resolved(asked);
    const std::string_view path = resolved;
    const std::string file = FileOf(path);
    auto entry = written.find(file);
    // ReadFile and Parse throw before anything is stored, so a failed file leaves no entry behind.
    if (entry == written.end())
        entry = written.emplace(file, Json::Parse(ReadFile(file), file)).first;
    const size_t hash = path.find('#');
    return hash == std::string_view::npos ? entry->second : entry->second.At(path.substr(hash + 1));
}

/// A member that only a "repeat" of its document makes; null for any other path.
const Json* RepeatedMember(std::string_view path)
{
    const size_t hash = path.find('#');
    if (hash == std::string_view::npos)
        return nullptr;
    const Json& document = AsWritten(path.substr(0, hash));
    const auto repeats = [](const Json::Member& member) { return member.first.find("${") != std::string::npos; };
    // These checks come first because the Load below expands the whole document. A key with "${"
    // in it is the sign that a repeat could make the member.
    if (document.Find(path.substr(hash + 1)) || std::ranges::none_of(document.AsObject(), repeats))
        return nullptr;
    return Load(path.substr(0, hash)).Find(path.substr(hash + 1));
}

void RequireExists(const Json& path)
{
    if (!Exists(path.AsString()))
        path.Fail(fmt::format("there is no \"{}\" in the content", path.AsString()));
}

// Expand gets this as its source. The document has to come unexpanded, because its parameters take
// their values from the object that extends it.
const Json& FollowAsWritten(const Json& path)
{
    RequireExists(path);
    return AsWritten(path.AsString());
}

} // namespace

void SetRoots(std::vector<fs::path> roots)
{
    searchRoots = std::move(roots);
}

fs::path Locate(std::string_view file)
{
    Loads::Note("looked for", file);
    const fs::path relative = fs::path(file).lexically_normal();
    // After normalizing, ".." can only remain at the front, so looking at the first step is
    // enough: "art/../../x" becomes "../x" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    for (const fs::path& root : searchRoots) {
        std::error_code ignored;
        if (fs::is_regular_file(root / relative, ignored))
            return root / relative;
    }
    return {};
}

std::string ReadFile(std::string_view file)
{
    const fs::path path = Locate(file);
    if (path.empty())
        throw DataError(fmt::format("{}: there is no such file in the content", file));
    const std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}: the file cannot be read", path.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and lists a file found under several roots once.
    std::set<std::string> paths;
    for (const fs::path& root : searchRoots) {
        std::error_code absent;
        // A root without this folder gives an empty range instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            const fs::path& file = entry.path();
            if (file.extension() == extension && !file.filename().string().starts_with('_'))
                paths.insert(file.lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

bool Exists(std::string_view asked)
{
    if (expanded.contains(asked))
        return true;
    const std::string resolved = Resolved(asked);
    const std::string_view path = resolved;
    if (!IsFile(FileOf(path)))
        return false;
    const size_t hash = path.find('#');
    return hash == std::string_view::npos || AsWritten(path.substr(0, hash)).Find(path.substr(hash + 1)) ||
           RepeatedMember(path);
}

const Json& Load(std::string_view path)
{
    if (const auto entry = expanded.find(path); entry != expanded.end())
        return entry->second;
    Loads::Note("expanded", path);
    const Json* repeated = RepeatedMember(Resolved(path));
    return expanded.emplace(path, repeated ? *repeated : Expand(AsWritten(path), FollowAsWritten)).first->second;
}

const Json& Follow(const Json& path)
{
    RequireExists(path);
    return Load(path.AsString());
}

const Json& Adopt(std::string_view text)
{
    auto entry = expanded.find(text);
    if (entry == expanded.end())
        entry = expanded.emplace(text, Expand(Json::Parse(text, "inline content"), FollowAsWritten)).first;
    return entry->second;
}

} // namespace qv::Content
