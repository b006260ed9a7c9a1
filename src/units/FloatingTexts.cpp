/*
 * Animates two reusable labels that rise and switch themselves off after half a second. TextHP
 * starts as soon as it is reused, whereas UIHitText waits for Init. Their Destroy methods
 * deactivate the object and put back its position, or its parent and scale, for the next use.
 */
#include "units/FloatingTexts.h"

#include "core/CoroutineUtils.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

constexpr float kLife = 0.5f;
constexpr float kHealRise = 0.5f;
constexpr float kPopTime = 0.25f;
constexpr float kWordRise = 0.25f;

} // namespace

REGISTER_COMPONENT(TextHP);
REGISTER_COMPONENT(UIHitText);

void TextHP::Describe(Schema<TextHP>& schema)
{
    schema.Required("txtHP", &TextHP::txtHP);
}

void TextHP::SetTextHP(int hp)
{
    txtHP->SetText("+" + std::to_string(hp));
}

void TextHP::OnObjectReuse()
{
    cachePos = Position();
    const auto rise = [this](float y) { SetPosition({Position().x, y, 0}); };
    StartRoutine(CoroutineUtils::Lerp(kLife, cachePos.y, cachePos.y + kHealRise, rise, [this] { Destroy(); }));
}

void TextHP::Destroy()
{
    Object().SetActive(false);
    SetPosition(cachePos);
}

void UIHitText::Init()
{
    // From makes the given scale the start, so the word grows from nothing to its present size.
    Tweens::Scale(*this, Object(), {0, 0}, kPopTime).From().SetEase(Ease::Linear);
    Tweens::LocalMoveY(*this, Object(), Object().LocalPosition().y + kWordRise, kPopTime).SetEase(Ease::Linear);
    Invoke(kLife, [this] { Destroy(); });
}

void UIHitText::Destroy()
{
    // Comes first, as a tween still running could alter the scale after it is reset.
    CancelCallsAndTweens();
    Object().SetActive(false);
    Object().SetParent(root);
    Object().SetLocalScale({1, 1});
}

} // namespace qv
