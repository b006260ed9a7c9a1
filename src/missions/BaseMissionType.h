#pragma once

#include "engine/scene/Component.h"

namespace qv {

class MissionTypeBody;
class MissionTypeEnd;

/// One objective of a stage. It is started at the briefing, updated in every step of the undecided battle and once
/// more at a win, which counts only if the objective is then complete.
class BaseMissionType {
public:
    virtual ~BaseMissionType() = default;

    /// Puts its restriction in force, notes where its count starts, and makes its row on the battle screen.
    virtual void Init() = 0;
    virtual void UpdateMission() {}
    virtual float Progress() const { return 0; }
    bool HasComplete() const { return hasCompleted; }

    /// Its rows in the briefing, on the battle screen and among the results.
    void CreateBeginUI(Ref<SceneObject> parent) const;
    void CreateBodyUI(Ref<SceneObject> parent);
    /// A switched-off copy of the battle screen's row, so that the battle's first frame makes its pictures.
    void PreloadBodyUI(Ref<SceneObject> parent) const;
    virtual void CreateEndUI(Ref<SceneObject> parent) const;

    /// The kind, which is also the number of its status flag.
    const int type;
    /// A count, a time or a percentage; empty for some kinds.
    const std::string shortDescription;
    const std::string longDescription;

    /// The soldiers that may be unlocked, or the soldier types that cost more.
    std::vector<int> arrIDHero;
    /// The hero skills that may be used.
    std::vector<int> arrSkill;
    /// How many times dearer the listed soldier types are.
    int ratioGold = 0;
    /// The kills, towers or gold that it asks for, and its time in seconds; 0 where it has none.
    int target = 0;
    float duration = 0;

protected:
    /// The long description follows the system's language.
    BaseMissionType(int kind, std::string summary, std::string_view english, std::string_view vietnamese);

    void ShowBody();
    void Lock() const;
    void Unlock() const;
    /// Also shows the mark on its row.
    void Complete();
    Ref<MissionTypeEnd> CreateEndRow(Ref<SceneObject> parent, const std::string& summary) const;

    bool hasCompleted = false;
    Ref<MissionTypeBody> mBody;
};

} // namespace qv
