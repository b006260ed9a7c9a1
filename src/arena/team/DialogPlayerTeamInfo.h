#pragma once

#include "arena/lobby/ArenaDialog.h"
#include "arena/protocol/ArenaRecords.h"

namespace qv {

class PlayerPlate;
class TeamPicker;
class TeamTiles;
class Text;

/// The editor of the player's arena team, which is ArenaSession::editedTeam. Once it has been filled, it uploads that
/// team each time it is shown, and so after every visit to a picker.
class DialogPlayerTeamInfo final : public ArenaDialog {
public:
    static void Describe(Schema<DialogPlayerTeamInfo>& schema);

    /// Starts from the team in the player's record.
    void MakeContentDialog(const PlayerInfomation& playerInfo);

    void OnEnable() override;

private:
    void RefreshData(const TeamFormation& team);
    static void UploadTeamInfo(const TeamFormation& team);
    void OpenHeroSelection() { OpenPicker(*_heroSelectionDialog); }
    void OpenSoldierSelection() { OpenPicker(*_soldierSelectionDialog); }
    void OpenPicker(TeamPicker& picker);

    Ref<PlayerPlate> plate;
    Ref<TeamTiles> tiles;
    Ref<Text> powerTXT;
    Ref<TeamPicker> _heroSelectionDialog;
    Ref<TeamPicker> _soldierSelectionDialog;

    /// As the record had it; the pickers start from this.
    TeamFormation teamFormation;
};

} // namespace qv
