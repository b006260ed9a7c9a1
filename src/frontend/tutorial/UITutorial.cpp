#include "frontend/tutorial/UITutorial.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frontend/tutorial/Tutorials.h"

namespace qv {
namespace {

/// What every window calls its title.
constexpr std::string_view kTitleName = "Ribbon";

} // namespace

void UITutorial::Describe(Schema<UITutorial>& schema)
{
    schema.Required("canvas", &UITutorial::canvas)
        .Required("mask", &UITutorial::mask)
        .Required("bubble", &UITutorial::bubble)
        .Required("hint", &UITutorial::hint)
        .Field("bubbleMargin", &UITutorial::bubbleMargin)
        .Field("bubbleAtTop", &UITutorial::bubbleAtTop)
        .Operation("OnClick", &UITutorial::OnClick);
}

void UITutorial::SetPosition(BaseTutorial& tutorial, Action action, Vec3 position, Vec2 size)
{
    _tutorial = &tutorial;
    _action = std::move(action);
    // A control at the screen's edge is lit up to that edge only.
    const Rect screen = Rect::Around({}, Object().Size());
    const Rect lit = Rect::Around(canvas->ToLocal(position), size);
    const Rect shown{glm::max(lit.min, screen.min), glm::min(lit.max, screen.max)};
    mask->SetAnchoredPosition(shown.Center());
    mask->SetSize(glm::max(shown.Size(), 0.0f));
    hint->SetKey("tutorial" + std::to_string(tutorial.Index()));
    PlaceBubble();
}

void UITutorial::OnClick()
{
    if (_action)
        _action();
    _tutorial->Hide();
}

std::vector<Rect> UITutorial::Titles() const
{
    std::vector<Rect> titles;
    World::Current().VisitActive([this, &titles](SceneObject& object) {
        if (object.name == kTitleName && Ui::IsVisible(object)) {
            const Rect place = object.WorldRect();
            titles.push_back({canvas->ToLocal(place.min), canvas->ToLocal(place.max)});
        }
    });
    return titles;
}

/// Above or below the mask, whichever is towards the middle of the screen, or as high as it can be for the steps that
/// ask for it; but never over the mask, a window's title or the screen's edge, where another of these places is free.
void UITutorial::PlaceBubble()
{
    const Vec2 target = mask->AnchoredPosition();
    const Vec2 size = bubble->Size();
    const float gap = (mask->Size().y + size.y) / 2 + bubbleMargin;
    const float reach = (Object().Size().x - size.x) / 2 - bubbleMargin;
    const float top = (Object().Size().y - size.y) / 2 - bubbleMargin / 2;
    const float x = Clamp(target.x, -reach, reach);
    const float towardsMiddle = target.y + (target.y > 0 ? -gap : gap);
    const float awayFromMiddle = target.y + (target.y > 0 ? gap : -gap);
    const std::vector<Rect> titles = Titles();
    std::vector<float> heights{towardsMiddle, awayFromMiddle, top, -top};
    if (std::ranges::count(bubbleAtTop, _tutorial->Index()) > 0) {
        // As high as it can be: at the top, or else just below the titles.
        float belowTitles = top;
        for (const Rect& title : titles)
            belowTitles = std::min(belowTitles, title.min.y - (size.y + bubbleMargin) / 2);
        heights.insert(heights.begin(), {top, belowTitles});
    }

    const Rect lit = Rect::Around(target, mask->Size());
    const auto isFree = [&](float y) {
        const Rect place = Rect::Around({x, y}, size);
        return std::abs(y) <= top && !place.Overlaps(lit) &&
               std::ranges::none_of(titles, [&place](const Rect& title) { return place.Overlaps(title); });
    };
    const auto free = std::ranges::find_if(heights, isFree);
    bubble->SetAnchoredPosition({x, free != heights.end() ? *free : heights.front()});
}

REGISTER_COMPONENT(UITutorial);

} // namespace qv
