// What the rules of soldiers, monsters and bosses demand of their templates.

#include "attacks/SoldierAttackBase.h"
#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "state/Definitions.h"
#include "units/MonsterController.h"
#include "units/Sides.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

/// The random factors on a reach.
constexpr float kSquadSpread = 1.3f;
// Applied to monsters that are not bosses; CheckEnemy passes a factor of 1 for a boss.
constexpr float kMonsterSpread = 1.1f;
// The low end matters where a reach can be too short. CheckEnemy wants atkRange * 0.9 above half
// of kWidestCollider, 0.3, so an atkRange of 0.3 fails (0.27) and 0.4 passes (0.36).
constexpr float kMonsterLeastSpread = 0.9f;
// CheckBody holds every collider to this width and CheckEnemy relies on it for the shortest reach,
// so raising it also raises the least atkRange of monsters and bosses.
constexpr float kWidestCollider = 0.6f;

/// The share of its way by which a straight flight at that speed stops short: its steps do not reach the end.
float LineShortfall(float speed)
{
    // Keeps the last progress below 1. With steps of 0.3 the loop visits 0, 0.3, 0.6 and 0.9, so
    // the flight falls 0.1 of its way short. A step of 1 or more visits only 0, which gives 1, the
    // whole way.
    float reached = 0;
    // The speed must be above 0, or progress never grows and the loop does not end; CheckSoldier
    // tests this before it asks.
    for (float progress = 0; progress < 1; progress += Time::kStep * speed)
        reached = progress;
    return 1 - reached;
}

void CheckBody(ContentCheck& check, const std::string& path, Unit& unit, const BattleSide& side)
{
    SceneObject& object = unit.Object();
    check.Expect(object.tag == side.tag && object.GetLayer() == side.layer,
                 "{}: it needs the tag and layer of its side", path);
    check.Expect(static_cast<bool>(unit.iHealth), "{}: it has no health", path);
    const auto colliders = object.GetComponentsInChildren<Collider>();
    // The two checks below read the front collider, so they run only when there is exactly one; an
    // empty list has no front.
    if (!check.Expect(colliders.size() == 1, "{}: a splash hits once for each collider, so it needs exactly one", path))
        return;
    check.Expect(colliders.front()->Bounds().Contains(unit.centerPoint()), "{}: its collider misses its centre", path);
    check.Expect(colliders.front()->Size().x <= kWidestCollider, "{}: its collider is too wide to be reached", path);
}

/// A hit frame reaches the unit's attack through its controller, or calls an operation of the attack itself.
bool IsHitFrame(std::string_view operation, const Unit& unit)
{
    // These names count as hits whatever attack the unit has; other names must be found on the
    // attack component itself.
    static constexpr std::array kControllerHits{"TriggerAttack1", "TriggerAttack2", "TriggerAttack3", "TriggerSkill1",
                                                "TriggerSkill2",  "TriggerSkill3",  "EventAttack"};
    if (std::ranges::find(kControllerHits, operation) != kControllerHits.end())
        return true;
    // The cast gives null when there is no attack or it is not a Component, and then the frame
    // does not count as a hit.
    const auto* attack = dynamic_cast<const Component*>(unit.iAttack.Get());
    return attack && attack->Type().FindOperation(operation);
}

void CheckClips(ContentCheck& check, const std::string& path, const Unit& unit, const Animator& animator)
{
    // Tells whether a state's clip has an event that calls the operation; the second half of an
    // event is the operation's name.
    const auto calls = [&animator](const char* state, std::string_view operation) {
        return std::ranges::any_of(animator.StateEvents(state),
                                   [&](const auto& event) { return event.second == operation; });
    };
    for (const char* move : {"atk1", "atk2", "atk3", "skill1", "skill2", "skill3"}) {
        // Each of these moves is optional, so a missing one is no failure. Only "dead", below, is
        // demanded of every fighter.
        if (!animator.HasState(move))
            continue;
        check.Expect(calls(move, "OnAnimationStart") && calls(move, "OnAnimationEnd"),
                     "{}: \"{}\" must call OnAnimationStart and OnAnimationEnd", path, move);
        check.Expect(std::ranges::any_of(animator.StateEvents(move),
                                         [&unit](const auto& event) { return IsHitFrame(event.second, unit); }),
                     "{}: \"{}\" has no hit frame that reaches its attack", path, move);
    }
    // HasState comes first, so the events of "dead" are looked up only when that state exists.
    check.Expect(animator.HasState("dead") && calls("dead", "EventDeadComplete"),
                 "{}: \"dead\" must end in EventDeadComplete", path);
}

/// `Data` is a SoldierItemBase or a MonsterItemBase.
template <class Data>
void CheckFighter(ContentCheck& check, const std::string& path, const Fighter& fighter, const Data& data, float spread)
{
    // The slash makes the whole last part of the path match: id 61016 fits npc/summoner/61016,
    // while id 1016 does not.
    check.Expect(path.ends_with(fmt::format("/{}", data.id)), "{}: its statistics are those of {}", path, data.id);
    check.Expect(data.baseHp > 0 && data.moveSpeed > 0 && data.atkRange > 0,
                 "{}: it needs hit points, a speed and a reach", path);
    // The longer of the two reaches counts, at its widest spread. Reaches of 4 and 5 with a spread
    // of 1.3 give 6.5, which must stay below the scan radius; being equal to it fails.
    check.Expect(std::max(data.atkRange, data.rangeSkill) * spread < Fighter::kScanRadius,
                 "{}: its reach can exceed the radius in which it finds foes", path);
    // A fighter without an "atk1" state may go without an attack component.
    check.Expect(fighter.AsUnit().iAttack || !fighter.animator->HasState("atk1"), "{}: it has no attack component",
                 path);
    CheckClips(check, path, fighter.AsUnit(), *fighter.animator);
}

template <class Data>
void CheckSkillTimer(ContentCheck& check, const std::string& path, const Data& data, bool hasTimedSkill)
{
    // The rule runs one way only: a unit with a timed skill passes here with any values, even 0.
    check.Expect(hasTimedSkill || (data.cdSkill == 0 && data.rangeSkill == 0),
                 "{}: without a timed skill, cdSkill and rangeSkill must be 0, or it stops attacking", path);
}

/// A shot that lands within its splash radius of the centre of its aim hits, whatever the target's size.
void CheckStraightShots(ContentCheck& check, const std::string& path, float speed, float reach)
{
    // The shortfall is a share of the way, so it grows with the reach: a share of 0.1 at a reach
    // of 5 lands 0.5 short, and that must be less than the shot radius.
    check.Expect(reach * LineShortfall(speed) < SoldierAttackBase::kShotRadius,
                 "{}: its straight shots land so far short at its reach that they miss", path);
}

void CheckSoldier(ContentCheck& check, const std::string& path, SoldierController& soldier)
{
    const SoldierItemBase& data = *soldier.datable;
    // Only the free squad's reach is spread; other soldiers are checked at their plain reach.
    const float spread = soldier.isUnit ? kSquadSpread : 1;
    CheckBody(check, path, soldier, BattleSide::Soldiers());
    CheckFighter(check, path, soldier, data, spread);
    // A speed of 0 or less means there is no straight flight to check, and it would keep
    // LineShortfall from ending.
    if (const auto attack = soldier.GetComponent<SoldierAttackBase>(); attack && attack->StraightShotSpeed() > 0)
        CheckStraightShots(check, path, attack->StraightShotSpeed(), std::max(data.atkRange, data.rangeSkill) * spread);
    CheckSkillTimer(check, path, data, SoldierController::HasTimedSkill(soldier.selfID));
    // This works in both directions: an id before ID_61001 must have isUnit set, and any later one
    // must not.
    check.Expect(soldier.isUnit == (soldier.selfID < EnumID::SoldierID::ID_61001), "{}: isUnit marks the free squad",
                 path);
    check.Expect(soldier.levelPVP == 1, "{}: a summon in the arena keeps its template's levelPVP, which must be 1",
                 path);
}

void CheckEnemy(ContentCheck& check, const std::string& path, EnemyFighter& enemy)
{
    const MonsterItemBase& data = *enemy.monsterItemBase;
    CheckFighter(check, path, enemy, data, enemy.isBoss ? 1 : kMonsterSpread);
    // Bosses are exempt from the rule on cdSkill and rangeSkill.
    if (!enemy.isBoss)
        CheckSkillTimer(check, path, data, MonsterController::HasTimedSkill(enemy.selfID));
    // It lets go of a target whose origin is beyond twice its reach, even when its rays touch the collider.
    check.Expect(data.atkRange * kMonsterLeastSpread > kWidestCollider / 2,
                 "{}: its reach is too short to hold a target", path);
}

void CheckUnits(ContentCheck& check)
{
    for (const char* folder : {"npc/soldier", "npc/summoner", "npc/monster", "npc/boss", "npc/towers"}) {
        for (const std::string& path : Content::List(folder, ".json")) {
            check.Inspect(path, [&](SceneObject& object) {
                // CheckSoldier already checks the body, so the else branch is left for objects
                // with a SoldierBase but no SoldierController, which get the body check alone.
                if (const auto soldier = object.GetComponent<SoldierController>())
                    CheckSoldier(check, path, *soldier);
                else if (const auto tower = object.GetComponent<SoldierBase>())
                    CheckBody(check, path, *tower, BattleSide::Soldiers());
                if (const auto monster = object.GetComponent<MonsterBase>())
                    CheckBody(check, path, *monster, BattleSide::Monsters());
                // Tested apart from MonsterBase, because CheckEnemy does not check the body; an
                // object with both components gets both checks.
                if (const auto enemy = object.GetComponent<EnemyFighter>())
                    CheckEnemy(check, path, *enemy);
            });
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE(CheckUnits);

} // namespace qv
