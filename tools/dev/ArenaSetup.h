#pragma once

#include <vector>

namespace qv {

/// An arena team whose units all have one level.
struct Lineup {
    int level = 1;
    /// Heroes' and soldiers', in any order.
    std::vector<int> ids;
};

/// Prepares the scene "PVPMode" as choosing an opponent does, without the server. The player's units take that level.
void ChooseTeams(const Lineup& own, const Lineup& opponent);

} // namespace qv
