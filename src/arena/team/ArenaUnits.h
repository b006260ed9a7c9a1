#pragma once

#include "arena/protocol/ArenaRecords.h"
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

/// What these soldiers cost together. One that is no arena soldier costs more than any budget.
int SoldierCost(const std::vector<SoldierFormation>& soldiers);
/// Whether the team editor could have made this team: one to three arena heroes, arena soldiers within the budget,
/// and no member twice.
bool IsEditorTeam(const TeamFormation& team);
/// The level that a unit fights at, whatever its record claims.
int LevelAsFought(int claimed);

} // namespace qv
