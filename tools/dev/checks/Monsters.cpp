// What the rules of particular monsters, and of the stage towers, demand of their templates and of the maps.

#include "attacks/MonsterAttackBase.h"
#include "battle/towers/Tower.h"
#include "dev/ContentCheck.h"
#include "dev/checks/Stages.h"
#include "engine/anim/Animator.h"
#include "state/Definitions.h"

namespace qv {
namespace {

/// The smallest random factor on a monster's reach.
constexpr float kShortestReachShare = 0.9f;

bool StateCalls(const Animator& animator, std::string_view state, std::string_view operation)
{
    return animator.HasState(state) && std::ranges::any_of(animator.StateEvents(state), [&](const auto& event) {
               return event.second == operation;
           });
}

/// The controller sets no trigger for these, so they go round their blows by themselves whenever they stand.
const std::map<std::string, std::vector<std::string>> kRestlessMonsters{
    {"npc/monster/11017", {"TriggerAttack1", "TriggerSkill1"}},
    {"npc/monster/11019", {"TriggerAttack1", "TriggerSkill1"}},
    {"npc/monster/13019", {"TriggerAttack1", "TriggerAttack2"}},
};

/// Whether the state "run" can be entered from `state`: `from` names one state, lists some, or is null for all.
bool WalksFrom(const Json& states, const std::string& state)
{
    const Json* from = states.At("run").Find("from");
    if (!from || from->IsNull())
        return true;
    if (from->IsString())
        return from->AsString() == state;
    return std::ranges::any_of(from->AsArray(), [&](const Json& name) { return name.AsString() == state; });
}

/// From "stand", each state leads to the next until the round comes back: every blow must come in it, each clip that
/// strikes must hold the controller while it plays, and each pause must give way to walking once the foe is gone.
void CheckRound(ContentCheck& check, const std::string& path, const Animator& animator,
                const std::vector<std::string>& blows)
{
    const Json& states = Content::Load(path).At("Animator").At("states");
    std::vector<std::string> round;
    for (std::string state = "stand"; std::ranges::find(round, state) == round.end();) {
        round.push_back(state);
        const Json* next = states.At(state).Find("next");
        if (!check.Expect(next != nullptr, "{}: \"{}\" leads nowhere, so its round stops there", path, state))
            return;
        state = Read<std::string>(*next);
    }
    const auto strikes = [&](const std::string& state, const std::string& blow) {
        return StateCalls(animator, state, blow);
    };
    for (const std::string& blow : blows) {
        check.Expect(std::ranges::any_of(round, [&](const std::string& state) { return strikes(state, blow); }),
                     "{}: nothing in its round from \"stand\" calls {}", path, blow);
    }
    for (const std::string& state : round) {
        if (std::ranges::none_of(blows, [&](const std::string& blow) { return strikes(state, blow); })) {
            check.Expect(WalksFrom(states, state), "{}: it cannot walk on from \"{}\"", path, state);
            continue;
        }
        check.Expect(StateCalls(animator, state, "OnAnimationStart") && StateCalls(animator, state, "OnAnimationEnd"),
                     "{}: \"{}\" must call OnAnimationStart and OnAnimationEnd", path, state);
    }
}

void CheckSpecialMonsters(ContentCheck& check)
{
    for (const auto& restless : kRestlessMonsters) {
        check.Inspect(restless.first, [&](SceneObject& monster) {
            CheckRound(check, restless.first, *monster.GetComponent<Animator>(), restless.second);
        });
    }

    for (const char* path : {"npc/monster/13019", "npc/monster/13021"}) {
        check.Inspect(path, [&](SceneObject& monster) {
            check.Expect(monster.GetComponent<Animator>()->StateLength("dead") >= MonsterAttackBase::kBurstDelay,
                         "{}: it must stay on the field until its burst, {} s after its death", path,
                         MonsterAttackBase::kBurstDelay);
        });
    }
    check.Inspect("npc/monster/13019", [&](SceneObject& slime) {
        check.Expect(StateCalls(*slime.GetComponent<Animator>(), "dead", "MakeDamageDead"),
                     "npc/monster/13019: only its death clip can start its burst");
    });

    // A thrower stops where its reach meets the collider, but measures its throw to the target's origin.
    float halfWidth = 0;
    check.Inspect("npc/towers/guard",
                  [&](SceneObject& tower) { halfWidth = tower.GetComponent<Collider>()->Size().x / 2; });
    for (const char* path : {"npc/monster/12004", "npc/monster/12012"}) {
        check.Inspect(path, [&](SceneObject& thrower) {
            const float reach = thrower.GetComponent<EnemyFighter>()->monsterItemBase->atkRange * kShortestReachShare;
            check.Expect(reach > (reach + halfWidth) * MonsterAttackBase::kThrowShare,
                         "{}: with so short a reach it would stand before a tower and never throw", path);
        });
    }
}

void CheckTowerTemplates(ContentCheck& check)
{
    for (const std::string& path : Content::List("npc/towers", ".json")) {
        check.Inspect(path, [&](SceneObject& object) {
            const Unit& tower = *object.GetComponent<Unit>();
            const Animator& animator = *object.GetComponent<Animator>();
            check.Expect(tower.isTower, "{}: it needs isTower", path);
            check.Expect(StateCalls(animator, "dead", "Dead"), "{}: \"dead\" must end in Dead", path);
            check.Expect(tower.Type().name != "TowerB2" || StateCalls(animator, "atk1", "TriggerAttack"),
                         "{}: \"atk1\" must call TriggerAttack", path);
            check.Expect(tower.Type().name != "TowerB3" || StateCalls(animator, "skill1", "TriggerSkill"),
                         "{}: \"skill1\" must call TriggerSkill", path);
        });
    }
}

void CheckTowerPlaces(ContentCheck& check)
{
    for (const std::string& path : StageMaps()) {
        check.Inspect(path, [&](SceneObject& map) {
            const auto colliders = map.GetComponentsInChildren<Collider>();
            for (const Ref<Unit>& unit : map.GetComponentsInChildren<Unit>()) {
                const Ref<Tower> tower = unit->GetComponent<Tower>();
                if (!tower)
                    continue;
                const Vec2 place = unit->Position();
                for (const Ref<Collider>& other : colliders) {
                    const Rect bounds = other->Bounds();
                    const bool isInRange = Distance(place, glm::clamp(place, bounds.min, bounds.max)) <= tower->range;
                    check.Expect(!isInRange || !tower->layerMask.Has(other->Object().GetLayer().Index()),
                                 "{}: {} is in range of {}, and blocks its shots", path, other->Object().Path(),
                                 unit->Object().name);
                }
            }
        });
    }
}

} // namespace

REGISTER_CONTENT_RULE(CheckSpecialMonsters);
REGISTER_CONTENT_RULE(CheckTowerTemplates);
REGISTER_CONTENT_RULE(CheckTowerPlaces);

} // namespace qv
