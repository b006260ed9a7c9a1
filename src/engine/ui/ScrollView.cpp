/*
 * Scrolls by moving the content object, whose place is the only record of the offset. Drags, the
 * glide, SetProgress and Reveal all end in SetOffset, which keeps the offset between 0 and Range.
 * A drag also builds up a velocity, which the late update spends once the drag is over, before it
 * places the thumb.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

/// The share of its speed that the content loses each second is 1 - e^-kFriction.
constexpr float kFriction = 5;
/// Pixels a second.
constexpr float kLeastSpeed = 8;
constexpr float kPixelsPerNotch = 90;
/// How much the latest step counts in the speed of a drag.
constexpr float kResponsiveness = 0.4f;
constexpr float kShortestThumb = 30;

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema)
{
    schema.Base<Control>()
        .Required("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Field("horizontal", &ScrollView::horizontal);
}

void ScrollView::Affect(DrawState& state) const
{
    state.ClipTo(Object().WorldRect());
}

Rect ScrollView::RectOf(const SceneObject& object) const
{
    // Through the local places, since the view itself may be scaled to nothing.
    Affine toView;
    // Each parent's transform is applied after those below it, which leads from the object's units
    // to the view's.
    for (const SceneObject* step = &object; step && step != &Object(); step = step->Parent().Get())
        toView = Affine::Of(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toView;
    return toView(object.LocalRect());
}

float ScrollView::Offset() const
{
    constexpr Vec2 kTopLeft{0, 1};
    // 0 when the upper left corners meet; content whose top is 100 above the view's top is
    // scrolled by 100.
    return Along(RectOf(*content).At(kTopLeft) - Object().LocalRect().At(kTopLeft));
}

float ScrollView::Range() const
{
    return std::max(0.0f, (RectOf(*content).Size() - Object().Size())[horizontal ? 0 : 1]);
}

void ScrollView::SetOffset(float offset)
{
    constexpr float kNegligible = 0.01f;
    const float allowed = Clamp(offset, 0, Range());
    // Running into an end stops the glide; rounding errors alone do not.
    if (std::abs(allowed - offset) > kNegligible)
        velocity = 0;
    if (const float shift = allowed - Offset(); std::abs(shift) > kNegligible)
        content->SetLocalPosition(content->LocalPosition() + (horizontal ? Vec3(-shift, 0, 0) : Vec3(0, shift, 0)));
}

void ScrollView::ArrangeContent()
{
    // A glide left over would carry the content away from the place about to be set.
    velocity = 0;
    if (const Ref<Layout> layout = content->GetComponent<Layout>())
        layout->Arrange();
}

float ScrollView::Progress() const
{
    const float range = Range();
    return range > 0 ? Clamp(Offset() / range, 0, 1) : 0;
}

void ScrollView::SetProgress(float progress)
{
    // Has to come first, since arranging can change the size of the content and with it the range.
    ArrangeContent();
    SetOffset(progress * Range());
}

void ScrollView::Reveal(const SceneObject& object)
{
    ArrangeContent();
    const Rect view = Object().LocalRect();
    const Rect wanted = RectOf(object);
    // In a view 100 high, an object from 120 to 150 below the top has -120 here and 50 past the
    // end, so the offset grows by 50.
    const float beforeStart = Along(wanted.At({0, 1}) - view.At({0, 1}));
    const float pastEnd = -Along(wanted.At({1, 0}) - view.At({1, 0}));
    SetOffset(Offset() + (beforeStart > 0 ? -beforeStart : std::max(0.0f, pastEnd)));
}

bool ScrollView::TakesDrag(Vec2 travel) const
{
    // True within 60 degrees of the scrolling direction: for a travel of (3, 4) in a vertical
    // view, 8 > 5.
    return Range() > 0 && std::abs(Along(travel)) * 2 > glm::length(travel);
}

void ScrollView::OnDrag(Vec2 point, Vec2 moved)
{
    const Affine toLocal = Object().ToWorld().Inverse();
    // The difference of two converted points is free of the view's position but keeps its scale
    // and rotation.
    const float shift = Along(toLocal(point) - toLocal(point - moved));
    dragging = true;
    velocity = Lerp(velocity, shift / Time::kStep, kResponsiveness);
    SetOffset(Offset() + shift);
}

bool ScrollView::OnWheel(float notches)
{
    // A speed of 450 that decays with a friction of 5 covers 450 / 5 = 90 pixels, less the last
    // 1.6 or so that kLeastSpeed cuts off.
    velocity -= notches * kPixelsPerNotch * kFriction;
    return Range() > 0;
}

void ScrollView::OnDisable()
{
    // Otherwise a view disabled in mid-drag would not glide again until the next release.
    dragging = false;
    velocity = 0;
}

void ScrollView::OnLateUpdate()
{
    if (!dragging) {
        SetOffset(Offset() + velocity * Time::kStep);
        velocity = std::abs(velocity) < kLeastSpeed ? 0 : velocity * (1 - kFriction * Time::kStep);
    }
    if (thumb)
        PlaceThumb();
}

void ScrollView::PlaceThumb()
{
    const int axis = horizontal ? 0 : 1;
    const float range = Range();
    thumb->opacity = range > 0 ? 1 : 0;
    if (range <= 0)
        return;
    const Rect view = Object().LocalRect();
    const float room = view.Size()[axis];
    Vec2 size = thumb->Size();
    // The view's share of the content: 200 of 800 gives a thumb of 50. For 200 of 2000 it would be
    // 20, so the minimum of 30 holds.
    size[axis] = std::max(kShortestThumb, room * room / (room + range));
    thumb->SetSize(size);
    Vec3 place = thumb->LocalPosition();
    // This is the middle of the thumb in the view's units, so the thumb needs its origin there. As
    // y points up, a vertical thumb starts at the high end.
    place[axis] = view.min[axis] + size[axis] / 2 + (room - size[axis]) * (horizontal ? Progress() : 1 - Progress());
    thumb->SetLocalPosition(place);
}

} // namespace qv
