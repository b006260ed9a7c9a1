#pragma once

#include "state/Records.h"

#include <string>

namespace qv {

/// A range is "3", "1-10" or several of those with commas.
struct BattlesOptions {
    std::string stages = "1";
    std::string modes = "1";
    std::string seeds = "1";
    std::string player = "auto";
    int hero = kFirstHeroId;
    int line = 1;
    int levels = 0;
    /// Tries a battle's seeds only until one wins, and fails if none does.
    bool mustWin = false;
    /// 0 for one a processor.
    int jobs = 0;
    bool frames = false;
};

/// Has the automatic player fight every battle of the ranges, each in a process of its own, and prints a JSON line for
/// each in their order. Modes that a stage does not offer are left out. Throws if any battle failed; a lost one is no
/// failure. No game may be running.
void RunBattles(const BattlesOptions& options);

} // namespace qv
