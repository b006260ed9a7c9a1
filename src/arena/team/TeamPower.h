#pragma once

#include "arena/protocol/ArenaRecords.h"

#include <algorithm>
#include <functional>

namespace qv {

class RandomGenerator;

/// The first record of a hero or soldier; null when there is none.
template <class Prefs>
const Prefs* RecordOf(const std::vector<Prefs>& records, int id)
{
    const auto found = std::ranges::find(records, id, &Prefs::m_id);
    return found == records.end() ? nullptr : &*found;
}

/// The members of `team` that `units` show as owned, in their order.
TeamFormation OwnedMembers(const TeamFormation& team, const UserSavePVPData& units);

/// Gives the rune that strengthens the next unit, or null for none.
using RuneSource = std::function<const SeedPrefs*()>;

/// The one figure for a team's strength: hit points, armour and attack, weighed and added up over its members at their
/// levels in `units`, brought within those that can be reached as a battle brings them. A member who has no record
/// there, or is no arena unit, adds nothing.
int TeamPower(const TeamFormation& team, const UserSavePVPData& units, const RuneSource& nextRune);
/// The most that any choice of runes among those in `units` gives.
int StrongestTeamPower(const TeamFormation& team, const UserSavePVPData& units);
/// With this player's levels and selected rune.
int OwnTeamPower(const TeamFormation& team);
/// With one of the runes in `units` drawn afresh for every member.
int TeamPowerWithDrawnRunes(const TeamFormation& team, const UserSavePVPData& units, RandomGenerator& random);
/// The power that the arena shows for an opponent: their team at their own levels, with runes drawn as above, the same
/// draw each time that opponent is shown with that team and those units.
int OpponentPower(const PlayerInfomation& opponent);

} // namespace qv
