/*
 * Fills the arena session with two lineups, splitting each into heroes and soldiers by id.
 */
#include "dev/ArenaSetup.h"

#include "arena/ArenaSession.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

TeamFormation FormationOf(const Lineup& lineup)
{
    TeamFormation team;
    for (const int id : lineup.ids)
        (id >= kFirstHeroId ? team.heroFormation : team.soldierFormation).push_back({id});
    return team;
}

void SetAllLevels(int level)
{
    for (HeroPrefs& hero : GameStatic::HeroPrefs)
        hero.m_level = level;
    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs)
        soldier.m_level = level;
}

} // namespace

void ChooseTeams(const Lineup& own, const Lineup& opponent)
{
    // The order matters: the capture is made while the prefs hold the opponent's level, and the
    // player's own is written last so that it stays. With 5 against 3, it is made at 5 and the
    // prefs end at 3.
    SetAllLevels(opponent.level);
    ArenaSession::_enemyInfo = UserSavePVPData::Capture();
    ArenaSession::_enemyTeamFormation = FormationOf(opponent);
    ArenaSession::_enemyInfoPVP = {.name = "Sparring Partner", .country = "fr"};
    SetAllLevels(own.level);
    ArenaSession::_myTeamFormation = FormationOf(own);
    ArenaSession::_playerInfoPVP = PlayerInfomation{.name = "Challenger", .country = "vn"};
}

} // namespace qv
