/*
 * Looks arena units up in the hero and soldier tables and measures teams against them. SoldierCost
 * turns an unknown soldier into a cost above the budget, so IsEditorTeam needs no separate test
 * for soldiers, while heroes are looked up one by one.
 */
#include "arena/team/ArenaUnits.h"

#include "engine/scene/Schema.h"

#include <set>

namespace qv {
namespace {

// The result points into the loaded table, so callers must not keep it beyond that table's life.
const ArenaUnit* FindIn(std::string_view table, int id)
{
    const std::vector<ArenaUnit>& units = *Asset<std::vector<ArenaUnit>>::Load(table);
    const auto found = std::ranges::find(units, id, &ArenaUnit::id);
    return found == units.end() ? nullptr : &*found;
}

// One set serves both parts, so an id found among the heroes and again among the soldiers also
// counts as twice.
bool HasNoneTwice(const TeamFormation& team)
{
    std::set<int> members;
    for (const auto* part : {&team.heroFormation, &team.soldierFormation}) {
        for (const HeroFormation& member : *part) {
            if (!members.insert(member.m_ID).second)
                return false;
        }
    }
    return true;
}

} // namespace

void ArenaUnit::Describe(Schema<ArenaUnit>& schema)
{
    schema.Required("id", &ArenaUnit::id).Required("figure", &ArenaUnit::figure).Field("cost", &ArenaUnit::cost);
}

const ArenaUnit* ArenaUnit::FindHero(int id)
{
    return FindIn("data/arena/units#heroes", id);
}

const ArenaUnit* ArenaUnit::FindSoldier(int id)
{
    return FindIn("data/arena/units#soldiers", id);
}

int SoldierCost(const std::vector<SoldierFormation>& soldiers)
{
    int cost = 0;
    for (const SoldierFormation& soldier : soldiers) {
        const ArenaUnit* unit = ArenaUnit::FindSoldier(soldier.m_ID);
        // Gives 3001 at once, whatever the other soldiers cost.
        if (!unit)
            return kSoldierBudget + 1;
        cost += unit->cost;
    }
    return cost;
}

bool IsEditorTeam(const TeamFormation& team)
{
    const std::vector<HeroFormation>& heroes = team.heroFormation;
    const bool heroesFit = !heroes.empty() && std::ssize(heroes) <= kHeroesPerTeam &&
                           std::ranges::all_of(heroes, [](const HeroFormation& hero) {
                               return ArenaUnit::FindHero(hero.m_ID) != nullptr;
                           });
    return heroesFit && SoldierCost(team.soldierFormation) <= kSoldierBudget && HasNoneTwice(team);
}

// A claimed 0 or -5 becomes 1, and anything above kMaxLevel becomes kMaxLevel.
int LevelAsFought(int claimed)
{
    return std::clamp(claimed, 1, kMaxLevel);
}

} // namespace qv
