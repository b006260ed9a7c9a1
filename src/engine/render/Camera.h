#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// An orthographic view of the world, centred on its object. Only the one on the object tagged "MainCamera" draws,
/// and always to the whole screen; others serve to convert coordinates. Screen points are pixels and viewport points
/// fractions, both from the lower left corner.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 3.2f;
    static constexpr Color kDefaultBackground{0.165f, 0.086f, 0.125f, 1};

    static void Describe(Schema<Camera>& schema);

    /// Empty in a scene without one, which is then seen from the origin.
    static Ref<Camera> Main();
    /// What is on screen, with or without a main camera.
    static Rect MainView();

    /// The width of its part of the screen over the height.
    float Aspect() const;
    /// The part of the world that it sees.
    Rect View() const;

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 world) const;

    void OnLoad() override;

    /// Half the height of the view, in world units.
    float orthographicSize = kDefaultSize;
    /// Its part of the screen, as fractions. What lies outside the screen is cut off.
    Rect viewport{{0, 0}, {1, 1}};
    Color background = kDefaultBackground;

private:
    void OnPlaced() override;
    Rect PixelRect() const;
};

} // namespace qv
