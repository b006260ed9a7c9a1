/*
 * Turns a request path into a PNG: its shape tells whether a flag, the default avatar or a
 * player's avatar is meant, and another shape gives nothing. Flags are looked up by name in the
 * content, while a player's avatar follows from a hash of the id in the path. Both kinds share one
 * store of finished pictures, which has no lock of its own, so calls must come one at a time.
 */
#include "server/Gallery.h"

#include "arena/protocol/Addresses.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/Schema.h"

namespace qv::server {
namespace {

constexpr std::string_view kFlagFiles = "/usr/share/iso-flags-svg/country-4x3";
constexpr std::string_view kPlainFlag = "_generic";
constexpr Vec2 kFlagSize{128, 96};
constexpr Vec2 kAvatarSize{160, 160};
constexpr float kAvatarMargin = 10;

/// What lies between `prefix` and `suffix`, if the path has both.
std::optional<std::string_view> Middle(std::string_view path, std::string_view prefix, std::string_view suffix)
{
    // With "f/" and ".png", "f/x.png" gives "x". The comparison refuses "f/.png", whose middle is
    // empty, and paths so short that the two ends would overlap.
    if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix))
        return std::nullopt;
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

/// FNV-1a, so that an id has the same picture on every machine.
uint32_t Hash(std::string_view text)
{
    uint32_t hash = 2166136261U;
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and the hash
    // would differ between machines.
    for (const char letter : text)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619U;
    return hash;
}

SpriteRef FlagOf(std::string_view country)
{
    const std::filesystem::path file = fmt::format("{}/{}.svg", kFlagFiles, country);
    return std::filesystem::exists(file) ? SpriteRef::FromSvgFile(file) : SpriteRef();
}

} // namespace

std::optional<std::string> Gallery::Find(std::string_view path)
{
    if (const auto name = Middle(path, Addresses::kFlagFolder, ".png"))
        return Flag(*name);

    const Json& avatars = Content::Load("data/avatars");
    const Json::Array& backgrounds = avatars.At("backgrounds").AsArray();
    if (path == Addresses::kDefaultAvatarPath)
        return Avatar(avatars.At("default"), backgrounds.front());
    if (const auto id = Middle(path, Addresses::kPictureFolder, "/picture")) {
        const Json::Array& faces = avatars.At("faces").AsArray();
        const uint32_t hash = Hash(*id);
        // The quotient picks the background, so it does not simply follow the face: hash 47 with
        // 10 faces and 3 backgrounds gives face 7 and background 4 % 3 = 1. Changing the length or
        // order of either list changes the pictures of existing ids.
        return Avatar(faces[hash % faces.size()], backgrounds[hash / faces.size() % backgrounds.size()]);
    }
    return std::nullopt;
}

std::optional<std::string> Gallery::Flag(std::string_view name)
{
    // The request gives the flag's name, but the file is called after the country, so the values
    // are searched and the key is used.
    for (const auto& [country, flagName] : Content::Load("data/countries").AsObject()) {
        if (flagName.AsString() != name)
            continue;
        // A new entry starts empty, which means not yet drawn. If drawing throws, it stays empty
        // and the next request tries again.
        std::string& picture = drawn[country];
        if (picture.empty()) {
            const SpriteRef own = FlagOf(country);
            const SpriteRef flag = own ? own : FlagOf(kPlainFlag);
            if (!flag)
                throw std::runtime_error(fmt::format("there are no flags in {}", kFlagFiles));
            picture = SnapshotPng(flag, kFlagSize, 0, kWhite);
        }
        return picture;
    }
    return std::nullopt;
}

std::string Gallery::Avatar(const Json& face, const Json& background)
{
    std::string& picture = drawn[face.AsString() + background.AsString()];
    if (picture.empty())
        picture = SnapshotPng(Read<SpriteRef>(face), kAvatarSize, kAvatarMargin, Read<Color>(background));
    return picture;
}

} // namespace qv::server
