// How the two teams of an arena battle take their places.

#include "arena/ArenaSession.h"
#include "arena/PVPController.h"
#include "arena/team/ArenaUnits.h"
#include "battle/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Preload.h"
#include "engine/render/SpriteRenderer.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

/// A soldier with a shorter reach stands in the front rows.
constexpr float kRangedReach = 1;

// How far a unit may stand from its place.
constexpr Vec2 kSoldierScatter{0.2f, 0.2f};
constexpr Vec2 kOwnHeroScatter{0.2f, 0.1f};
constexpr Vec2 kEnemyHeroScatter{0.1f, 0.1f};

/// Hands out the places of one role in their order, and starts over when all are taken.
class RolePlaces {
public:
    // The places are only viewed, not copied, so the list must outlive this object. LineUp passes
    // the controller's own members.
    RolePlaces(std::span<const Ref<SceneObject>> ownPlaces, Vec2 ownScatter) : places(ownPlaces), scatter(ownScatter) {}

    void Place(Component& unit)
    {
        // An empty list would make the remainder below a division by zero.
        if (places.empty())
            throw DataError("the arena needs a place for every role");
        // With three places, the fourth unit goes to the first place again, and its scatter sets
        // it apart from the one already there.
        const Vec3 place = places[taken++ % places.size()]->Position();
        const float x = place.x + Random::Range(-scatter.x, scatter.x);
        const float y = place.y + Random::Range(-scatter.y, scatter.y);
        // The third coordinate takes the place's own y without the scatter, so units on the same
        // place share it.
        unit.SetPosition({x, y, place.y});
    }

private:
    std::span<const Ref<SceneObject>> places;
    Vec2 scatter;
    size_t taken = 0;
};

// The level of the first record with this id, passed through LevelAsFought; nothing when no record
// has the id. Enter treats the missing level as a case of its own.
template <class Record>
std::optional<int> LevelIn(const std::vector<Record>& records, int id)
{
    const auto record = std::ranges::find(records, id, &Record::m_id);
    if (record == records.end())
        return std::nullopt;
    return LevelAsFought(record->m_level);
}

} // namespace

void PVPController::PrepareForBattle()
{
    SettingUIPVP();
    LineUp(ArenaSession::_enemyTeamFormation, true);
    LineUp(ArenaSession::_myTeamFormation, false);
}

void PVPController::LineUp(const TeamFormation& team, bool isEnemy)
{
    // The opponent's levels are those stored in the session, while the player's are captured from
    // the present state at this moment.
    const UserSavePVPData units = isEnemy ? ArenaSession::_enemyInfo : UserSavePVPData::Capture();

    RolePlaces heroes(isEnemy ? posHeroEnemy : posHero, isEnemy ? kEnemyHeroScatter : kOwnHeroScatter);
    for (const HeroFormation& member : team.heroFormation) {
        // An unknown id comes back empty and takes no place, so the next hero moves up. The same
        // holds for the soldiers below.
        if (const auto hero = Enter(playerPVP, member.m_ID, LevelIn(units.HeroPrefs, member.m_ID), isEnemy))
            heroes.Place(*hero);
    }

    RolePlaces melee(isEnemy ? posMeleeEnemy : posMelee, kSoldierScatter);
    RolePlaces ranged(isEnemy ? posRangeEnemy : posRange, kSoldierScatter);
    for (const SoldierFormation& member : team.soldierFormation) {
        if (const auto soldier = Enter(soldierPVP, member.m_ID, LevelIn(units.SoldierPrefs, member.m_ID), isEnemy)) {
            // A reach of exactly 1 belongs to the back rows. Each of the two roles counts its own
            // places.
            const float reach = soldier->GetComponent<SoldierController>()->datable->atkRange;
            (reach < kRangedReach ? melee : ranged).Place(*soldier);
        }
    }
}

Ref<AllyFighter> PVPController::Enter(const Templates& templates, int id, std::optional<int> level, bool isEnemy)
{
    // Templates are keyed by the id as text, so 61001 is looked up as "61001".
    const auto entry = templates.find(std::to_string(id));
    if (entry == templates.end()) {
        Log::Warning("arena: unit {} is unknown, and stays out", id);
        return {};
    }
    Preload(entry->second);
    // The spawn position is only provisional; LineUp moves the unit to its place once Enter
    // returns.
    const Ref<SceneObject> object = GameManager::Instance->SpawnSoldier(entry->second, {}, 0, isEnemy);
    const Ref<AllyFighter> unit = object->GetComponent<AllyFighter>();
    unit->_pvpController = this;
    Instantiate(PVPTeamLabel, object)->GetComponent<SpriteRenderer>()->sprite = isEnemy ? _teamRed : _teamBlue;
    if (isEnemy)
        unit->Flip();

    // Without a record the unit keeps the level that it came with.
    if (level)
        unit->levelPVP = *level;
    // An opponent's unit without a level fights but is left out of the history. The player's own
    // is always entered, with whatever level it has. Both lists grow together, so an index means
    // the same unit in each.
    if (level || !isEnemy) {
        PVPFormationHistory& history = isEnemy ? _opponentFormation : _playerFormation;
        history.idSoldier.push_back(entry->first);
        history.levelSoldier.push_back(unit->levelPVP);
    }
    return unit;
}

} // namespace qv
