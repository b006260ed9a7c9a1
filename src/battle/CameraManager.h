#pragma once

#include "engine/scene/Template.h"

namespace qv {

class Camera;
struct EventParam;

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

    // The hero ignores the release of a press while one of these is set.

    /// The press was on the player's castle.
    bool hasClick = false;
    /// The press used an item or a castle skill.
    bool hasTouch = false;
    /// The press has scrolled the lane.
    bool hasDrag = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void LoadMap();
    void OnBagAction(const EventParam& param);
    void OnSupportSkill(const EventParam& param);
    void UseQueuedActions(Vec2 point);
    void UseSupport(int number);
    Routine DropFireball();
    void Drag(Vec2 point);

    Ref<Camera> mainCamera;
    /// The minimap's frame around the part of the lane that is in view.
    Ref<SceneObject> commView;
    LayerMask targetLayerMask;
    TemplateRef poisonPrefab, speedPrefab, freezePrefab, wrathPrefab, thunderPrefab;

    Rect mapBounds{};
    float minX = 0;
    float maxX = 0;
    Vec3 m_ResetCamera{};

    bool pressBeganOnInterface = false;
    bool isMove = false;
    Vec2 Origin{};
    Vec3 startPos{};

    /// The use that waits for the next tap, if any.
    Action queueItemBagAction;
    Action queueSupportAction;
    bool hasItemBag = false;
    bool hasItemSupport = false;
    Vec3 posItemBagAction{};
    Vec3 posItemSupportAction{};
};

} // namespace qv
