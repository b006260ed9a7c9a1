/*
 * Keeps the arena's players, ranks, daily attacks, rewards and battle histories in SQLite tables,
 * and turns rows back into protocol records. Changes asked for by a user carry their condition in
 * the statement itself, so its result tells whether anything changed. Find and Between read
 * through the view "records" and cap the power on the way out. Histories hang on the row id, which
 * stays with a player while ranks move. The methods open no transaction, so the caller must hold
 * one around them.
 */
#include "server/Ladder.h"

#include "arena/protocol/Addresses.h"
#include "arena/team/TeamPower.h"
#include "engine/base/Parse.h"
#include "engine/io/Record.h"
#include "server/Claims.h"

namespace qv::server {
namespace {

// Taking 21 hours off the clock moves the change of day to 21:00: 20:59 on the 5th becomes 23:59
// on the 4th, and 21:00 becomes 0:00 on the 5th.
constexpr std::chrono::hours kSettlingTime{21};
constexpr int kHistoryLength = 20;

/// A row of the view "records", whose columns are in the order of the record's members.
PlayerInfomation ToPlayer(const Database::Row& row)
{
    // Columns meet members by position alone. Too few columns make at() throw, but two that have
    // changed places go unnoticed, as each field is text.
    PlayerInfomation player;
    size_t column = 0;
    PlayerInfomation::Members(player, [&](const char*, std::string& field) { field = row.at(column++); });
    return player;
}

/// The power that others are shown: no more than the team makes with the units stored for the player. A client works
/// out the power from its own levels, which may be ahead of those that it has sent.
PlayerInfomation WithHeldPower(PlayerInfomation player)
{
    player.power = std::to_string(Claims::HeldPower(player.Team(), player.Units(), player.Power()));
    return player;
}

/// A player as others see them: in the team only the units that they own, which is the team that they field. Their
/// own record keeps the team as they made it, for them to edit.
PlayerInfomation AsOpponent(const PlayerInfomation& record)
{
    PlayerInfomation player = WithHeldPower(record);
    player.teamFormation = Record::ToText(OwnedMembers(player.Team(), player.Units()));
    player.idUser.clear();
    return player;
}

/// A face at the stand-in, whose address tells of nobody.
std::string AnyonesPicture()
{
    return Addresses::StandInProfilePicture(Addresses::FreshId());
}

} // namespace

void Ladder::CreateTables(Database& database)
{
    database.Query(R"(CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, rank INTEGER NOT NULL UNIQUE, formerRank INTEGER, idUser TEXT NOT NULL UNIQUE,
        name TEXT, avatar TEXT, country TEXT, power INTEGER, infoPlayer TEXT, teamFormation TEXT,
        rankReward INTEGER NOT NULL DEFAULT 0, timeZone TEXT, energy INTEGER, isBoss INTEGER, version TEXT))");
    // A new member of PlayerInfomation needs a column here at the same place. Members with nothing
    // stored, such as competitor, get a constant to hold their position.
    database.Query(R"(CREATE VIEW IF NOT EXISTS records AS
        SELECT id, rank, idUser, name, avatar, country, power, infoPlayer, teamFormation, '' AS pvpHistory, rankReward,
            rankReward > 0 AS isReward, timeZone, '' AS competitor, energy, isBoss, 0 AS isBlock, version
        FROM players)");
    // AUTOINCREMENT never gives a deleted row's id again, so ids follow the order of battles and
    // can serve as battle numbers.
    database.Query(R"(CREATE TABLE IF NOT EXISTS history (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, battle TEXT NOT NULL))");
    database.Query("CREATE INDEX IF NOT EXISTS historyByPlayer ON history (player)");
    database.Query("CREATE TABLE IF NOT EXISTS settledDays (day TEXT PRIMARY KEY)");
}

void Ladder::SettleDay(DateTime now)
{
    // A clock that is put back settles nothing twice.
    const std::string day = (now - kSettlingTime).ToDateText();
    // The insert is both test and mark: it adds the day only if it is later than the newest one
    // settled, and only then does the update run. Days are compared as text, so their text must
    // sort by date. Several missed days settle as one, and a reward not yet taken is replaced.
    if (database.Change("INSERT INTO settledDays SELECT ?1 WHERE ?1 > (SELECT IFNULL(MAX(day), '') FROM settledDays)",
                        {day}))
        database.Change("UPDATE players SET energy = ?, rankReward = rank", {kFullEnergy});
}

bool Ladder::IsEmpty() const
{
    return !database.QueryOne("SELECT 1 FROM players LIMIT 1");
}

void Ladder::HideIdsInPictures()
{
    // This pass must come first, because the battles below copy the pictures that it leaves in
    // players.
    for (const auto& row : database.Query("SELECT id, idUser, avatar FROM players")) {
        if (Addresses::CarriesId(row[2], row[1]))
            database.Change("UPDATE players SET avatar = ? WHERE id = ?", {AnyonesPicture(), row[0]});
    }
    // A battle shows the other side's picture as its report had it. The pictures that players have now tell nothing,
    // so only the others need a look.
    const std::vector<Database::Row> players = database.Query("SELECT idUser, avatar FROM players");
    // Unreadable JSON gives NULL, which NOT IN does not pass while the list has entries. NULL
    // avatars are kept out of the list, because a single one would stop every row from matching.
    for (const auto& row : database.Query(R"(SELECT id, battle FROM history
            WHERE CASE WHEN json_valid(battle) THEN json_extract(battle, '$.avatarComperit') END
            NOT IN (SELECT avatar FROM players WHERE avatar IS NOT NULL))")) {
        std::optional<PVPHistory> battle = Record::Parse<PVPHistory>(row[1]);
        const auto told = !battle ? players.end() : std::ranges::find_if(players, [&](const Database::Row& player) {
            return Addresses::CarriesId(battle->avatarComperit, player[0]);
        });
        if (told == players.end())
            continue;
        battle->avatarComperit = (*told)[1];
        database.Change("UPDATE history SET battle = ? WHERE id = ?", {Record::ToText(*battle), row[0]});
    }
}

void Ladder::BoundPowers()
{
    for (const auto& row : database.Query("SELECT id, power, teamFormation FROM players")) {
        const std::optional<TeamFormation> team = Record::Parse<TeamFormation>(row[2]);
        // An unreadable power counts as 0, and an unreadable team allows only 0. With a team that
        // can make 700, a stored 900 becomes 700, -5 becomes 0 and 650 stays.
        const int power = std::clamp(ParseInt(row[1]).value_or(0), 0, team ? Claims::GrownPower(*team) : 0);
        if (std::to_string(power) != row[1])
            database.Change("UPDATE players SET power = ? WHERE id = ?", {power, row[0]});
    }
}

bool Ladder::Register(const ArenaRegistration& entrant, const std::string& version)
{
    if (entrant.idUser.empty())
        return false;
    const std::string avatar = Addresses::CarriesId(entrant.avatar, entrant.idUser) ? AnyonesPicture() : entrant.avatar;
    // The rank is one past the highest, or 1 in an empty table, which leaves no gap. A taken
    // idUser breaks its UNIQUE rule, and OR IGNORE turns that into false instead of an error.
    return database.Change(
        R"(INSERT OR IGNORE INTO players
            (rank, idUser, name, avatar, country, power, infoPlayer, teamFormation, timeZone, energy, isBoss, version)
            VALUES ((SELECT IFNULL(MAX(rank), 0) + 1 FROM players), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {entrant.idUser, entrant.name, avatar, entrant.country, entrant.power, Record::ToText(entrant.infoPlayer),
         Record::ToText(entrant.teamFormation), entrant.timeZone, kFullEnergy, entrant.isBot ? 1 : 0, version});
}

std::optional<PlayerInfomation> Ladder::Find(const std::string& userId) const
{
    const auto rows = database.Query("SELECT * FROM records WHERE idUser = ?", {userId});
    return rows.empty() ? std::nullopt : std::optional(WithHeldPower(ToPlayer(rows.front())));
}

std::vector<PlayerInfomation> Ladder::Between(int first, int last) const
{
    std::vector<PlayerInfomation> players;
    for (const auto& row :
         database.Query("SELECT * FROM records WHERE rank BETWEEN ? AND ? ORDER BY rank", {first, last}))
        players.push_back(AsOpponent(ToPlayer(row)));
    return players;
}

bool Ladder::SetUnits(const std::string& userId, const UserSavePVPData& units)
{
    return database.Change("UPDATE players SET infoPlayer = ? WHERE idUser = ?", {Record::ToText(units), userId});
}

bool Ladder::SetTeam(const std::string& userId, const TeamFormation& team, int power)
{
    // The power is stored as given; Find and Between hold it to the units when they read it.
    return database.Change("UPDATE players SET teamFormation = ?, power = ? WHERE idUser = ?",
                           {Record::ToText(team), power, userId});
}

bool Ladder::RefillEnergy(const std::string& userId)
{
    return database.Change("UPDATE players SET energy = ?1 WHERE idUser = ?2 AND energy < ?1", {kFullEnergy, userId});
}

bool Ladder::SpendEnergy(const std::string& userId)
{
    return database.Change("UPDATE players SET energy = energy - 1 WHERE idUser = ? AND energy > 0", {userId});
}

// Matching both user and currentRank refuses a swap worked out from a rank that has since changed.
// As ranks have no gap, each rankReach from 1 to currentRank - 1 has a holder to move.
bool Ladder::SwapRanks(const std::string& userId, int currentRank, int rankReach)
{
    // Ranks are unique, so the winner waits at 0 while the loser moves.
    if (rankReach < 1 || rankReach >= currentRank ||
        !database.Change("UPDATE players SET rank = 0 WHERE idUser = ? AND rank = ?", {userId, currentRank}))
        return false;
    // From 8 to 3: the holder of 3 goes to 8, then the winner goes from 0 to 3. SQL reads the
    // right-hand sides from the old row, so formerRank gets 3, not 8.
    database.Change("UPDATE players SET formerRank = rank, rank = ? WHERE rank = ?", {currentRank, rankReach});
    database.Change("UPDATE players SET rank = ? WHERE rank = 0", {rankReach});
    return true;
}

std::optional<int> Ladder::TakeReward(const std::string& userId)
{
    const std::optional<PlayerInfomation> player = Find(userId);
    if (!player || !player->IsRewardWaiting())
        return std::nullopt;
    // The copy in `player` was read before this, so it still holds the rank to return.
    database.Change("UPDATE players SET rankReward = 0 WHERE idUser = ?", {userId});
    return player->RankReward();
}

std::optional<PlayerHistory> Ladder::HistoryOf(const std::string& userId) const
{
    const std::optional<std::string> player = KeyOf(userId);
    if (!player)
        return std::nullopt;
    PlayerHistory history;
    for (const auto& row : database.Query("SELECT id, battle FROM history WHERE player = ? ORDER BY id", {*player})) {
        history.PVPHistory.push_back(Record::Parse<PVPHistory>(row[1]).value());
        // The number comes from the row, since the text was written before the row had an id.
        history.PVPHistory.back().idBattle = std::stoi(row[0]);
    }
    return history;
}

std::optional<std::string> Ladder::KeyOf(const std::string& userId) const
{
    return database.QueryOne("SELECT id FROM players WHERE idUser = ?", {userId});
}

std::optional<std::string> Ladder::KeyAt(int rank) const
{
    return database.QueryOne("SELECT id FROM players WHERE rank = ?", {rank});
}

std::string Ladder::PictureOf(const std::string& key, const std::string& avatar) const
{
    const auto rows = database.Query("SELECT idUser, avatar FROM players WHERE id = ?", {key});
    return !rows.empty() && Addresses::CarriesId(avatar, rows[0][0]) ? rows[0][1] : avatar;
}

void Ladder::RecordBattle(const std::string& player, const PVPHistory& battle)
{
    database.Change("INSERT INTO history (player, battle) VALUES (?, ?)", {player, Record::ToText(battle)});
    // Runs after the insert, so the new battle counts among the 20 kept: the 21st pushes out the
    // first.
    database.Change(R"(DELETE FROM history WHERE player = ?1
                       AND id NOT IN (SELECT id FROM history WHERE player = ?1 ORDER BY id DESC LIMIT ?2))",
                    {player, kHistoryLength});
}

} // namespace qv::server
