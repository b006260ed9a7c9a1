/*
 * Boils the battle's current objectives down to one set of flags and a gold goal. Read starts from
 * an empty Agenda and skips what is completed or out of time; the rest add their flags together,
 * but a later gold objective replaces an earlier one.
 */
#include "dev/Agenda.h"

#include "battle/GameManager.h"
#include "missions/BaseMissionType.h"
#include "missions/MissionKind.h"

namespace qv {

Agenda Agenda::Read(float elapsed)
{
    Agenda agenda;
    for (const BaseMissionType* objective : GameManager::Instance->CurrentObjectives()) {
        // Without a positive duration an objective cannot be missed, and one at exactly its limit
        // is still open.
        const bool missed = objective->duration > 0 && elapsed > objective->duration;
        if (objective->HasComplete() || missed)
            continue;
        switch (objective->type) {
        case MissionKind::kKillsByHero:
            agenda.heroKills = agenda.tooEarlyToWin = true;
            break;
        case MissionKind::kKillsBySoldiers:
            agenda.soldierKills = agenda.tooEarlyToWin = true;
            break;
        case MissionKind::kKillsByTowers:
            agenda.towerKills = agenda.tooEarlyToWin = true;
            break;
        case MissionKind::kGoldInTime:
            agenda.gold = objective->target;
            // With a duration of 60 and 45 seconds gone, 15 are left.
            agenda.secondsForGold = objective->duration - elapsed;
            agenda.tooEarlyToWin = true;
            break;
        case MissionKind::kTowersInTime:
            agenda.towers = true;
            // Towers within a time are a matter of hurry too.
            [[fallthrough]];
        case MissionKind::kKillsInTime:
            agenda.hurry = agenda.tooEarlyToWin = true;
            break;
        case MissionKind::kNoSoldierCall:
        case MissionKind::kNoHeroSkills:
        case MissionKind::kNoCastleSkills:
            agenda.tooEarlyToWin = true;
            break;
        default:
            break;
        }
    }
    return agenda;
}

} // namespace qv
