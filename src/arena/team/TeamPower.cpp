/*
 * Reduces a team to a single number. TeamPower does the sum: it finds each member's record,
 * computes the stats at a clamped level and adds the power of a rune from the given source. The
 * other public power functions differ only in that source: the best rune, the selected one, or a
 * random draw. Records may come from other players, so levels, rune types and the total are all
 * brought into range.
 */
#include "arena/team/TeamPower.h"

#include "arena/team/ArenaUnits.h"
#include "engine/base/Random.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Worth of one point of armour or attack, measured in hit points.
constexpr int kArmorWeight = 22;
constexpr int kAttackWeight = 8;
/// Wide, because a team from outside may have any number of members.
struct Stats {
    int64_t hp = 0;
    int64_t armor = 0;
    int64_t attack = 0;

    // For example, 500 hit points, 10 armour and 30 attack give 500 + 220 + 240 = 960.
    int64_t Power() const { return hp + kArmorWeight * armor + kAttackWeight * attack; }
};

/// What each level of a rune adds, by its type.
constexpr std::array kRuneBonus{Stats{.attack = 2}, Stats{.armor = 1}, Stats{.hp = 24}};

Stats StatsOf(const HeroPrefs& hero)
{
    const auto base = Asset<HeroItemBase>::Load(fmt::format("data/heroes/{}#stats", hero.m_id));
    const int level = LevelAsFought(hero.m_level);
    return {Formula::CalcHpHero(base->baseHp, base->baseHpRatio, level), Formula::CalcArmorHero(base->baseArmor, level),
            Formula::CalcAtkHero(base->baseAtk, base->baseAtkRatio, level)};
}

Stats StatsOf(const SoldierPrefs& soldier)
{
    const auto base = Asset<SoldierItemBase>::Load(fmt::format("data/soldiers#{}", soldier.m_id));
    const int level = LevelAsFought(soldier.m_level);
    return {Formula::CalcHpSoldier(base->baseHp, level), Formula::CalcArmorSoldier(base->baseArmor, level),
            Formula::CalcAtkSoldier(base->baseAtk, level)};
}

// Null or an unknown type adds 0, and the type is tested before it indexes the table. A type 0
// rune adds 2 × 8 = 16 per level, and a negative level counts as 0.
int64_t PowerOf(const SeedPrefs* rune)
{
    const bool known = rune && rune->type >= 0 && rune->type < std::ssize(kRuneBonus);
    return known ? kRuneBonus[rune->type].Power() * std::clamp(rune->level, 0, kMaxLevel) : 0;
}

} // namespace

// Drops members with no record as well as those whose record is still locked.
TeamFormation OwnedMembers(const TeamFormation& team, const UserSavePVPData& units)
{
    const auto owned = [](const auto& records) {
        return [&records](const auto& member) {
            const auto* record = RecordOf(records, member.m_ID);
            return record && record->m_unlock != 0;
        };
    };
    TeamFormation members;
    std::ranges::copy_if(team.heroFormation, std::back_inserter(members.heroFormation), owned(units.HeroPrefs));
    std::ranges::copy_if(team.soldierFormation, std::back_inserter(members.soldierFormation),
                         owned(units.SoldierPrefs));
    return members;
}

int TeamPower(const TeamFormation& team, const UserSavePVPData& units, const RuneSource& nextRune)
{
    int64_t power = 0;
    const auto add = [&](const std::vector<HeroFormation>& members, const auto& records, auto findUnit) {
        for (const HeroFormation& member : members) {
            const auto* record = RecordOf(records, member.m_ID);
            // A rune is requested only for members that count, heroes before soldiers. With a
            // random source, changing this order or condition would change the drawn power.
            if (record && findUnit(member.m_ID))
                power += StatsOf(*record).Power() + PowerOf(nextRune());
        }
    };
    add(team.heroFormation, units.HeroPrefs, ArenaUnit::FindHero);
    add(team.soldierFormation, units.SoldierPrefs, ArenaUnit::FindSoldier);
    // Summed in 64 bits and cut down only here: 3,000,000,000 becomes 2,147,483,647 and doesn't
    // wrap round to a negative number.
    return static_cast<int>(std::clamp<int64_t>(power, 0, std::numeric_limits<int>::max()));
}

// Each member's rune is added independently, so giving the best one to everybody is the upper
// limit of any draw. Without runes the source returns null.
int StrongestTeamPower(const TeamFormation& team, const UserSavePVPData& units)
{
    const auto strongest =
        std::ranges::max_element(units.SeedPrefs, {}, [](const SeedPrefs& rune) { return PowerOf(&rune); });
    const SeedPrefs* rune = strongest == units.SeedPrefs.end() ? nullptr : &*strongest;
    return TeamPower(team, units, [rune] { return rune; });
}

int OwnTeamPower(const TeamFormation& team)
{
    return TeamPower(team, UserSavePVPData::Capture(), GameStatic::GetSeedPrefSelected);
}

int TeamPowerWithDrawnRunes(const TeamFormation& team, const UserSavePVPData& units, RandomGenerator& random)
{
    const std::vector<SeedPrefs>& runes = units.SeedPrefs;
    // Range excludes its upper end, so the index stays within the list. An empty list draws
    // nothing.
    return TeamPower(team, units,
                     [&] { return runes.empty() ? nullptr : &runes[random.Range(0, static_cast<int>(runes.size()))]; });
}

// The seed comes from the opponent's own data, so repeated calls agree, and a change to the id,
// team or units may alter the draw. std::hash promises equal results only within one run of the
// program, so the figure isn't one to store.
int OpponentPower(const PlayerInfomation& opponent)
{
    RandomGenerator random(std::hash<std::string>()(opponent.id + opponent.teamFormation + opponent.infoPlayer));
    return TeamPowerWithDrawnRunes(opponent.Team(), opponent.Units(), random);
}

} // namespace qv
