/*
 * Moves the camera along x only, from three sources: a drag, a call to Focus and a change of
 * screen size. All of them go through MoveTo, which keeps the view between the outer edges of the
 * two tiles.
 */
#include "frontend/map/MapCamera.h"

#include "core/Utils.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Input.h"

namespace qv {
namespace {

constexpr float kFocusOffset = 1.25f;
constexpr float kCameraZ = -10;

Rect WorldBounds(const SpriteRenderer& tile)
{
    const Rect pixels = tile.sprite.Bounds();
    return tile.Object().ToWorld()(Rect{pixels.min / kPixelsPerUnit, pixels.max / kPixelsPerUnit});
}

} // namespace

void MapCamera::Describe(Schema<MapCamera>& schema)
{
    schema.Required("mainCamera", &MapCamera::mainCamera)
        .Required("tiledMap1", &MapCamera::tiledMap1)
        .Required("tiledMap2", &MapCamera::tiledMap2);
}

void MapCamera::Focus(Vec3 place)
{
    MoveTo(place.x - kFocusOffset);
}

void MapCamera::OnUpdate()
{
    if (!Input::PointerHeld()) {
        isDrag = false;
        return;
    }
    // Over the UI the camera rests, but a drag already begun keeps its origin and goes on
    // afterwards.
    if (PointerUtils::IsPointerOverUi())
        return;
    const float pointer = Input::PointerWorldPosition().x;
    if (!std::exchange(isDrag, true))
        origin = pointer;
    // Puts the held point back under the pointer: with origin 5, the camera at 2 and the pointer
    // now at 4, the camera goes to 5 - (4 - 2) = 3.
    MoveTo(origin - (pointer - mainCamera->Position().x));
}

void MapCamera::OnScreenResized()
{
    MoveTo(mainCamera->Position().x);
}

void MapCamera::MoveTo(float x)
{
    const float halfWidth = mainCamera->View().Size().x / 2;
    const float minValue = WorldBounds(*tiledMap1).min.x + halfWidth;
    const float maxValue = WorldBounds(*tiledMap2).max.x - halfWidth;
    mainCamera->SetPosition({Clamp(x, minValue, maxValue), 0, kCameraZ});
}

REGISTER_COMPONENT(MapCamera);

} // namespace qv
