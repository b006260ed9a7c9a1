/*
 * Shows a team as two rows of tiles, one for heroes and one for soldiers. Each Show empties both
 * rows and then adds a tile per member, with levels from the player's records, from a battle's
 * history or not at all. Whatever a tile isn't told, it leaves as its template has it.
 */
#include "arena/team/UnitTiles.h"

#include "arena/team/ArenaUnits.h"
#include "arena/team/TeamPower.h"
#include "core/ObjectUtils.h"
#include "engine/base/Parse.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

void SoldierTeam::Describe(Schema<SoldierTeam>& schema)
{
    schema.Required("_avatar", &SoldierTeam::_avatar)
        .Field("_level", &SoldierTeam::_level)
        .Field("levelKey", &SoldierTeam::levelKey);
}

// The id alone decides which table is searched, so hero ids must start at kFirstHeroId and soldier
// ids stay below it. An unknown id keeps the template's picture.
void SoldierTeam::SetupTeam(int id, std::optional<int> level)
{
    if (const ArenaUnit* unit = id >= kFirstHeroId ? ArenaUnit::FindHero(id) : ArenaUnit::FindSoldier(id))
        _avatar->sprite = unit->Portrait();
    // Without a level the text isn't touched, which is why `_level` may be left unset on tiles
    // that never get one.
    if (level) {
        const std::string number = std::to_string(LevelAsFought(*level));
        _level->SetText(levelKey.empty() ? number : Localization::Format(levelKey, number));
    }
}

void TeamTiles::Describe(Schema<TeamTiles>& schema)
{
    schema.Required("_heroInfo", &TeamTiles::_heroInfo)
        .Required("_soldierInfo", &TeamTiles::_soldierInfo)
        .Required("_heroListPos", &TeamTiles::_heroListPos)
        .Required("_soldierListPos", &TeamTiles::_soldierListPos);
}

void TeamTiles::Show(const TeamFormation& team)
{
    Clear();
    for (const HeroFormation& hero : team.heroFormation)
        AddTile(true)->SetupTeam(hero.m_ID, std::nullopt);
    for (const SoldierFormation& soldier : team.soldierFormation)
        AddTile(false)->SetupTeam(soldier.m_ID, std::nullopt);
}

void TeamTiles::Show(const TeamFormation& team, const UserSavePVPData& units)
{
    Clear();
    const auto add = [this](bool isHero, const auto* record) {
        const Ref<SoldierTeam> tile = AddTile(isHero);
        // A member without a record still takes up a tile, but with the template's picture and
        // level.
        if (record)
            tile->SetupTeam(record->m_id, record->m_level);
    };
    for (const HeroFormation& hero : team.heroFormation)
        add(true, RecordOf(units.HeroPrefs, hero.m_ID));
    for (const SoldierFormation& soldier : team.soldierFormation)
        add(false, RecordOf(units.SoldierPrefs, soldier.m_ID));
}

// A history keeps heroes and soldiers in one list of textual ids, so each id is sorted into its
// row here.
void TeamTiles::Show(const PVPFormationHistory& team)
{
    Clear();
    for (size_t i = 0; i < team.idSoldier.size(); ++i) {
        // Unreadable text becomes id 0 and still gets a tile, so the count of tiles matches the
        // history.
        const int id = ParseInt(team.idSoldier[i]).value_or(0);
        // Levels are matched by position, and the list may be shorter: with five ids and three
        // levels, the last two tiles get none.
        const auto level = i < team.levelSoldier.size() ? std::optional(team.levelSoldier[i]) : std::nullopt;
        AddTile(id >= kFirstHeroId)->SetupTeam(id, level);
    }
}

// Without this, showing a second team would add its tiles after those of the first.
void TeamTiles::Clear()
{
    DestroyChildren(*_heroListPos);
    DestroyChildren(*_soldierListPos);
}

// Template and parent are chosen by the same flag, so a tile always lands in the row of its kind.
Ref<SoldierTeam> TeamTiles::AddTile(bool isHero)
{
    return Instantiate(isHero ? _heroInfo : _soldierInfo, isHero ? _heroListPos : _soldierListPos)
        ->GetComponent<SoldierTeam>();
}

REGISTER_COMPONENT(SoldierTeam);
REGISTER_COMPONENT(TeamTiles);

} // namespace qv
