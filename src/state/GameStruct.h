#pragma once

#include "engine/scene/Template.h"

#include <string>

namespace qv::GameStruct {

/// One reward card.
struct CardRerward {
    bool operator==(const CardRerward&) const = default;

    /// 0 diamonds, 1 a battle item, 2 runes, 3 potions, 4 soldier souls, 5 hero souls, 6 a hero.
    int typeReward = 0;
    std::string name;
    /// What is shown for the card; may be empty.
    TemplateRef sceneObject;
    int num = 0;
};

/// One row of a list of objectives.
struct MissionMap {
    int typeMission = 0;
    std::string value;
    std::string desc;
};

} // namespace qv::GameStruct
