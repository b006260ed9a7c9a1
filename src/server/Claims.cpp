/*
 * Holds claimed levels, teams and powers to a range, using one team power calculation both on the
 * units at hand and on a full set of units raised to the top level.
 */
#include "server/Claims.h"

#include "arena/team/ArenaUnits.h"
#include "arena/team/TeamPower.h"
#include "state/FirstStart.h"

namespace qv::server::Claims {
namespace {

template <class Prefs, class Level>
bool Within(const std::vector<Prefs>& records, Level Prefs::*level, int lowest)
{
    return std::ranges::all_of(
        records, [&](const Prefs& record) { return record.*level >= lowest && record.*level <= kMaxLevel; });
}

/// Every unit and rune at the top level.
UserSavePVPData AtTheTop()
{
    UserSavePVPData units{FirstStart::Heroes(), FirstStart::Soldiers(), {}, {}, FirstStart::Runes()};
    for (HeroPrefs& hero : units.HeroPrefs)
        hero.m_level = kMaxLevel;
    for (SoldierPrefs& soldier : units.SoldierPrefs)
        soldier.m_level = kMaxLevel;
    for (SeedPrefs& rune : units.SeedPrefs)
        rune.level = kMaxLevel;
    return units;
}

} // namespace

bool AreReachable(const UserSavePVPData& units)
{
    // Heroes and soldiers need at least level 1, while a rune may stand at 0. An empty list
    // passes.
    return Within(units.HeroPrefs, &HeroPrefs::m_level, 1) && Within(units.SoldierPrefs, &SoldierPrefs::m_level, 1) &&
           Within(units.SeedPrefs, &SeedPrefs::level, 0);
}

int GrownPower(const TeamFormation& team)
{
    // Built on the first call and reused for each later team.
    static const UserSavePVPData top = AtTheTop();
    return StrongestTeamPower(team, top);
}

int HeldPower(const TeamFormation& team, const UserSavePVPData& units, int power)
{
    // A claim of 500 where the units make 420 gives 420, and a claim of -5 gives 0.
    return std::clamp(power, 0, StrongestTeamPower(OwnedMembers(team, units), units));
}

bool IsPossibleTeam(const TeamFormation& team, int power, int most)
{
    return IsEditorTeam(team) && power >= 0 && power <= most;
}

} // namespace qv::server::Claims
