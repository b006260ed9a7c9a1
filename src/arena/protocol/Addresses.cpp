#include "arena/protocol/Addresses.h"

#include "engine/io/Content.h"
#include "engine/io/Settings.h"
#include "engine/net/Web.h"

#include <fmt/format.h>

namespace qv::Addresses {
namespace {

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
    if (!avatar.empty() || userId.empty())
        return std::string(avatar);
    return userId.size() == kPictureIdLength ? ProfilePicture(userId) : OnServer(kDefaultAvatarPath);
}

std::string AvatarDownload(std::string_view avatar)
{
    const auto holds = [avatar](std::string_view part) { return avatar.find(part) != std::string_view::npos; };
    if ((holds(PictureHost()) || holds(StandInPictureHost())) && !holds("https"))
        return fmt::format("https://{}", avatar);

    const std::string lowered = Lowered(avatar);
    return lowered.starts_with("http://") || lowered.starts_with("https://") ? std::string(avatar) : std::string();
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
