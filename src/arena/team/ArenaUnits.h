#pragma once

#include "engine/render/SpriteRef.h"

namespace qv {

template <class T>
class Schema;

inline constexpr int kHeroesPerTeam = 3;
/// What the soldiers of one team may cost together.
inline constexpr int kSoldierBudget = 3000;

/// A hero or soldier who may join an arena team; "data/arena/units" lists them.
struct ArenaUnit {
    static void Describe(Schema<ArenaUnit>& schema);

    // Null for any other id.
    static const ArenaUnit* FindHero(int id);
    static const ArenaUnit* FindSoldier(int id);

    SpriteRef Portrait() const { return SpriteRef::Load(figure + "#head"); }

    int id = 0;
    std::string figure;
    /// A soldier's share of the budget.
    int cost = 0;
};

} // namespace qv
