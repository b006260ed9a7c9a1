#pragma once

#include "engine/ui/Control.h"

namespace qv {

/// A window on a larger child, which is moved by dragging and by the wheel and glides on when let go. It clips all
/// below it. Content smaller than the view rests at the top or the left.
class ScrollView final : public Control {
public:
    static void Describe(Schema<ScrollView>& schema);

    Ref<SceneObject> ContentObject() const { return content; }
    bool IsHorizontal() const { return horizontal; }

    /// From 0 at the top or left to 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);
    /// Scrolls at once, as little as brings an object of the content into view.
    void Reveal(const SceneObject& object);

    void Affect(DrawState& state) const override;
    void OnPress(Vec2) override { velocity = 0; }
    void OnRelease() override { dragging = false; }
    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    bool OnWheel(float notches) override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    /// The component of a local vector along which the content moves as the offset grows.
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
    /// Pixels by which the content is scrolled, and the most there can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    void ArrangeContent();
    void PlaceThumb();
    /// The rectangle of something below the view, in the local units of the view.
    Rect RectOf(const SceneObject& object) const;

    Ref<SceneObject> content;
    Ref<SceneObject> thumb;
    bool horizontal = false;
    bool dragging = false;
    /// Pixels a second.
    float velocity = 0;
};

} // namespace qv
