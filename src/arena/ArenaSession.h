#pragma once

#include "arena/protocol/ArenaRecords.h"

#include <optional>

namespace qv {

/// What the arena's dialogs hand to each other and to the battle. It outlasts scene changes, and a failed request
/// leaves it as it was.
struct ArenaSession {
    /// Back to how the program starts.
    static void Reset()
    {
        _playerInfoPVP.reset();
        _myTeamFormation = _enemyTeamFormation = {};
        _enemyInfoPVP = {};
        _enemyInfo = {};
        _pvpHistory = {};
        editedTeam.reset();
    }

    /// The player's own record as the lobby last loaded it; none until one has arrived.
    static inline std::optional<PlayerInfomation> _playerInfoPVP;
    /// The player's team, as last loaded or uploaded.
    static inline TeamFormation _myTeamFormation;
    /// The opponent who was looked at last, with their team and their units' levels.
    static inline PlayerInfomation _enemyInfoPVP;
    static inline TeamFormation _enemyTeamFormation;
    static inline UserSavePVPData _enemyInfo;
    static inline PlayerHistory _pvpHistory;
    /// The team in the editor; none until the editor has been filled.
    static inline std::optional<TeamFormation> editedTeam;
};

} // namespace qv
