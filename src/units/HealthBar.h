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
    Tween hiding;
};

} // namespace qv
