#include "frontend/tutorial/UITutorial.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/tutorial/Tutorials.h"

namespace qv {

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
    mask->SetAnchoredPosition(canvas->ToLocal(position));
    mask->SetSize(size);
    hint->SetKey("tutorial" + std::to_string(tutorial.Index()));
    PlaceBubble();
}

void UITutorial::OnClick()
{
    if (_action)
        _action();
    _tutorial->Hide();
}

/// Above or below the mask, whichever is towards the middle of the screen.
void UITutorial::PlaceBubble()
{
    const Vec2 target = mask->AnchoredPosition();
    const float gap = (mask->Size().y + bubble->Size().y) / 2 + bubbleMargin;
    const float reach = (Object().Size().x - bubble->Size().x) / 2 - bubbleMargin;
    const bool atTop = std::ranges::count(bubbleAtTop, _tutorial->Index()) > 0;
    const float top = (Object().Size().y - bubble->Size().y) / 2;
    const float beside = target.y + (target.y > 0 ? -gap : gap);
    bubble->SetAnchoredPosition({Clamp(target.x, -reach, reach), atTop ? top - bubbleMargin / 2 : beside});
}

REGISTER_COMPONENT(UITutorial);

} // namespace qv
