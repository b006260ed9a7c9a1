#include "units/HealthBar.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv {
namespace {

constexpr float kShownFor = 0.5f;

} // namespace

REGISTER_COMPONENT(HealthBar);

void HealthBar::Describe(Schema<HealthBar>& schema)
{
    schema.Required("canvasHealth", &HealthBar::canvasHealth).Required("imgFill", &HealthBar::imgFill);
}

void HealthBar::SetHealthBar(float current, float total)
{
    imgFill->fillAmount = Clamp(current / total, 0, 1);
    if (canvasHealth->IsActiveSelf())
        return;
    Active();
    hiding.Kill();
    hiding = Invoke(kShownFor, [this] { DeActive(); });
}

void HealthBar::Active()
{
    canvasHealth->SetActive(true);
}

void HealthBar::DeActive()
{
    canvasHealth->SetActive(false);
}

} // namespace qv
