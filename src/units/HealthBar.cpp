/*
 * Sets the fill of a unit's health bar and hides the bar again shownFor seconds after it appeared.
 */
#include "units/HealthBar.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv {

REGISTER_COMPONENT(HealthBar);

void HealthBar::Describe(Schema<HealthBar>& schema)
{
    schema.Required("canvasHealth", &HealthBar::canvasHealth)
        .Required("imgFill", &HealthBar::imgFill)
        .Field("boxObstacle", &HealthBar::boxObstacle)
        .Field("shownFor", &HealthBar::shownFor);
}

void HealthBar::SetHealthBar(float current, float total)
{
    // Clamping keeps overkill and overhealing within the picture: -5 of 50 shows as 0.
    imgFill->fillAmount = Clamp(current / total, 0, 1);
    if (canvasHealth->IsActiveSelf())
        return;
    Active();
    // DeActive can also be called directly, which leaves its timer pending; that old timer would
    // cut the new showing short.
    hiding.Kill();
    hiding = Invoke(shownFor, [this] { DeActive(); });
}

void HealthBar::Active()
{
    canvasHealth->SetActive(true);
    if (boxObstacle)
        boxObstacle->SetActive(true);
}

void HealthBar::DeActive()
{
    canvasHealth->SetActive(false);
    if (boxObstacle)
        boxObstacle->SetActive(false);
}

} // namespace qv
