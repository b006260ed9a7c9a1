#pragma once

#include "server/Ladder.h"

namespace qv::server {

/// The battles of the arena as the server has seen them begin: whom each player was offered, and the battle that it
/// started on that offer. A rank change and the two battle reports each belong to the battle that their sender started
/// last and has not yet settled; anything else a client sends about battles is refused. Call it inside a transaction.
class Battles {
public:
    static void CreateTables(Database& database);

    Battles(Database& storage, Ladder& players) : database(storage), ladder(players) {}

    /// The opponents that the player was just shown, from rank `first` to `last`, replace those shown before. An empty
    /// range offers nobody.
    void Offer(const std::string& userId, int first, int last);
    /// Spends an attack on the opponents offered last. A battle that was started before and not settled is dropped.
    bool Start(const std::string& userId);
    /// The rank change of a won battle: from the rank held to that of an opponent offered.
    bool ChangeRank(const std::string& userId, int currentRank, int rankReach);
    /// The attacker's report, which must tell the outcome that the rank change told, against an opponent offered.
    bool ReportAttack(const std::string& userId, PVPHistory battle);
    /// The report for the side attacked, who holds `rank` now; it ends the battle.
    bool ReportDefence(int rank, PVPHistory battle);

private:
    Database& database;
    Ladder& ladder;
};

} // namespace qv::server
