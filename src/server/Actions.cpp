/*
 * Answers the game's web requests for cloud saves, the arena and bot avatars. A request is matched
 * in kActions by script, method and name, and the function found there reads its fields from the
 * Context. Uploads are checked, partly by Claims, before the database, the ladder or the battles
 * may change. The reply is a record as text, a number or a short code, and an unknown action
 * throws BadRequest.
 */
#include "server/Actions.h"

#include "arena/protocol/Addresses.h"
#include "arena/team/TeamPower.h"
#include "engine/Engine.h"
#include "server/Claims.h"
#include "state/UserSaveData.h"

#include <random>

#include <fmt/format.h>

namespace qv::server {
namespace {

using Addresses::kArenaScript;
using Addresses::kBotScript;
using Addresses::kSaveScript;

// Serves both as the refusal of a change and as the reply when there is no record.
constexpr const char* kNothing = "0";
constexpr const char* kAccepted = "1";
constexpr const char* kAtTheTop = "2";
constexpr int kLongestTopList = 100;

std::string Code(bool accepted)
{
    return accepted ? kAccepted : kNothing;
}

template <class T>
std::string TextOrNothing(const std::optional<T>& record)
{
    // The reply is "0" when nothing was found, so clients must check for that before parsing a
    // record.
    return record ? Record::ToText(*record) : kNothing;
}

std::string UserId(const Context& context)
{
    return context.fields.Text("userID");
}

// The cloud save

std::string GetUserData(const Context& context)
{
    return context.database.QueryOne("SELECT progress FROM saves WHERE idUser = ?", {UserId(context)})
        .value_or(kNothing);
}

// The statement must take the user, the progress and the version in that order.
std::string StoreProgress(const Context& context, const char* sql)
{
    const std::string userId = UserId(context);
    const std::string progress = context.fields.Text("DataJson", Fields::kLongestDocument);
    // Only what a client could restore.
    if (!UserSaveData::ParseWhole(progress))
        Fields::Refuse("DataJson");
    // Everyone who has never signed in uploads under the empty id.
    return Code(!userId.empty() &&
                context.database.Change(sql, {userId, progress, context.fields.Text("VersionData")}));
}

std::string CreateUserData(const Context& context)
{
    // OR IGNORE leaves an existing save untouched, so creating twice cannot overwrite progress.
    return StoreProgress(context, "INSERT OR IGNORE INTO saves VALUES (?, ?, ?)");
}

std::string SetUserData(const Context& context)
{
    // Also inserts the row if the user has none yet, so it does not depend on an earlier
    // CreateUserData.
    return StoreProgress(context, "INSERT OR REPLACE INTO saves VALUES (?, ?, ?)");
}

std::string SetUserDataPVP(const Context& context)
{
    const auto units = context.fields.Document<UserSavePVPData>("DataJson");
    // The && keeps units that fail the check from reaching the ladder.
    return Code(Claims::AreReachable(units) && context.ladder.SetUnits(UserId(context), units));
}

std::string CreateUserPVPData(const Context& context)
{
    const Fields& fields = context.fields;
    ArenaRegistration entrant;
    // This request names the field idUser, unlike the userID that UserId() reads.
    entrant.idUser = fields.Text("idUser");
    entrant.name = fields.Text("name");
    entrant.avatar = fields.Text("avatar");
    entrant.country = fields.Text("country");
    entrant.power = fields.Integer("power");
    entrant.infoPlayer = fields.Document<UserSavePVPData>("infoPlayer");
    entrant.teamFormation = fields.Document<TeamFormation>("teamFormation");
    entrant.timeZone = fields.Text("timeZone");
    // The flag arrives under the name isBoss; values other than 1 mean a player.
    entrant.isBot = fields.Integer("isBoss") == 1;
    // The ceiling for the claimed power, worked out from the team and the units of this same
    // request.
    const int most = StrongestTeamPower(entrant.teamFormation, entrant.infoPlayer);
    return Code(Claims::AreReachable(entrant.infoPlayer) &&
                Claims::IsPossibleTeam(entrant.teamFormation, entrant.power, most) &&
                context.ladder.Register(entrant, fields.Text("version")));
}

// The arena

std::string GetVersion(const Context&)
{
    const std::string version(Engine::Version());
    return Record::ToText(VersionPVP{version, version, 1, ""});
}

std::string GetUserPVP(const Context& context)
{
    return TextOrNothing(context.ladder.Find(UserId(context)));
}

std::string GetCompetitor(const Context& context)
{
    const std::optional<PlayerInfomation> player = context.ladder.Find(UserId(context));
    if (!player)
        return kNothing;
    const int rank = player->Rank();
    // Opponents are the ranks directly above the player, cut off at rank 1. If kOpponentCount were
    // 3, rank 10 would get 7 to 9, and rank 2 just rank 1.
    const int first = std::max(1, rank - kOpponentCount);
    // The same bounds go to the battles and into the reply, so the offer matches what the client
    // sees. At rank 1 the range is 1 to 0, which is empty, and the reply is a code of its own.
    context.battles.Offer(UserId(context), first, rank - 1);
    return rank == 1 ? kAtTheTop : Record::ToText(context.ladder.Between(first, rank - 1));
}

std::string HistoryUser(const Context& context)
{
    return TextOrNothing(context.ladder.HistoryOf(UserId(context)));
}

std::string GetTop(const Context& context)
{
    // A request for 500 entries is cut to 100.
    const TopRank top{context.ladder.Between(1, std::min(context.fields.Integer("count"), kLongestTopList))};
    return top.topRank.empty() ? kNothing : Record::ToText(top);
}

std::string ResetEnergy(const Context& context)
{
    return Code(context.ladder.RefillEnergy(UserId(context)));
}

std::string MakeBattle(const Context& context)
{
    return Code(context.battles.Start(UserId(context)));
}

std::string SetFormationPVP(const Context& context)
{
    const auto team = context.fields.Document<TeamFormation>("DataJson");
    // The client's own figure. Its ceiling comes from the team alone, where CreateUserPVPData also
    // has the units at hand.
    const int power = context.fields.Integer("power");
    // The levels that the server holds may be older than the team, whose power the client works out from its own.
    return Code(Claims::IsPossibleTeam(team, power, Claims::GrownPower(team)) &&
                context.ladder.SetTeam(UserId(context), team, power));
}

std::string ChangeRank(const Context& context)
{
    const Fields& fields = context.fields;
    return Code(
        context.battles.ChangeRank(UserId(context), fields.Integer("currentRank"), fields.Integer("rankReach")));
}

std::string GetRewardUser(const Context& context)
{
    // Without a reward the reply is 0, the same text as kNothing.
    return std::to_string(context.ladder.TakeReward(UserId(context)).value_or(0));
}

/// `other` ends the names of the fields that describe the other side.
PVPHistory ReadBattle(const Fields& fields, const std::string& other)
{
    PVPHistory battle;
    // With "Opponent" this reads avatarOpponent, nameOpponent and so on; with "User" it reads
    // avatarUser and nameUser.
    battle.avatarComperit = fields.Text("avatar" + other);
    battle.nameComperit = fields.Text("name" + other);
    battle.rankComperit = fields.Integer("rank" + other);
    // Read as a number and turned back into text, because the record keeps the power as a string.
    battle.powerComperit = std::to_string(fields.Integer("power" + other));
    battle.countryComperit = fields.Text("country" + other);
    battle.victory = fields.Sign("victory");
    battle.isAttack = fields.Sign("isAttack");
    battle.myTeam = fields.Document<PVPFormationHistory>("myTeam");
    battle.yourTeam = fields.Document<PVPFormationHistory>("yourTeam");
    return battle;
}

std::string UpdateHistoryUser(const Context& context)
{
    PVPHistory battle = ReadBattle(context.fields, "Opponent");
    // Filled in for the attacker's record only; ReadBattle does not set it.
    battle.rankUser = context.fields.Integer("rankUser");
    return Code(context.battles.ReportAttack(UserId(context), battle));
}

std::string UpdateHistoryOpponent(const Context& context)
{
    // The defender is found by rank, not by user id, and the fields ending in User describe the
    // other side from the defender's view.
    return Code(
        context.battles.ReportDefence(context.fields.Integer("rankOpponent"), ReadBattle(context.fields, "User")));
}

std::string GetAvatarBot(const Context&)
{
    std::random_device entropy;
    // The quotes are part of the reply. The number is padded to 16 hex digits, so 0x2a becomes
    // "000000000000002a".
    return fmt::format("\"{:016x}\"", std::uniform_int_distribution<uint64_t>()(entropy));
}

// FindAction takes the first match, so script, method and name together must be unique. Where the
// last value is left out, the default of ScriptAction applies.
constexpr ScriptAction kActions[] = {
    {kSaveScript, "GET", "GetUserData", GetUserData, false},
    {kSaveScript, "POST", "CreateUserData", CreateUserData, false},
    {kSaveScript, "POST", "SetUserData", SetUserData, false},
    {kSaveScript, "POST", "SetUserDataPVP", SetUserDataPVP, false},
    {kSaveScript, "POST", "CreateUserPVPData", CreateUserPVPData},
    {kArenaScript, "GET", "GetVersion", GetVersion},
    {kArenaScript, "GET", "GetUserPVP", GetUserPVP},
    {kArenaScript, "GET", "GetCompetitor", GetCompetitor},
    {kArenaScript, "GET", "HistoryUser", HistoryUser},
    {kArenaScript, "GET", "GetTop", GetTop},
    {kArenaScript, "POST", "ResetEnergy", ResetEnergy},
    {kArenaScript, "POST", "MakeBattle", MakeBattle},
    {kArenaScript, "POST", "SetFormationPVP", SetFormationPVP},
    {kArenaScript, "POST", "ChangeRank", ChangeRank},
    {kArenaScript, "POST", "UpdateHistoryUser", UpdateHistoryUser},
    {kArenaScript, "POST", "UpdateHistoryOpponent", UpdateHistoryOpponent},
    {kArenaScript, "POST", "GetRewardUser", GetRewardUser},
    {kBotScript, "GET", "GetAvatarBot", GetAvatarBot},
};

} // namespace

void CreateTables(Database& database)
{
    // IF NOT EXISTS allows this to run on a database that already has saves. The inserts above
    // name no columns and so rely on this order, and the primary key is what lets them detect an
    // existing row.
    database.Query("CREATE TABLE IF NOT EXISTS saves (idUser TEXT PRIMARY KEY, progress TEXT NOT NULL, version TEXT)");
    Ladder::CreateTables(database);
    Battles::CreateTables(database);
}

bool IsScript(std::string_view path)
{
    // True as soon as one action belongs to the path, whatever its method or name.
    return std::ranges::find(kActions, path, &ScriptAction::script) != std::end(kActions);
}

const ScriptAction& FindAction(std::string_view script, std::string_view method, std::string_view name)
{
    for (const ScriptAction& action : kActions) {
        // The method has to match too: GetUserData sent as a POST is refused like an unknown name.
        if (action.script == script && action.method == method && action.name == name)
            return action;
    }
    throw BadRequest("there is no such action");
}

} // namespace qv::server
