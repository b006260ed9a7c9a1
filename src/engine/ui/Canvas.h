#pragma once

#include "engine/render/Visual.h"

namespace qv {

/// The root of a piece of interface. Below it a local unit is one reference pixel, things are drawn in the order of
/// the hierarchy, and sprites and figures keep their size in pixels.
///
/// A screen canvas covers the main camera's view wherever that goes, so its nodes have world positions too. Below
/// another canvas it stays where it is put, and only lifts its nodes by its sorting order. A world canvas keeps its
/// place, is sorted with the world, is never drawn mirrored, and only its controls catch the pointer.
class Canvas final : public Visual {
public:
    /// The world's sorting order at which a screen canvas of order 0 lies.
    static constexpr int kScreenOrder = 10000;

    static void Describe(Schema<Canvas>& schema);

    /// Puts all screen canvases over the main camera's view.
    static void FollowCamera();

    bool IsInWorld() const { return world; }
    /// A world point in this canvas's pixels, from its pivot.
    Vec2 ToLocal(Vec2 point) const { return Object().ToWorld().Inverse()(point); }

    void OnLoad() override;
    void OnSceneLoaded(std::string_view) override;
    void Affect(DrawState& state) const override;

private:
    void OnPlaced() override;
    bool IsNested() const;

    bool world = false;
    /// A nested canvas that was given no size of its own takes the screen's.
    bool fitsScreen = false;
    bool coversView = false;
    bool placing = false;
};

/// Cuts off all below it, and the pointer too, at its object's rectangle.
class ClipMask final : public Visual {
public:
    void Affect(DrawState& state) const override;
};

} // namespace qv
