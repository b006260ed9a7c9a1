#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Image;

/// The bar over a unit, shown for a moment when its hit points change.
class HealthBar final : public Component {
public:
    static void Describe(Schema<HealthBar>& schema);

    /// Changes while it is shown move the fill, but do not keep it up for longer.
    void SetHealthBar(float current, float total);
    void Active();
    void DeActive();

private:
    Ref<SceneObject> canvasHealth;
    Ref<Image> imgFill;
    /// Optional: an object that is switched on and off with the bar.
    Ref<SceneObject> boxObstacle;
    float shownFor = 0.5f;
    Tween hiding;
};

} // namespace qv
