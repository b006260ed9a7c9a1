#pragma once

#include "state/Records.h"

namespace qv {

class Driver;

/// Goes into a stage (from 1) as the stage dialog's button does, from any scene and whatever is locked. Returns when
/// the battle's scene is loaded.
void EnterBattle(Driver& driver, int stage, int mode);

/// A battle of a player who has the reference levels of "data/reference-levels" for its stage.
struct ReferenceBattle {
    int stage = 1;
    int mode = 1;
    int hero = kFirstHeroId;
    /// Added to every level.
    int levelShift = 0;

    /// Gives the running game that progress, with the tutorial done, and loads the battle's scene at once.
    void Load() const;
};

} // namespace qv
