#pragma once

#include "arena/protocol/ArenaRecords.h"
#include "arena/protocol/Exchange.h"
#include "engine/time/DateTime.h"
#include "state/UserSaveData.h"

/// Every request to the game server and to the date and geo services. Each is sent at once and never repeated; it
/// writes its own log lines. Where the server answers "0", the reply is "nothing".
namespace qv::GameServer {

/// The text of the common toast for an exchange that failed.
inline constexpr std::string_view kNetworkFailureKey = "networkFailure";
/// The diamonds that a refill of the attacks costs.
inline constexpr int kResetEnergyPrice = 50;

/// A request whose reply is any text.
using Posting = Exchange<std::string>;

// The arena

Exchange<VersionPVP> GetVersion();
/// Nothing for a user who has not registered. In a record, the rank, power, energy and team all parse.
Exchange<PlayerInfomation> GetUserPVP(const std::string& userID);
/// Nothing also for the player at the top. A list clears GameStatic::refreshPVP; in its records, the rank, power, team
/// and units all parse.
Exchange<std::vector<PlayerInfomation>> GetCompetitor(const std::string& userID);
Exchange<PlayerHistory> HistoryUser(const std::string& userID);
Exchange<TopRank> GetTop(int count);
/// Has a value only when accepted; then the price has been paid and GameStatic::PVPEnergy is full.
Posting ResetEnergy(const std::string& userID);
Posting MakeBattle(const std::string& userID);
Posting SetFormationPVP(const std::string& userID, int power, const std::string& dataJson, std::string_view version);
/// Has a value only when accepted.
Posting ChangeRank(const std::string& userID, int currentRank, int rankReach);
/// The rank that the waiting reward is paid for.
Exchange<int> GetRewardUser(const std::string& userID);

/// A battle as the attacker fought it. Both players are as they stood before it.
struct BattleReport {
    PlayerInfomation player;
    PlayerInfomation opponent;
    PVPFormationHistory playerTeam;
    PVPFormationHistory opponentTeam;
    bool won = false;
};

Posting UpdateHistoryUser(const BattleReport& battle);
Posting UpdateHistoryOpponent(const BattleReport& battle);
/// After a win ChangeRank and, if that is accepted, the two history entries; after a loss only those.
Routine ReportBattle(BattleReport battle);

// The cloud save and registration

/// Nothing when the server has no save. A save that lacks a member fails. It is for the caller to restore one.
Exchange<UserSaveData> GetUserData(const std::string& userID);
// These three send the present progress.
Posting CreateUserData(const std::string& userID);
Posting SetUserData(const std::string& userID);
Posting SetUserDataPVP(const std::string& userID);
Posting CreateUserPVPData(const ArenaRegistration& entrant);

// Other services

/// The 16 characters of a picture id for a new bot.
Exchange<std::string> GetAvatarBot();
Exchange<TimeLocalPVP> LookUpLocation();
/// Nothing when the service answers with anything but a date.
Exchange<DateTime> GetDate();

} // namespace qv::GameServer
