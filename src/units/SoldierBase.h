#pragma once

#include "units/Unit.h"

namespace qv {

/// Everything of the player's side: soldiers, summons, the hero, castle A and its towers. In the arena, both teams.
class SoldierBase : public Unit {
public:
    static void Describe(Schema<SoldierBase>& schema);

    /// A soldier of the free squad, which has no saved record and grows with the stage.
    bool isUnit = false;
    /// The hero.
    bool isPlayer = false;
    bool isLifeSteal = false;
    /// It takes neither damage nor healing.
    bool isImportal = false;
};

} // namespace qv
