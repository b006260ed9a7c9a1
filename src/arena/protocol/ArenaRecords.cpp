/*
 * Turns the server's text fields into numbers, teams and units, with a default where parsing
 * fails.
 */
#include "arena/protocol/ArenaRecords.h"

#include "engine/base/Parse.h"
#include "engine/io/Record.h"
#include "state/GameStatic.h"

namespace qv {

UserSavePVPData UserSavePVPData::Capture()
{
    // Filled by position, so this order must match the members' declaration.
    return {GameStatic::HeroPrefs, GameStatic::SoldierPrefs, GameStatic::SkillPrefs, GameStatic::ItemBagPrefs,
            GameStatic::SeedPrefs};
}

int PlayerInfomation::Rank() const
{
    return ParseInt(rank).value_or(0);
}

int PlayerInfomation::Power() const
{
    return ParseInt(power).value_or(0);
}

int PlayerInfomation::Energy() const
{
    return ParseInt(energy).value_or(0);
}

int PlayerInfomation::RankReward() const
{
    return ParseInt(rankReward).value_or(0);
}

bool PlayerInfomation::IsRewardWaiting() const
{
    // Only a parsed 1 counts; an empty text gives no value, which compares unequal.
    return ParseInt(isReward) == 1;
}

TeamFormation PlayerInfomation::Team() const
{
    // Parsed anew on each call, so keep the result when using it repeatedly.
    return Record::Parse<TeamFormation>(teamFormation).value_or(TeamFormation());
}

UserSavePVPData PlayerInfomation::Units() const
{
    return Record::Parse<UserSavePVPData>(infoPlayer).value_or(UserSavePVPData());
}

} // namespace qv
