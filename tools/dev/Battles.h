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
    /// 0 for one a processor.
    int jobs = 0;
};

/// Has the automatic player fight every battle of the ranges, each in a process of its own, and prints a JSON line for
/// each in their order. Throws if any of them failed; a lost battle is no failure. No game may be running.
void RunBattles(const BattlesOptions& options);

} // namespace qv
