#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace qv {

class Image;

/// A value from 0 at its left edge to 1 at its right. One that is not interactable is a progress bar.
class Slider final : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Holds it between 0 and 1, and tells the listeners of a change.
    void SetValue(float newValue);

    void OnLoad() override { Show(); }
    void OnPress(Vec2 point) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { OnPress(point); }

    Signal<float> changed;

private:
    void Show();

    float value = 0;
    Ref<Image> fill;
    Ref<SceneObject> handle;
};

} // namespace qv
