#pragma once

#include "missions/BaseMissionType.h"

#include <array>
#include <ranges>
#include <span>

namespace qv {

/// An objective as its readers take it.
struct ObjectivePointer {
    BaseMissionType* operator()(const std::unique_ptr<BaseMissionType>& objective) const { return objective.get(); }
};

/// The objectives of a star mode, read in place from their set, so that asking for them costs no allocation.
using ObjectiveList = std::ranges::transform_view<std::span<const std::unique_ptr<BaseMissionType>>, ObjectivePointer>;

/// The objectives of one stage.
class BaseMission {
public:
    /// Those of a star mode, in their order; none for the first mode.
    ObjectiveList ObjectivesOf(int mode) const;

    /// Of the second star mode.
    std::unique_ptr<BaseMissionType> package1;
    /// Of the third.
    std::vector<std::unique_ptr<BaseMissionType>> package2;
};

/// The objective sets and status flags of one battle.
class Missions {
public:
    /// The index of the first stage that has objectives.
    static constexpr int kFirstStage = 9;

    Missions();

    /// Null for a stage without objectives.
    BaseMission* OfStage(int stageIndex) const;

    /// By stage index.
    std::array<std::unique_ptr<BaseMission>, 61>& GetMissions() { return _missions; }
    /// By objective kind: true while that kind restricts nothing.
    std::array<bool, 62>& GetStatus() { return _status; }
    const std::array<bool, 62>& GetStatus() const { return _status; }

private:
    std::array<std::unique_ptr<BaseMission>, 61> _missions;
    std::array<bool, 62> _status{};
};

} // namespace qv
