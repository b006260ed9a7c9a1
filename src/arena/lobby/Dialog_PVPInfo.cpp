/*
 * Presents the chosen opponent and launches the battle. MakeContentDialog puts the opponent's
 * record, team and units into ArenaSession first, and the tiles and the power are then drawn from
 * there.
 */
#include "arena/lobby/Dialog_PVPInfo.h"

#include "arena/ArenaSession.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/team/TeamPower.h"
#include "arena/team/UnitTiles.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {

void Dialog_PVPInfo::Describe(Schema<Dialog_PVPInfo>& schema)
{
    schema.Base<ArenaDialog>()
        .Required("plate", &Dialog_PVPInfo::plate)
        .Required("tiles", &Dialog_PVPInfo::tiles)
        .Required("_powerOpponent", &Dialog_PVPInfo::_powerOpponent)
        .Operation("StartBattlePVP", &Dialog_PVPInfo::StartBattlePVP);
}

void Dialog_PVPInfo::MakeContentDialog(const PlayerInfomation& opponent)
{
    // SetPower takes no argument and reads this record back, so it has to be stored before that
    // call.
    ArenaSession::_enemyInfoPVP = opponent;
    ArenaSession::_enemyTeamFormation = opponent.Team();
    ArenaSession::_enemyInfo = opponent.Units();
    plate->Show(opponent);
    tiles->Show(ArenaSession::_enemyTeamFormation, ArenaSession::_enemyInfo);
    SetPower();
}

void Dialog_PVPInfo::SetPower()
{
    _powerOpponent->SetNumber(OpponentPower(ArenaSession::_enemyInfoPVP));
}

void Dialog_PVPInfo::StartBattlePVP()
{
    PlayClick();
    if (!ArenaSession::_playerInfoPVP)
        return;
    // Without a DataManager the battle still starts; only this call is skipped.
    if (DataManager::Instance)
        DataManager::Instance->MakeBattleUser(ArenaSession::_playerInfoPVP->idUser);
    // Set before the scene is loaded, because components such as ArenaLivery read it when they
    // start.
    GameStatic::isPVPMode = true;
    GameStatic::refreshPVP = 1;
    World::Current().LoadScene("PVPMode");
}

REGISTER_COMPONENT(Dialog_PVPInfo);

} // namespace qv
