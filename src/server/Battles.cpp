#include "server/Battles.h"

namespace qv::server {
namespace {

constexpr int kWon = 1;
constexpr int kLost = -1;
constexpr int kAttacked = 1;
constexpr int kDefended = -1;

} // namespace

void Battles::CreateTables(Database& database)
{
    // Both name the player by the key of its row in "players". A battle's opponent is known once the outcome is.
    database.Query(R"(CREATE TABLE IF NOT EXISTS offers (
        player INTEGER PRIMARY KEY, firstRank INTEGER NOT NULL, lastRank INTEGER NOT NULL))");
    database.Query(R"(CREATE TABLE IF NOT EXISTS battles (
        player INTEGER PRIMARY KEY, firstRank INTEGER NOT NULL, lastRank INTEGER NOT NULL,
        won INTEGER NOT NULL DEFAULT 0, opponent INTEGER, opponentRank INTEGER,
        attackReported INTEGER NOT NULL DEFAULT 0))");
}

void Battles::Offer(const std::string& userId, int first, int last)
{
    const std::optional<std::string> player = ladder.KeyOf(userId);
    if (!player)
        return;
    if (first > last)
        database.Change("DELETE FROM offers WHERE player = ?", {*player});
    else
        database.Change("INSERT OR REPLACE INTO offers VALUES (?, ?, ?)", {*player, first, last});
}

bool Battles::Start(const std::string& userId)
{
    const std::optional<std::string> player = ladder.KeyOf(userId);
    if (!player)
        return false;
    const auto offer = database.Query("SELECT firstRank, lastRank FROM offers WHERE player = ?", {*player});
    if (offer.empty() || !ladder.SpendEnergy(userId))
        return false;
    database.Change("DELETE FROM offers WHERE player = ?", {*player});
    database.Change("INSERT OR REPLACE INTO battles (player, firstRank, lastRank) VALUES (?, ?, ?)",
                    {*player, offer[0][0], offer[0][1]});
    return true;
}

bool Battles::ChangeRank(const std::string& userId, int currentRank, int rankReach)
{
    const char* const onOffer = R"(SELECT 1 FROM battles WHERE player = ? AND won = 0 AND attackReported = 0
                                   AND ? BETWEEN firstRank AND lastRank)";
    const std::optional<std::string> player = ladder.KeyOf(userId);
    if (!player || !database.QueryOne(onOffer, {*player, rankReach}))
        return false;
    const std::optional<std::string> opponent = ladder.KeyAt(rankReach);
    if (!opponent || !ladder.SwapRanks(userId, currentRank, rankReach))
        return false;
    database.Change("UPDATE battles SET won = 1, opponent = ?, opponentRank = ? WHERE player = ?",
                    {*opponent, rankReach, *player});
    return true;
}

bool Battles::ReportAttack(const std::string& userId, PVPHistory battle)
{
    const std::optional<std::string> player = ladder.KeyOf(userId);
    if (!player || battle.isAttack != kAttacked)
        return false;
    // A win names the opponent whose rank it took; a loss one of those offered, who keeps its rank.
    const auto rows = database.Query(
        R"(SELECT IFNULL(opponent, (SELECT id FROM players WHERE rank = ?2)) FROM battles
           WHERE player = ?1 AND attackReported = 0 AND won = ?3
           AND (won = 1 AND opponentRank = ?2 OR won = 0 AND ?2 BETWEEN firstRank AND lastRank))",
        {*player, battle.rankComperit, battle.victory == kWon ? 1 : 0});
    if (rows.empty() || rows[0][0].empty())
        return false;
    const std::string& opponent = rows[0][0];
    battle.avatarComperit = ladder.PictureOf(opponent, battle.avatarComperit);
    database.Change("UPDATE battles SET attackReported = 1, opponent = ? WHERE player = ?", {opponent, *player});
    return ladder.RecordAttack(userId, battle);
}

bool Battles::ReportDefence(int rank, PVPHistory battle)
{
    if (battle.isAttack != kDefended)
        return false;
    // The side attacked won exactly when the attacker took no rank from it.
    const auto rows = database.Query(
        R"(SELECT battles.player FROM battles JOIN players ON players.id = battles.opponent
           WHERE battles.attackReported = 1 AND players.rank = ? AND battles.won = ? LIMIT 1)",
        {rank, battle.victory == kLost ? 1 : 0});
    if (rows.empty())
        return false;
    const std::string& attacker = rows[0][0];
    battle.avatarComperit = ladder.PictureOf(attacker, battle.avatarComperit);
    database.Change("DELETE FROM battles WHERE player = ?", {attacker});
    return ladder.RecordDefence(rank, battle);
}

} // namespace qv::server
