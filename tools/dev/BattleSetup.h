#pragma once

#include "state/Records.h"

#include <functional>

namespace qv {

class Driver;

/// Once the present scene has settled, calls `choose` and changes to a battle's scene behind the curtain. Returns when
/// that is loaded.
void EnterBattleScene(Driver& driver, const std::string& scene, const std::function<void()>& choose);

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
