#pragma once

#include "server/Ladder.h"

namespace qv::server {

/// How many of those just above a player are offered to it; no battle takes a rank from further away.
constexpr int kOpponentCount = 3;

/// The battles of the arena as the server has seen them begin: whom each player was offered, and the battle that it
/// started on that offer. A rank change and the attacker's report each belong to the battle that their sender started
/// last and has not yet settled; anything else a client sends about battles is refused. The side attacked is told of a
/// battle by the server alone, from what it holds. Call it inside a transaction.
class Battles {
public:
    static void CreateTables(Database& database);

    Battles(Database& storage, Ladder& players) : database(storage), ladder(players) {}

    /// The opponents that the player was just shown, from rank `first` to `last`, replace those shown before. An empty
    /// range offers nobody.
    void Offer(const std::string& userId, int first, int last);
    /// Spends an attack on the opponents offered last. A battle that was started before and not settled is dropped.
    bool Start(const std::string& userId);
    /// The rank change of a won battle: from the rank held to that of an opponent offered which is still among the
    /// few above it.
    bool ChangeRank(const std::string& userId, int currentRank, int rankReach);
    /// The attacker's report, which must tell the outcome that the rank change told, against an opponent offered. The
    /// side attacked gets its own entry of the battle with it.
    bool ReportAttack(const std::string& userId, PVPHistory battle);
    /// The attacker's report for the side attacked, named by `rankOpponent` as the attacker saw the ranks. It adds
    /// nothing, and only tells whether it is that of a battle whose attack was reported; it ends that battle.
    bool ReportDefence(int rankOpponent, const PVPHistory& battle);

private:
    Database& database;
    Ladder& ladder;
};

} // namespace qv::server
