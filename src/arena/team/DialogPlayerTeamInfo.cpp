/*
 * Carries the player's team from the record to the tiles, the pickers and the upload.
 * MakeContentDialog fills both teamFormation and the session's edited team; a picker starts from
 * the first and writes its choice into the second when it closes. The next OnEnable uploads the
 * edited team and redraws it.
 */
#include "arena/team/DialogPlayerTeamInfo.h"

#include "arena/ArenaSession.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/team/TeamPicker.h"
#include "arena/team/TeamPower.h"
#include "arena/team/UnitTiles.h"
#include "engine/Engine.h"
#include "engine/io/Record.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {

void DialogPlayerTeamInfo::Describe(Schema<DialogPlayerTeamInfo>& schema)
{
    schema.Base<ArenaDialog>()
        .Required("plate", &DialogPlayerTeamInfo::plate)
        .Required("tiles", &DialogPlayerTeamInfo::tiles)
        .Required("powerTXT", &DialogPlayerTeamInfo::powerTXT)
        .Required("_heroSelectionDialog", &DialogPlayerTeamInfo::_heroSelectionDialog)
        .Required("_soldierSelectionDialog", &DialogPlayerTeamInfo::_soldierSelectionDialog)
        .Operation("OpenHeroSelection", &DialogPlayerTeamInfo::OpenHeroSelection)
        .Operation("OpenSoldierSelection", &DialogPlayerTeamInfo::OpenSoldierSelection);
}

void DialogPlayerTeamInfo::MakeContentDialog(const PlayerInfomation& playerInfo)
{
    // The stored team may name units that the player does not own, such as the starter soldier before it is bought;
    // the editor holds only those that are owned, as the server fields only those.
    teamFormation = OwnedMembers(playerInfo.Team(), UserSavePVPData::Capture());
    ArenaSession::editedTeam = teamFormation;
    plate->Show(playerInfo);
    RefreshData(teamFormation);
}

// The edited team is empty until MakeContentDialog has run, so showing the dialog before that
// uploads nothing.
void DialogPlayerTeamInfo::OnEnable()
{
    if (!ArenaSession::editedTeam)
        return;
    UploadTeamInfo(*ArenaSession::editedTeam);
    RefreshData(*ArenaSession::editedTeam);
}

void DialogPlayerTeamInfo::RefreshData(const TeamFormation& team)
{
    tiles->Show(team, UserSavePVPData::Capture());
    powerTXT->SetNumber(OwnTeamPower(team));
}

// The session's copy is updated even when there is no DataManager to send the team. The power goes
// with it, worked out from the same team.
void DialogPlayerTeamInfo::UploadTeamInfo(const TeamFormation& team)
{
    ArenaSession::_myTeamFormation = team;
    if (const Ref<DataManager> manager = DataManager::Instance)
        manager->SetFormationTeam(Record::ToText(team), OwnTeamPower(team), GameStatic::_myFile, Engine::Version());
}

void DialogPlayerTeamInfo::OpenPicker(TeamPicker& picker)
{
    PlayClick();
    // Must be set before the picker's OnStart, the one place that reads it. Overwriting it on
    // later visits doesn't disturb what the picker has selected since.
    picker._team = teamFormation;
    SwitchTo(picker.Object());
}

REGISTER_COMPONENT(DialogPlayerTeamInfo);

} // namespace qv
