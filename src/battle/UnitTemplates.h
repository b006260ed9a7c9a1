#pragma once

#include "engine/scene/Template.h"

#include <array>

/// Where the templates of a battle's units are. Each throws DataError for an id without one.
namespace qv::UnitTemplates {

/// The free squad's soldier until the castle is upgraded.
inline constexpr const char* kDefaultSoldier = "50001";

TemplateRef Monster(const std::string& id);
TemplateRef Boss(const std::string& id);
TemplateRef Soldier(const std::string& id);
TemplateRef Summonable(int id);
TemplateRef SelectedHero();

/// The ids of the two soldiers that a castle of that level, from 1, trains for a line.
std::array<std::string, 2> TrainedPair(int summonType, int castleLevel);

} // namespace qv::UnitTemplates
