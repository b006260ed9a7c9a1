#pragma once

#include "core/EventManager.h"
#include "engine/scene/Template.h"

#include <array>
#include <optional>

namespace qv {

class Camera;

/// On the battle's main camera. It loads the stage map, scrolls the lane under a drag, and turns the next tap into
/// the use of a picked bag item or castle skill.
class CameraManager final : public Component {
public:
    static void Describe(Schema<CameraManager>& schema);

    /// The one on the main camera; empty in a scene whose camera does not scroll.
    static Ref<CameraManager> Main();

    /// Glides back to where the battle began.
    void ResetCamera();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    /// Keeps the view on the lane, and the minimap's frame to the view.
    void OnScreenResized() override;

    // The hero ignores the release of a press while one of these is set.

    /// The press was on the player's castle.
    bool hasClick = false;
    /// The press began on the interface, or used an item or a castle skill; it does not drag.
    bool hasTouch = false;
    /// The finger has travelled during the press, whether or not the lane could scroll.
    bool hasDrag = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBagAction(const EventParam& param);
    void OnSupportSkill(const EventParam& param);
    /// False when nothing was picked.
    bool UseQueuedPicks(Vec2 point);
    /// By their drop numbers.
    std::array<TemplateRef, 5> Items() const;
    void DropItem(const Pick& pick, Vec3 posItemBagAction) const;
    void UseSupport(const Pick& pick);
    /// Drops one ball of the fire rain around the point that was pressed for it.
    Routine DropFireball(Vec3 pressed);
    void Drag(Vec2 point);
    void MoveViewFrame();
    /// The camera's limits, and the width of the minimap's frame, for the view's present width.
    void FitBounds();
    void FitViewFrame();

    Ref<Camera> mainCamera;
    /// The minimap's frame around the part of the lane that is in view.
    Ref<SceneObject> commView;
    LayerMask targetLayerMask;
    TemplateRef poisonPrefab, speedPrefab, freezePrefab, wrathPrefab, thunderPrefab;

    Rect mapBounds{};
    float minX = 0;
    float maxX = 0;
    Vec3 m_ResetCamera{};
    /// The camera's x for which the minimap's frame was last placed.
    float framedX = 0;

    bool isMove = false;
    /// Where the pointer and the camera were when the drag began.
    Vec2 Origin{};
    Vec3 startPos{};

    /// What the next tap will use.
    std::optional<Pick> queueItemBagAction;
    std::optional<Pick> queueSupportAction;
    /// Where the latest castle skill was used; fireballs still to come fall around it.
    Vec3 posItemSupportAction{};
};

} // namespace qv
