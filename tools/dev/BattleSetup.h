#pragma once

#include "battle/GameManager.h"
#include "engine/base/Math.h"
#include "engine/scene/Template.h"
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

/// Keeps one side at its strength with a mix of units, which enter within an area.
class Reinforcements {
public:
    Reinforcements(GameManager::Side& list, std::vector<TemplateRef> templates, Rect entrance, int units);

    void FillUp();

private:
    GameManager::Side& side;
    std::vector<TemplateRef> kinds;
    Rect area;
    int strength;
    size_t sent = 0;
};

/// Holds the battle of the present scene at a number of fighting units, half a side, with a mix of melee and ranged
/// units that enter before the gate within the camera's view. Neither castle falls. The loot is picked now and then, as
/// a player would; left lying, it would pile up for as long as the fight is held.
class HeldFight {
public:
    explicit HeldFight(int units);

    /// Before each step.
    void Hold();

private:
    void PickLoot() const;

    Reinforcements soldiers;
    Reinforcements monsters;
    int steps = 0;
};

} // namespace qv
