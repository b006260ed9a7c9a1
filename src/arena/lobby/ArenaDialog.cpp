/*
 * Switches between the arena's screens by activating one object and deactivating another.
 */
#include "arena/lobby/ArenaDialog.h"

#include "engine/scene/Schema.h"
#include "frontend/Clicks.h"

namespace qv {

void ArenaDialog::Describe(Schema<ArenaDialog>& schema)
{
    schema.Field("back", &ArenaDialog::back)
        .Field("clicks", &ArenaDialog::clicks)
        .Operation("CloseDialog", &ArenaDialog::CloseDialog);
}

void ArenaDialog::CloseDialog()
{
    if (clicks)
        PlayClick();
    Object().SetActive(false);
    // Without a `back`, closing only hides this dialog.
    if (back)
        back->SetActive(true);
}

// Leaves `back` of the next dialog as it is, and plays no click.
void ArenaDialog::SwitchTo(SceneObject& next) const
{
    next.SetActive(true);
    Object().SetActive(false);
}

} // namespace qv
