/*
 * Opens an about panel after a run of quick taps on a hidden button, and closes it with a tap on
 * the panel itself. The panel is placed under the enabled canvas with the highest sorting order,
 * so that it is drawn over the others.
 */
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/IronManager.h"

namespace qv {
namespace {

Ref<Canvas> TopmostCanvas()
{
    Ref<Canvas> top;
    for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) {
        // Among equal sorting orders the first one found stays.
        if (canvas->IsEnabled() && (!top || canvas->sortingOrder > top->sortingOrder))
            top = canvas;
    }
    return top;
}

/// An invisible button that opens the about panel on the ninth tap of a quick run.
class TouchCo final : public Component {
public:
    static void Describe(Schema<TouchCo>& schema) { schema.Required("_aboutPrefab", &TouchCo::_aboutPrefab); }

    void OnCreate() override
    {
        _laseTime = Time::Now();
        GetComponent<Button>()->clicked.Add(*this, [this] { OnTap(); });
    }

private:
    static constexpr double kLongestGap = 0.5;
    static constexpr int kQuickTaps = 8;

    void OnTap()
    {
        // After a pause the first tap counts 0, so the ninth counts 8 and opens the panel.
        mNum = Time::Now() - _laseTime > kLongestGap ? 0 : mNum + 1;
        _laseTime = Time::Now();
        // Tested for equality, so a tenth quick tap counts 9 and opens no second panel.
        if (mNum == kQuickTaps)
            Instantiate(_aboutPrefab, &TopmostCanvas()->Object());
    }

    TemplateRef _aboutPrefab;
    int mNum = 0;
    double _laseTime = 0;
};

class AboutCo final : public Component {
public:
    static void Describe(Schema<AboutCo>& schema) { schema.Required("_verText", &AboutCo::_verText); }

    void OnCreate() override { _verText->SetText(IronManager::sdkVer); }

    void OnStart() override
    {
        // The run of taps that opened it must not close it.
        Invoke(1, [this] { GetComponent<Button>()->clicked.Add(*this, [this] { Object().Destroy(); }); });
    }

private:
    Ref<Text> _verText;
};

} // namespace

REGISTER_COMPONENT(TouchCo);
REGISTER_COMPONENT(AboutCo);

} // namespace qv
