/*
 * Holds what the collection's dialogs share: the wallet display, the offering of tutorial steps,
 * coloured and formatted texts, and a pair of tabs. Wallet is a component that redraws itself on
 * an event, while the rest are plain helpers that the dialogs call. The texts are built in layers,
 * with HeldOfNeeded joining pieces that Coloured has wrapped in colour tags.
 */
#include "collection/DialogParts.h"

#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "core/ObjectUtils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/map/SceneWidget.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr float kNextStepDelay = 0.2f;

/// Shows the player's diamonds and stars.
class Wallet final : public Component {
public:
    static void Describe(Schema<Wallet>& schema)
    {
        schema.Required("diamonds", &Wallet::diamonds).Required("stars", &Wallet::stars);
    }

    void OnEnable() override
    {
        // One event redraws both numbers. Show is also called directly, because the amounts may
        // have changed while the component was disabled and not listening.
        EventManager::RegisterListener<&Wallet::Show>(EventID::Currency::diamond, *this);
        Show();
    }

    void OnDisable() override { EventManager::RemoveListeners(*this); }

private:
    void Show()
    {
        diamonds->SetNumber(GameStatic::Diamond());
        stars->SetNumber(GameStatic::Star());
    }

    Ref<Text> diamonds;
    Ref<Text> stars;
};

} // namespace

REGISTER_COMPONENT(Wallet);

void OfferStep(int step, const SceneObject& control, Vec2 highlight, Action action)
{
    SceneWidget::Instance()->tutorials.GetTutorial(step).Show(std::move(action), control.Position(), highlight);
}

Routine OfferStepShortly(int step, Ref<SceneObject> control, Vec2 highlight, Action action)
{
    // The closure keeps its own copies of the control and the action, as the caller's frame is
    // gone by the time the wait ends.
    return CoroutineUtils::WaitSeconds(kNextStepDelay, [step, control, highlight, action = std::move(action)] {
        OfferStep(step, *control, highlight, action);
    });
}

void ShowOnly(SceneObject& holder, TemplateRef picture)
{
    // The old children go first; in the other order the new copy would be cleared with them.
    DestroyChildren(holder);
    Instantiate(picture, &holder);
}

std::string Coloured(std::string_view colour, std::string_view text)
{
    return fmt::format("<color={}>{}</color>", colour, text);
}

std::string Coloured(std::string_view colour, int number)
{
    return Coloured(colour, std::to_string(number));
}

std::string HeldOfNeeded(int held, int needed, std::string_view colour, std::string_view separator)
{
    // The separator goes with the held number when that is too little: 3 of 5 gives a red "3/" and
    // a "5" in `colour`. With 5 of 5, both parts are in `colour`.
    if (held < needed)
        return Coloured("red", fmt::format("{}{}", held, separator)) + Coloured(colour, needed);
    return Coloured(colour, held) + Coloured(colour, fmt::format("{}{}", separator, needed));
}

std::string GameText(std::string_view key, int first, int second)
{
    // The format comes from the text table at run time, so it can't be checked when compiling. A
    // text without placeholders simply ignores the values.
    return fmt::format(fmt::runtime(Localization::Get(key)), first, second);
}

std::string SystemText(std::string_view key, int first, int second)
{
    return fmt::format(fmt::runtime(Localization::Get(key, Localization::SystemLanguage())), first, second);
}

void Tabs::Describe(Schema<Tabs>& schema)
{
    schema.Required("pages", &Tabs::pages)
        .Required("buttons", &Tabs::buttons)
        .Required("selected", &Tabs::selected)
        .Required("unselected", &Tabs::unselected);
}

void Tabs::Show(int shown) const
{
    for (int tab = 0; tab < std::ssize(pages); ++tab) {
        buttons[tab]->sprite = tab == shown ? selected : unselected;
        pages[tab]->SetActive(tab == shown);
    }
}

} // namespace qv
