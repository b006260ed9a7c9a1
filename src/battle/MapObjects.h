#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// On the root of a stage map, whose rectangle is the map's extent: the places that the director needs.
class MapObjects final : public Component {
public:
    static void Describe(Schema<MapObjects>& schema);

    void OnLoad() override;

    /// Switched on by the camera, once the map is in its place.
    Ref<SceneObject> navAreaObject;
    Ref<SceneObject> bossTransform;
    /// Where the first wave stands: the children of "object" whose names start with "monster".
    std::vector<Ref<SceneObject>> monsterTransform;
};

} // namespace qv
