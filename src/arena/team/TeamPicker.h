#pragma once

#include "arena/lobby/ArenaDialog.h"
#include "arena/protocol/ArenaRecords.h"

namespace qv {

class PickerTile;

/// Chooses the heroes or the soldiers of the edited team from the tiles below it. Closing it takes the selection over,
/// in the order in which it was made.
class TeamPicker : public ArenaDialog {
public:
    /// Selects or deselects a tile, if the rules allow that.
    void Toggle(PickerTile& tile);

    void CloseDialog() override;
    void OnStart() override;

    /// What is selected when the picker is first shown. After that it keeps its own selection.
    TeamFormation _team;

protected:
    using Members = std::vector<HeroFormation> TeamFormation::*;

    explicit TeamPicker(Members edited) : members(edited) {}

    virtual bool Admit(const PickerTile& tile) = 0;
    virtual bool MayDeselect() const { return true; }

    /// The selected members, in the order of their selection.
    std::vector<HeroFormation> Selection() const;

    std::vector<Ref<PickerTile>> selected;

private:
    Members members;
};

} // namespace qv
