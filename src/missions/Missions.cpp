#include "missions/Missions.h"

namespace qv {

std::vector<BaseMissionType*> BaseMission::ObjectivesOf(int mode) const
{
    std::vector<BaseMissionType*> objectives;
    if (mode == 2) {
        objectives.push_back(package1.get());
    } else if (mode == 3) {
        for (const auto& objective : package2)
            objectives.push_back(objective.get());
    }
    return objectives;
}

Missions::Missions()
{
    _status.fill(true);
}

BaseMission* Missions::OfStage(int stageIndex) const
{
    const auto index = static_cast<size_t>(stageIndex);
    return index < _missions.size() ? _missions[index].get() : nullptr;
}

} // namespace qv
