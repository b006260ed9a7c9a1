#pragma once

#include <string>
#include <string_view>

/// Where the game server's scripts and the arena's pictures are.
namespace qv::Addresses {

inline constexpr std::string_view kArenaScript = "/Qelvarn/PVPController.php";
inline constexpr std::string_view kSaveScript = "/Qelvarn/SaveDataUser.php";
inline constexpr std::string_view kBotScript = "/Qelvarn/InsertBotPVP.php";
inline constexpr std::string_view kDefaultAvatarPath = "/Qelvarn/icon.png";
inline constexpr std::string_view kFlagFolder = "/Ostrivane/Flags/";
inline constexpr std::string_view kGeoPath = "/json/";
// Where the stand-in server answers for the date and profile-picture services.
inline constexpr std::string_view kDatePath = "/date";
inline constexpr std::string_view kPictureFolder = "/pictures";

inline constexpr size_t kPictureIdLength = 16;
/// A bot's user id is this and then 16 characters.
inline constexpr std::string_view kBotIdPrefix = "bot_";

std::string OnServer(std::string_view path);
std::string GeoLookup();

/// A user's picture at the profile-picture service, without a scheme, as records hold it.
std::string ProfilePicture(std::string_view id);
/// The same at the stand-in, which every copy of the game has inside it. It reads no setting.
std::string StandInProfilePicture(std::string_view id);
/// The avatar that a user registers with: their own if they have one that keeps their id to itself, else a default.
std::string AvatarForRegistration(std::string_view userId, std::string_view avatar);
/// Whether an avatar address tells anything of a user id, which is the user's only credential: whether it holds a run
/// of the id's characters long enough to narrow it down, in any case and escaped or not. An id shorter than such a run
/// tells of itself only where it stands whole as a part of the address (its host, a step of its path, a name or a
/// value of its query), since its letters turn up in every address by chance. A bot's prefix is no secret.
bool CarriesId(std::string_view avatar, std::string_view userId);
/// 16 characters that follow from nothing, neither the game's seed nor any id: for a secret, or a picture that must
/// not point to one.
std::string FreshId();
/// A new bot's user id.
std::string NewBotId();
/// Where a record's avatar is fetched from; empty unless that is an http or https address.
std::string AvatarDownload(std::string_view avatar);

/// The flag's three-letter name for a two-letter code in either case; "usa" for one that the country table lacks.
std::string FlagName(std::string_view country);
std::string Flag(std::string_view country);

} // namespace qv::Addresses
