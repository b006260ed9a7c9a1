/*
 * Places canvases and decides how what lies below them is sorted. Loading a screen canvas enters
 * it in a shared list; FollowCamera() walks that list and fits each one to the view again through
 * OnPlaced(), which also answers changes of placement. World canvases stay out of the list and are
 * only scaled once, on loading.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

std::vector<Ref<Canvas>> screenCanvases;

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(ClipMask);

void Canvas::Describe(Schema<Canvas>& schema)
{
    schema.Field("sortingOrder", &Canvas::sortingOrder).Field("world", &Canvas::world);
}

void Canvas::FollowCamera()
{
    std::erase_if(screenCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : screenCanvases)
        canvas->OnPlaced();
}

bool Canvas::IsNested() const
{
    const Ref<SceneObject> parent = Object().Parent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnLoad()
{
    SceneObject& object = Object();
    if (world) {
        if (!IsNested())
            object.SetLocalScale(object.LocalScale() / kPixelsPerUnit);
        return;
    }
    // Must be read before the size is set, as a size of zero is what marks a canvas that was given
    // none.
    fitsScreen = object.Size() == Vec2() && IsNested();
    if (fitsScreen)
        object.SetSize(Screen::ReferenceSize());
    screenCanvases.emplace_back(this);
    WatchPlacement();
    OnPlaced();
}

void Canvas::OnSceneLoaded(std::string_view)
{
    // One that has outlived a scene may find no camera in the next, or a screen of another shape.
    if (!world)
        OnPlaced();
}

void Canvas::OnPlaced()
{
    // Moving or resizing the object here may report a new placement, which would lead straight
    // back in.
    if (std::exchange(placing, true))
        return;
    SceneObject& object = Object();
    const bool covered = std::exchange(coversView, !IsNested());
    if (coversView) {
        const Rect view = Camera::MainView();
        // The local scale is multiplied by the parent's, so that is divided out: below a parent of
        // scale 2 it is halved.
        const Vec2 above = object.Parent() ? object.Parent()->WorldScale() : Vec2(1);
        if (const Vec2 scale = view.Size().y / Screen::kReferenceHeight / above; scale != object.LocalScale())
            object.SetLocalScale(scale);
        object.SetSize(Screen::ReferenceSize());
        if (const Vec3 position(view.At(object.GetAnchoring().pivot), 0); position != object.Position())
            object.SetPosition(position);
    } else if (covered) {
        // It has been moved below another canvas, whose units are pixels already.
        object.SetLocalScale(Vec2(1));
        object.SetAnchoredPosition({});
        object.SetSize(Screen::ReferenceSize());
    } else if (fitsScreen) {
        object.SetSize(Screen::ReferenceSize());
    }
    placing = false;
}

void Canvas::Affect(DrawState& state) const
{
    using Space = DrawState::Space;
    if (state.space != Space::World) {
        // A nested canvas of order 0 stays in the group around it. Order 5 starts a group of its
        // own, at 10005 inside a screen canvas.
        if (sortingOrder != 0)
            state.BeginGroup(sortingOrder + (state.space == Space::ScreenCanvas ? kScreenOrder : 0), 0);
    } else if (!world) {
        state.BeginGroup(kScreenOrder + sortingOrder, 0);
        state.space = Space::ScreenCanvas;
    } else {
        state.place = state.OrderOf(sortingOrder, Position().z);
        state.grouped = true;
        state.space = Space::WorldCanvas;
        // A negative determinant means mirrored. This flips x about the canvas's origin: with the
        // origin at 3, 5 goes to 1.
        if (const Affine& toWorld = Object().ToWorld(); toWorld.x.x * toWorld.y.y < toWorld.x.y * toWorld.y.x)
            state.Distort({{-1, 0}, {0, 1}, {2 * toWorld.origin.x, 0}});
    }
}

void ClipMask::Affect(DrawState& state) const
{
    state.ClipTo(Object().WorldRect());
}

} // namespace qv
