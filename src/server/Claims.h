#pragma once

#include "arena/protocol/ArenaRecords.h"

/// What a client may claim of its units and its team: no more than the game itself can reach.
namespace qv::server::Claims {

/// Levels that the upgrades can reach, as opponents are shown them.
bool AreReachable(const UserSavePVPData& units);
/// The most that `team` can make once every member and rune stands at the top level, which the team may have reached
/// since the server last heard of its levels.
int GrownPower(const TeamFormation& team);
/// A claimed power held to what the owned part of `team` makes at the levels of `units` with the strongest of its
/// runes. A client works out its power from its own levels, which may be ahead of those it has sent; the claim then
/// counts once they have come.
int HeldPower(const TeamFormation& team, const UserSavePVPData& units, int power);
/// A team that the editor could have made, with a power from 0 to `most`.
bool IsPossibleTeam(const TeamFormation& team, int power, int most);

} // namespace qv::server::Claims
