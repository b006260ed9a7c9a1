#pragma once

#include "engine/scene/Template.h"

#include <limits>

namespace qv {

/// An icon of the minimap and the unit it follows.
struct MinimapObject {
    Ref<SceneObject> owner;
    Ref<SceneObject> icon;
    /// Where the icon was last put on the strip; none before that.
    Vec2 shown{std::numeric_limits<float>::quiet_NaN()};
};

/// The strip that shows the whole lane, with an icon for each unit that has entered itself.
class MinimapController final : public Component {
public:
    static void Describe(Schema<MinimapController>& schema);

    void AddObjectAToMap(Ref<SceneObject> owner) { Add(owner, iconA); }
    void AddObjectBToMap(Ref<SceneObject> owner) { Add(owner, iconB); }
    void AddObjectBossToMap(Ref<SceneObject> owner) { Add(owner, iconBoss); }
    /// Drops the owner's first entry, if it has one.
    void RemoveObjectInMap(Ref<SceneObject> owner);
    const std::vector<MinimapObject>& Entries() const { return listMinimapObjects; }

    /// The part of the world that the strip stands for. Until it is given, the icons are not moved.
    void ShowArea(const Rect& area) { shownArea = area; }

    void OnCreate() override;

private:
    void OnLateUpdate() override;
    void Add(Ref<SceneObject> owner, TemplateRef icon);

    TemplateRef iconA;
    TemplateRef iconB;
    TemplateRef iconBoss;
    std::vector<MinimapObject> listMinimapObjects;
    Rect shownArea{};
};

} // namespace qv
