#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct CampaignOptions {
    uint64_t seed = 1;
    /// The gift's videos that the player watches each day.
    int videos = 2;
    /// Where to keep the save; empty for a temporary folder.
    std::string dataFolder;
};

/// Plays from a new save to the victory in the last playable stage, in one sitting a day, with nothing but a player's
/// presses and what the game pays. Prints a JSON line for each battle and one with the totals. Throws when it does not
/// get there in time, when a dialog does not do its part, or when a restart has lost progress.
void RunCampaign(const CampaignOptions& options);

} // namespace qv
