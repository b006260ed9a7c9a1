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
    // Who held each rank of the last offer when it was shown: a lost battle was fought against them, wherever they
    // have gone since.
    database.Query(R"(CREATE TABLE IF NOT EXISTS offered (
        player INTEGER NOT NULL, rank INTEGER NOT NULL, opponent INTEGER NOT NULL, PRIMARY KEY (player, rank)))");
}

void Battles::Offer(const std::string& userId, int first, int last)
{
    const std::optional<std::string> player = ladder.KeyOf(userId);
    if (!player)
        return;
    database.Change("DELETE FROM offered WHERE player = ?", {*player});
    if (first > last) {
        database.Change("DELETE FROM offers WHERE player = ?", {*player});
        return;
    }
    database.Change("INSERT OR REPLACE INTO offers VALUES (?, ?, ?)", {*player, first, last});
    database.Change("INSERT INTO offered SELECT ?1, rank, id FROM players WHERE rank BETWEEN ?2 AND ?3",
                    {*player, first, last});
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
    // A player who has lost rank since the offer may no longer reach the best of it.
    if (!player || rankReach < currentRank - kOpponentCount || !database.QueryOne(onOffer, {*player, rankReach}))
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
    const std::optional<PlayerInfomation> attacker = ladder.Find(userId);
    if (!attacker || battle.isAttack != kAttacked)
        return false;
    // A win names the opponent whose rank it took; a loss the one offered at that rank (or, for a battle begun before
    // the server kept who that was, whoever holds it). The attacker held the rank below the offer when it was shown it.
    const auto rows = database.Query(
        R"(SELECT COALESCE(opponent, (SELECT opponent FROM offered WHERE player = ?1 AND rank = ?2),
                           (SELECT id FROM players WHERE rank = ?2)), lastRank + 1 FROM battles
           WHERE player = ?1 AND attackReported = 0 AND won = ?3
           AND (won = 1 AND opponentRank = ?2 OR won = 0 AND ?2 BETWEEN firstRank AND lastRank))",
        {attacker->id, battle.rankComperit, battle.victory == kWon ? 1 : 0});
    if (rows.empty() || rows[0][0].empty())
        return false;
    const std::string& opponent = rows[0][0];
    battle.avatarComperit = ladder.PictureOf(opponent, battle.avatarComperit);
    database.Change("UPDATE battles SET attackReported = 1, opponent = ?, opponentRank = ? WHERE player = ?",
                    {opponent, battle.rankComperit, attacker->id});
    ladder.RecordBattle(attacker->id, battle);

    const PVPHistory defence{.rankUser = battle.rankComperit,
                             .avatarComperit = attacker->avatar,
                             .nameComperit = attacker->name,
                             .rankComperit = std::stoi(rows[0][1]),
                             .powerComperit = attacker->power,
                             .countryComperit = attacker->country,
                             .victory = -battle.victory,
                             .isAttack = kDefended,
                             .myTeam = battle.yourTeam,
                             .yourTeam = battle.myTeam};
    ladder.RecordBattle(opponent, defence);
    return true;
}

bool Battles::ReportDefence(int rankOpponent, const PVPHistory& battle)
{
    if (battle.isAttack != kDefended)
        return false;
    // As the attacker saw it: the side attacked won exactly when it kept its rank, and otherwise took the attacker's.
    const auto rows = database.Query(
        R"(SELECT player FROM battles WHERE attackReported = 1 AND won = ?1 AND lastRank + 1 = ?2
           AND ?3 = CASE WHEN won = 1 THEN lastRank + 1 ELSE opponentRank END LIMIT 1)",
        {battle.victory == kLost ? 1 : 0, battle.rankComperit, rankOpponent});
    return !rows.empty() && database.Change("DELETE FROM battles WHERE player = ?", {rows[0][0]});
}

} // namespace qv::server
