#pragma once

#include "engine/scene/Component.h"

namespace qv {

class BaseTutorial;
class Canvas;
class Text;

/// The overlay of a tutorial step: it shades all but one control, says why that matters, and takes the next tap.
class UITutorial final : public Component {
public:
    static void Describe(Schema<UITutorial>& schema);

    /// `position` is in the world, and `size` in reference pixels.
    void SetPosition(BaseTutorial& tutorial, Action action, Vec3 position, Vec2 size);
    void OnClick();

private:
    void PlaceBubble();
    /// The titles of the windows on show, in this canvas's pixels.
    std::vector<Rect> Titles() const;

    Ref<Canvas> canvas;
    Ref<SceneObject> mask;
    Ref<SceneObject> bubble;
    Ref<Text> hint;
    /// The least space between the bubble and both the mask and the screen's edge.
    float bubbleMargin = 0;
    /// The steps whose bubble would hide what it speaks of, and goes to the top of the screen instead.
    std::vector<int> bubbleAtTop;

    /// The step destroys this overlay before it ends itself.
    BaseTutorial* _tutorial = nullptr;
    Action _action;
};

} // namespace qv
