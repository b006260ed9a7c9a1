/*
 * Places the stage map at the view's top left corner, derives the camera's horizontal limits from
 * it, and spends each press on the interface, on queued picks or on a drag of the lane. Picks
 * arrive as events and wait until a press outside the interface takes them. OnUpdate judges the
 * press and leaves hasTouch and hasDrag for others to read; OnLateUpdate then brings the minimap's
 * frame to wherever the camera has gone. The map has to be measured in OnCreate before the frame
 * can be fitted, since its width is a divisor.
 */
#include "battle/CameraManager.h"

#include "battle/GameManager.h"
#include "battle/MapObjects.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Preload.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Input.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Seconds, for fire, heal, mist and tower.
constexpr std::array kSupportCooldowns{95, 80, 75, 110};
constexpr int kFireballs = 8;
// Seconds; each ball draws its own delay up to this.
constexpr float kFireRainTime = 1.25f;
constexpr float kFireRainRadius = 0.75f;
constexpr int kItemPoolSize = 5;
// In world units, measured relative to the camera.
constexpr float kDragThreshold = 0.1f;
// World units per second.
constexpr float kResetSpeed = 20;
constexpr float kCameraDepth = -10;

} // namespace

void CameraManager::Describe(Schema<CameraManager>& schema)
{
    schema.Required("mainCamera", &CameraManager::mainCamera)
        .Required("commView", &CameraManager::commView)
        .Required("targetLayerMask", &CameraManager::targetLayerMask)
        .Required("poisonPrefab", &CameraManager::poisonPrefab)
        .Required("speedPrefab", &CameraManager::speedPrefab)
        .Required("freezePrefab", &CameraManager::freezePrefab)
        .Required("wrathPrefab", &CameraManager::wrathPrefab)
        .Required("thunderPrefab", &CameraManager::thunderPrefab);
}

Ref<CameraManager> CameraManager::Main()
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<CameraManager>() : nullptr;
}

void CameraManager::OnCreate()
{
    const Ref<GameManager> director = GameManager::Instance;
    // Outside arena mode this reads the director's stage entry, so GameManager::OnCreate must have
    // run first.
    const std::string mapID = GameStatic::isArenaMode ? "_mapArena/map_cd_01_001" : director->levelItemBase->mapID;
    const Rect view = mainCamera->View();
    const TemplateRef mapTemplate = TemplateRef::Load("map/" + mapID);
    // It names the looks that the castle has yet to take on.
    Preload(mapTemplate);
    const Ref<SceneObject> map = Instantiate(mapTemplate, {view.min.x, view.max.y, 0});
    director->mapObject = map->GetComponent<MapObjects>();
    director->mapObject->navAreaObject->SetActive(true);

    mapBounds = map->WorldRect();
    FitBounds();
    director->minimapController->ShowArea(mapBounds);
}

// Half a view is kept free at both ends: a view 10 wide on a map from -5 to 35 lets the camera run
// from 0 to 30. The map must be at least as wide as the view, or minX would pass maxX.
void CameraManager::FitBounds()
{
    const float halfWidth = mainCamera->View().Size().x / 2;
    minX = mapBounds.min.x + halfWidth;
    maxX = mapBounds.max.x - halfWidth;
}

// The frame takes the same share of its parent as the view takes of the map: a view of 10 on a map
// of 40 gives a frame of 50 in a parent 200 wide.
void CameraManager::FitViewFrame()
{
    const float share = mainCamera->View().Size().x / mapBounds.Size().x;
    commView->SetSize({commView->Parent()->Size().x * share, commView->Size().y});
    MoveViewFrame();
}

void CameraManager::OnScreenResized()
{
    // Must be compared before FitBounds replaces minX. A start at the left limit moves with that
    // limit; another start is only clamped into the new range.
    const bool resetToStart = m_ResetCamera.x == minX;
    FitBounds();
    m_ResetCamera.x = resetToStart ? minX : Clamp(m_ResetCamera.x, minX, maxX);
    SetPosition({Clamp(Position().x, minX, maxX), Position().y, Position().z});
    FitViewFrame();
}

void CameraManager::OnEnable()
{
    EventManager::RegisterListener<&CameraManager::OnBagAction>(EventID::Bag::ACTION, *this);
    EventManager::RegisterListener<&CameraManager::OnSupportSkill>(EventID::Support::SKILL, *this);
}

void CameraManager::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

std::array<TemplateRef, 5> CameraManager::Items() const
{
    // DropItem uses the pick's number as an index into this list, so its order decides what is
    // dropped: 0 is poison, 4 is thunder.
    return {poisonPrefab, speedPrefab, freezePrefab, wrathPrefab, thunderPrefab};
}

void CameraManager::OnStart()
{
    m_ResetCamera = Position();
    for (const TemplateRef item : Items())
        PoolManager::instance()->CreatePool(item, kItemPoolSize);
    FitViewFrame();
}

void CameraManager::ResetCamera()
{
    // A duration in proportion to the way keeps the speed the same: 30 units take 1.5 seconds.
    const float way = std::abs(Position().x - m_ResetCamera.x);
    Tweens::Move(*this, Object(), m_ResetCamera, way / kResetSpeed).SetEase(Ease::Linear);
}

void CameraManager::OnBagAction(const EventParam& param)
{
    // An event that carries no Pick empties the queue, and a new Pick replaces the one that was
    // waiting.
    const Pick* pick = param.Get<Pick>();
    queueItemBagAction = pick ? std::optional(*pick) : std::nullopt;
}

void CameraManager::OnSupportSkill(const EventParam& param)
{
    const Pick* pick = param.Get<Pick>();
    queueSupportAction = pick ? std::optional(*pick) : std::nullopt;
}

void CameraManager::OnUpdate()
{
    if (Input::PointerDown()) {
        hasDrag = false;
        // The interface is tested first, so a tap on a button leaves the queued picks waiting.
        hasTouch = PointerUtils::IsPointerOverUi() || UseQueuedPicks(Input::PointerWorldPosition());
    }

    // The step of the release may hold the whole of a quick swipe's travel, which counts as any other.
    const bool moves = Input::PointerHeld() || (Input::PointerUp() && isMove);
    // hasTouch blocks the whole press, while the second test only pauses a drag as long as the
    // pointer is over the interface.
    if (moves && !hasTouch && !PointerUtils::IsPointerOverUi())
        Drag(Input::PointerWorldPosition());
    // Cleared after the drag, because the step of the release still needs to find it set.
    if (!Input::PointerHeld())
        isMove = false;
}

void CameraManager::OnLateUpdate()
{
    // Comparing positions catches whatever moved the camera, the glide of ResetCamera included.
    if (Position().x != framedX)
        MoveViewFrame();
}

bool CameraManager::UseQueuedPicks(Vec2 point)
{
    // Both queues are emptied before either pick is used, so a pick is spent once, and one tap
    // spends both if both are waiting.
    const std::optional<Pick> item = std::exchange(queueItemBagAction, std::nullopt);
    const std::optional<Pick> support = std::exchange(queueSupportAction, std::nullopt);
    if (item) {
        DropItem(*item, {point, 0});
        ++GameStatic::TrackingDailyUsedItemMap;
    }
    if (support) {
        posItemSupportAction = {point, 0};
        UseSupport(*support);
        ++GameStatic::TrackingDailyUsedSkillMap;
    }
    return item || support;
}

void CameraManager::DropItem(const Pick& pick, Vec3 posItemBagAction) const
{
    // The callback gets 0 where UseSupport passes a cooldown. It runs even when the number matches
    // no item and nothing is dropped.
    pick.action(0);
    const auto items = Items();
    if (pick.number >= 0 && pick.number < std::ssize(items))
        PoolManager::instance()->ReuseObject(items[pick.number], posItemBagAction);
}

void CameraManager::UseSupport(const Pick& pick)
{
    // A number outside 0 to 3 throws here, before the callback has run.
    pick.action(kSupportCooldowns.at(pick.number));
    if (pick.number == 0) {
        for (int i = 0; i < kFireballs; ++i)
            StartRoutine(DropFireball(posItemSupportAction));
        return;
    }
    const GameManager& director = *GameManager::Instance;
    const std::array placed{director.supportHp, director.supportMist, director.supportTower};
    // Fire is not in this table, so the index is one less than the number: mist is 2 and reads
    // entry 1.
    PoolManager::instance()->ReuseObject(placed.at(pick.number - 1), posItemSupportAction);
}

// The point is taken by value, so a ball still waiting keeps its own centre if another skill is
// used meanwhile.
Routine CameraManager::DropFireball(Vec3 pressed)
{
    co_await Seconds(Random::Range(0.0f, kFireRainTime));
    const Vec2 scatter = Random::InsideUnitCircle() * kFireRainRadius;
    PoolManager::instance()->ReuseObject(GameManager::Instance->supportFire, pressed + Vec3(scatter, 0));
}

// The camera moves under the pointer, so the finger is followed by its offset from the camera.
// Pressed at x 12 with the camera at 10, the offset is 2; when the finger has moved to offset 1,
// the camera goes to 12 - 1 = 11.
void CameraManager::Drag(Vec2 point)
{
    // Where the finger is on the screen, measured in the lane's units from the camera.
    const Vec2 onScreen = point - Vec2(Position());
    if (!isMove) {
        isMove = true;
        Origin = point;
        startPos = Position();
        // Happens once in a press, at its first drag step, and only if nothing on the target
        // layers lies under the pointer.
        if (!Physics::OverlapPoint(point, targetLayerMask))
            EventManager::TriggerEvent(EventID::CampA::CLOSE_UI);
    }
    // The point of the lane that was pressed stays under the pointer.
    const float x = Clamp(Origin.x - onScreen.x, minX, maxX);
    SetPosition({x, 0, kCameraDepth});
    // Judged by the finger, since at either end of the map a swipe moves nothing.
    hasDrag = hasDrag || Distance(onScreen, Origin - Vec2(startPos)) > kDragThreshold;
}

void CameraManager::MoveViewFrame()
{
    framedX = Position().x;
    // The camera at 25 on a map from 0 to 40 is 5 / 40 = 0.125 from the middle, which is 25 units
    // in a parent 200 wide.
    const float fromMiddle = (framedX - mapBounds.Center().x) / mapBounds.Size().x;
    commView->SetAnchoredPosition({fromMiddle * commView->Parent()->Size().x, commView->AnchoredPosition().y});
}

REGISTER_COMPONENT(CameraManager);

} // namespace qv
