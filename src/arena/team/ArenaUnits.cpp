#include "arena/team/ArenaUnits.h"

#include "engine/scene/Schema.h"

namespace qv {
namespace {

const ArenaUnit* FindIn(std::string_view table, int id)
{
    const std::vector<ArenaUnit>& units = *Asset<std::vector<ArenaUnit>>::Load(table);
    const auto found = std::ranges::find(units, id, &ArenaUnit::id);
    return found == units.end() ? nullptr : &*found;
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

} // namespace qv
