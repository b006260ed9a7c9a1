#include "battle/UnitTemplates.h"

#include "state/GameStatic.h"

namespace qv::UnitTemplates {

TemplateRef Monster(const std::string& id)
{
    return TemplateRef::Load("npc/monster/" + id);
}

TemplateRef Boss(const std::string& id)
{
    return TemplateRef::Load("npc/boss/" + id);
}

TemplateRef Soldier(const std::string& id)
{
    return TemplateRef::Load("npc/soldier/" + id);
}

TemplateRef Summonable(int id)
{
    return TemplateRef::Load("npc/summoner/" + std::to_string(id));
}

TemplateRef SelectedHero()
{
    return TemplateRef::Load("npc/player/" + std::to_string(kFirstHeroId + GameStatic::heroSelected));
}

std::array<std::string, 2> TrainedPair(int summonType, int castleLevel)
{
    // A line's ids are 5L001 to 5L004 for the ranks of its first soldier, and 5L005 to 5L008 for those of its second.
    constexpr int kRanks = 4;
    const int line = summonType == 1 || summonType == 2 ? summonType : 3;
    const int first = 50000 + 1000 * line + std::min(castleLevel, kRanks);
    return {std::to_string(first), std::to_string(first + kRanks)};
}

} // namespace qv::UnitTemplates
