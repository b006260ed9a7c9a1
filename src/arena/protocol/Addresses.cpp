#include "arena/protocol/Addresses.h"

#include "engine/io/Content.h"
#include "engine/io/Settings.h"
#include "engine/net/Web.h"

#include <random>

#include <fmt/format.h>

namespace qv::Addresses {
namespace {

/// So many characters of an id in a row give it away.
constexpr size_t kTellingRun = 8;
/// What parts an address: a shorter id tells of itself only where it stands between two of these, or at an end.
constexpr std::string_view kAddressDelimiters = ":/?#[]@&=;";

/// It has a path, so that it is no part of the stand-in's other addresses, which AvatarDownload would then mangle.
std::string StandInPictureHost()
{
    return fmt::format("{}{}", Web::kLocalHost, kPictureFolder);
}

std::string PictureHost()
{
    const std::string& host = Settings::GetString("pictureHost");
    return host.empty() ? StandInPictureHost() : host;
}

/// An address as whoever reads it may end up reading it: unescaped again for as long as that changes it, so that no
/// number of escapes hides a part of it. Each round that changes it makes it shorter.
std::string FullyUnescaped(std::string_view address)
{
    std::string plain(address);
    for (std::string once = UnescapeUrl(plain); once != plain; once = UnescapeUrl(plain))
        plain = std::move(once);
    return plain;
}

std::string PictureAt(std::string_view host, std::string_view id)
{
    return fmt::format("{}/{}/picture?type=normal", host, EscapeUrl(id));
}

std::string Below(std::string_view setting, std::string_view path)
{
    std::string base = Web::AddressOf(setting);
    if (base.ends_with('/'))
        base.pop_back();
    return base.append(path);
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lowered;
}

/// Whether `part` is all that lies between two delimiters of `address`, or between one and an end.
bool StandsWhole(std::string_view address, std::string_view part)
{
    const auto isDelimiter = [address](size_t place) {
        return kAddressDelimiters.find(address[place]) != std::string_view::npos;
    };
    for (size_t at = address.find(part); at != std::string_view::npos; at = address.find(part, at + 1)) {
        const size_t end = at + part.size();
        if ((at == 0 || isDelimiter(at - 1)) && (end == address.size() || isDelimiter(end)))
            return true;
    }
    return false;
}

} // namespace

std::string OnServer(std::string_view path)
{
    return Below("serverAddress", path);
}

std::string GeoLookup()
{
    return Below("geoAddress", kGeoPath);
}

std::string ProfilePicture(std::string_view id)
{
    return PictureAt(PictureHost(), id);
}

std::string StandInProfilePicture(std::string_view id)
{
    return PictureAt(StandInPictureHost(), id);
}

std::string AvatarForRegistration(std::string_view userId, std::string_view avatar)
{
    // A profile picture made of the id would hand the id to everyone who sees the picture.
    if (userId.empty() || (!avatar.empty() && !CarriesId(avatar, userId)))
        return std::string(avatar);
    return OnServer(kDefaultAvatarPath);
}

bool CarriesId(std::string_view avatar, std::string_view userId)
{
    if (userId.starts_with(kBotIdPrefix))
        userId.remove_prefix(kBotIdPrefix.size());
    const std::string secret = Lowered(userId);
    const std::string address = Lowered(FullyUnescaped(avatar));
    if (secret.empty())
        return false;
    if (secret.size() < kTellingRun)
        return StandsWhole(address, secret);
    for (size_t start = 0; start + kTellingRun <= secret.size(); ++start) {
        if (address.find(std::string_view(secret).substr(start, kTellingRun)) != std::string::npos)
            return true;
    }
    return false;
}

std::string AvatarDownload(std::string_view avatar)
{
    const auto holds = [avatar](std::string_view part) { return avatar.find(part) != std::string_view::npos; };
    if ((holds(PictureHost()) || holds(StandInPictureHost())) && !holds("https"))
        return fmt::format("https://{}", avatar);

    const std::string lowered = Lowered(avatar);
    return lowered.starts_with("http://") || lowered.starts_with("https://") ? std::string(avatar) : std::string();
}

std::string FreshId()
{
    std::random_device entropy;
    return fmt::format("{:016x}", std::uniform_int_distribution<uint64_t>()(entropy));
}

std::string NewBotId()
{
    return fmt::format("{}{}", kBotIdPrefix, FreshId());
}

std::string FlagName(std::string_view country)
{
    const Json* name = Content::Load("data/countries").Find(Lowered(country));
    return name ? name->AsString() : "usa";
}

std::string Flag(std::string_view country)
{
    return OnServer(fmt::format("{}{}.png", kFlagFolder, FlagName(country)));
}

} // namespace qv::Addresses
