#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Camera;
class SpriteRenderer;

/// Lets the player drag the world map sideways, and keeps the view on it.
class MapCamera final : public Component {
public:
    static void Describe(Schema<MapCamera>& schema);

    /// Shows a place on the map, a little right of the middle.
    void Focus(Vec3 place);

private:
    void OnUpdate() override;
    /// Keeps the view on the map.
    void OnScreenResized() override;
    void MoveTo(float x);

    Ref<Camera> mainCamera;
    /// The first and the last piece of the painting.
    Ref<SpriteRenderer> tiledMap1;
    Ref<SpriteRenderer> tiledMap2;

    bool isDrag = false;
    /// The world x that the pointer has taken hold of.
    float origin = 0;
};

} // namespace qv
