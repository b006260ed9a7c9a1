#pragma once

#include "arena/protocol/ArenaRecords.h"
#include "engine/time/DateTime.h"
#include "server/Database.h"

namespace qv::server {

/// The arena's rules over its tables. Ranks run from 1 without a gap. An operation that gives a bool or an optional has
/// changed nothing when that is false or empty. Call it inside a transaction.
class Ladder {
public:
    static void CreateTables(Database& database);

    explicit Ladder(Database& storage) : database(storage) {}

    /// Once after each 21:00: full attacks for everyone, and a reward for the rank held.
    void SettleDay(DateTime now);

    bool IsEmpty() const;
    /// Gives each player whose picture tells of their id another picture, and each battle whose picture tells of a
    /// player's id that player's picture. Stored records may come from clients that made pictures of ids.
    void HideIdsInPictures();
    /// Brings each power within what its team can make. Stored records may come from clients that claimed more.
    void BoundPowers();
    /// A newcomer ranks last, with another picture if theirs tells of their id. False for an id that is empty or taken.
    bool Register(const ArenaRegistration& entrant, const std::string& version);

    /// The player's own record, with the power that others are shown.
    std::optional<PlayerInfomation> Find(const std::string& userId) const;
    /// The key of a player's row, which tables of other rules refer to.
    std::optional<std::string> KeyOf(const std::string& userId) const;
    std::optional<std::string> KeyAt(int rank) const;
    /// `avatar` as a picture of the player with that key: their own picture instead if it tells of their id.
    std::string PictureOf(const std::string& key, const std::string& avatar) const;
    /// Those who hold the ranks from `first` to `last`, in order and without their user ids, each with the power and
    /// the team that the units stored for them make.
    std::vector<PlayerInfomation> Between(int first, int last) const;

    bool SetUnits(const std::string& userId, const UserSavePVPData& units);
    bool SetTeam(const std::string& userId, const TeamFormation& team, int power);
    /// Only when an attack has been spent.
    bool RefillEnergy(const std::string& userId);
    bool SpendEnergy(const std::string& userId);
    /// Only if the user holds `currentRank`, and someone holds the better `rankReach`.
    bool SwapRanks(const std::string& userId, int currentRank, int rankReach);
    /// The rank that the waiting reward was earned by. It pays once.
    std::optional<int> TakeReward(const std::string& userId);

    std::optional<PlayerHistory> HistoryOf(const std::string& userId) const;
    /// An entry of the history of the player with that key, as they will be shown it.
    void RecordBattle(const std::string& key, const PVPHistory& battle);

private:
    Database& database;
};

} // namespace qv::server
