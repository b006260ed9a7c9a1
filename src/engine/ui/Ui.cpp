/*
 * Finds the control under a screen point and turns the pointer's state into presses, drags,
 * releases, clicks and wheel turns. One shared record holds the press in progress: Begin fills it,
 * Move may hand it to an outer control as a drag, and End empties it and decides whether it was a
 * click. Hit tests walk the draw list from the front, then climb from the object found to the
 * nearest live control.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace qv {

void Control::Describe(Schema<Control>& schema)
{
    schema.Field("interactable", &Control::interactable);
}

namespace Ui {
namespace {

/// Reference pixels that a press must move to become a drag.
constexpr float kDragThreshold = 10;

/// The press in progress. Its points are on the screen, since the camera may move meanwhile.
struct Press {
    /// What was pressed, which may be a control that is not interactable.
    Ref<Control> control;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
};

Press press;

// The search starts at the object itself. A control that is not interactable still ends it, so a
// press on a disabled button does not fall through to the control around it.
Ref<Control> ControlAround(Ref<SceneObject> object)
{
    for (; object; object = object->Parent()) {
        if (const Ref<Control> control = object->GetComponent<Control>(); control && control->IsLive())
            return control;
    }
    return {};
}

/// Offers something to a control and then to those around it, and gives the one that accepts.
template <class F>
Ref<Control> OfferOutwards(Ref<Control> control, const F& accepts)
{
    while (control && !(control->interactable && accepts(*control)))
        control = ControlAround(control->Object().Parent());
    return control;
}

// Conditions are checked at each message, because an earlier one may have ended or disabled the
// control.
template <class F>
void Tell(const Ref<Control>& control, const F& message)
{
    if (control && control->IsLive() && control->interactable)
        Guarded(*control, [&] { message(*control); });
}

void Begin(Vec2 point)
{
    press = {ControlAt(point), point, point};
    Tell(press.control, [point](Control& control) { control.OnPress(Screen::ToWorld(point)); });
}

void Move(Vec2 point)
{
    const Vec2 world = Screen::ToWorld(point);
    // The threshold grows with the screen: at twice the reference height, 10 becomes 20 screen
    // pixels.
    if (!press.dragging &&
        Distance(point, press.start) > kDragThreshold * Screen::Height() / Screen::kReferenceHeight) {
        // Both points are converted with the present camera, so a camera that moved since the
        // press adds no travel.
        const Vec2 travel = world - Screen::ToWorld(press.start);
        if (const auto taker =
                OfferOutwards(press.control, [travel](Control& each) { return each.TakesDrag(travel); })) {
            // The control first pressed gets its release now, since End will only know the one
            // that took the drag.
            if (taker != press.control)
                press.control->OnRelease();
            press.control = taker;
            press.dragging = true;
        }
    }
    if (press.dragging) {
        // Until the drag begins, the last point stays at the start, so the first OnDrag covers the
        // whole way from there.
        const Vec2 moved = world - Screen::ToWorld(std::exchange(press.last, point));
        Tell(press.control, [&](Control& control) { control.OnDrag(world, moved); });
    }
}

void End(Vec2 point)
{
    // The record is emptied before any handler runs, so none of them finds the old press still in
    // progress.
    const Press ended = std::exchange(press, {});
    if (!ended.control)
        return;
    ended.control->OnRelease();
    if (!ended.dragging && ControlAt(point) == ended.control)
        Tell(ended.control, [](Control& control) { control.OnClick(); });
}

bool IsBelow(const SceneObject& object, const SceneObject& above)
{
    return &object == &above || (object.Parent() && IsBelow(*object.Parent(), above));
}

bool IsFlat(const Affine& map)
{
    // True for a zero determinant, as when an object is scaled to 0 along one axis. Such a map has
    // no inverse.
    return map.x.x * map.y.y == map.x.y * map.y.x;
}

} // namespace

void FollowWindow()
{
    if (!Screen::FollowWindow())
        return;
    Canvas::FollowCamera();
    World::Current().NotifyScreenResized();
}

void ProcessInput()
{
    Input::BeginStep();
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerDown())
        Begin(point);
    else if (Input::PointerUp())
        End(point);
    else if (Input::PointerHeld())
        Move(point);
    if (Input::Wheel() != 0)
        OfferOutwards(ControlAt(point), [](Control& control) { return control.OnWheel(Input::Wheel()); });
}

Ref<SceneObject> Raycast(Vec2 screenPoint, Ref<SceneObject> below)
{
    static DrawList list;
    list.Collect();
    const Vec2 point = Screen::ToWorld(screenPoint);
    // Later entries are drawn over earlier ones, so the first hit from the end is the frontmost.
    for (size_t i = list.size(); i-- > 0;) {
        const auto& [visual, state] = list[i];
        SceneObject& object = visual->Object();
        // The flatness test must come before Inverse.
        if (visual->CatchesPointer(state) && (!state.clip || state.clip->Contains(point)) &&
            !IsFlat(object.ToWorld()) && object.LocalRect().Contains(object.ToWorld().Inverse()(point)) &&
            (!below || IsBelow(object, *below)))
            return &object;
    }
    return {};
}

Ref<Control> ControlAt(Vec2 screenPoint)
{
    return ControlAround(Raycast(screenPoint));
}

bool IsVisible(const SceneObject& object)
{
    if (!object.IsActive() || IsFlat(object.ToWorld()))
        return false;
    DrawState state = DrawList::StateOf(object);
    state.distortion.reset();
    state.ClipTo(Camera::MainView());
    state.ClipTo(object.WorldRect());
    // Areas that do not meet leave a negative size, which is what marks the object as out of view;
    // a size of zero still passes.
    const Vec2 left = state.clip->Size();
    return state.tint.a > 0 && left.x >= 0 && left.y >= 0;
}

} // namespace Ui
} // namespace qv
