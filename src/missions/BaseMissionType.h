#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

/// One objective of a stage. It is started at the briefing, updated in every step of the undecided battle and once
/// more at a win, which counts only if the objective is then complete.
class BaseMissionType {
public:
    explicit BaseMissionType(int kind) : type(kind) {}
    virtual ~BaseMissionType() = default;

    virtual void Init() { hasCompleted = false; }
    virtual void UpdateMission() {}
    virtual float Progress() const { return 0; }
    bool HasComplete() const { return hasCompleted; }

    /// The kind, which is also the number of its status flag.
    const int type;
    /// The soldiers that may be unlocked, or the soldier types that cost more.
    std::vector<int> arrIDHero;
    /// The hero skills that may be used.
    std::vector<int> arrSkill;
    /// How many times dearer the listed soldier types are.
    int ratioGold = 0;

protected:
    bool hasCompleted = false;
};

} // namespace qv
