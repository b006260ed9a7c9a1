#pragma once

#include "units/Damage.h"

namespace qv {

/// Which of the foes that a query has found a skill affects. Each kind is a part of the one before it.
enum class Prey {
    Anything,
    /// All but the enemy's castle.
    Units,
    /// Neither castles nor towers.
    Fighters,
    /// Wave monsters and soldiers: no bosses, eggs or heroes.
    Troops,
};

bool IsPrey(const SceneObject& foe, Prey prey);

/// What an attack does to each foe it lands on.
struct Blow {
    Blow Stunning(float seconds) const { return {damage, id, seconds}; }

    /// Stuns, then hurts. What cannot be hurt or stunned is left alone.
    void LandOn(const SceneObject& foe) const;
    void LandOn(const Hits& foes, Prey prey = Prey::Anything) const;

    float damage = 0;
    Attacker id{};
    float timeStun = 0;
};

void StunFoe(const SceneObject& foe, float seconds);

} // namespace qv
