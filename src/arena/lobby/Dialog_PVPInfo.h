#pragma once

#include "arena/lobby/ArenaDialog.h"

namespace qv {

class PlayerPlate;
class TeamTiles;
class Text;
struct PlayerInfomation;

/// An opponent's team, and the button that starts the battle against it.
class Dialog_PVPInfo final : public ArenaDialog {
public:
    static void Describe(Schema<Dialog_PVPInfo>& schema);

    /// Also makes this player the arena's current opponent.
    void MakeContentDialog(const PlayerInfomation& opponent);

private:
    void SetPower();
    void StartBattlePVP();

    Ref<PlayerPlate> plate;
    Ref<TeamTiles> tiles;
    Ref<Text> _powerOpponent;
};

} // namespace qv
