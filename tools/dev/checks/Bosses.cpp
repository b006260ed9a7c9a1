// What the bosses' controller demands of their clips and of the stages. Units.cpp has what holds for every unit.

#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "engine/io/Json.h"
#include "frontend/StageRules.h"
#include "state/Definitions.h"
#include "units/BossController.h"

namespace qv {
namespace {

/// The bosses whose attacks the controller triggers, with the states that it asks for.
const std::map<std::string, std::vector<std::string>> kTriggeredBosses{
    {"12018", {"atk1", "atk2", "skill1", "skill2", "skill3"}},
    {"13006", {"atk1", "atk2"}},
    {"13007", {"atk1", "atk2"}},
    {"13016", {"atk1", "atk2"}},
    {"13018", {"atk1", "atk2"}},
    {"20001", {"atk1"}},
    {"20002", {"atk1"}},
    {"20003", {"atk1"}},
    {"20008", {"atk1", "atk2"}},
    {"20010", {"atk1", "atk2"}},
    {"20014", {"atk1"}},
    {"20016", {"atk1"}},
};

void CheckTriggeredBoss(ContentCheck& check, const std::string& path, const BossController& boss,
                        const std::vector<std::string>& moves)
{
    const MonsterItemBase& data = *boss.monsterItemBase;
    const Animator& animator = *boss.animator;
    for (const std::string& move : moves) {
        if (!check.Expect(animator.HasState(move), "{}: it needs the state \"{}\"", path, move))
            return;
        // While it guards, its turns come whether or not a clip is playing.
        check.Expect(animator.StateLength(move) < data.atkSpeed, "{}: its next turn would cut \"{}\" short", path,
                     move);
    }
    check.Expect((data.cdSkill > 0) == (boss.selfID != EnumID::MonsterID::ID_20014),
                 "{}: cdSkill must be above 0 if it has a special turn, and 0 if not", path);

    if (boss.selfID != EnumID::MonsterID::ID_13018)
        return;
    const float brood = animator.StateLength("brood");
    for (const std::string& move : moves) {
        const float round = animator.StateLength(move) + brood + animator.StateLength("doom");
        check.Expect(brood > data.atkSpeed && round < 2 * data.atkSpeed,
                     "{}: \"doom\" must fall between the turn after \"{}\" and the one after that", path, move);
    }
}

/// Nothing triggers its attacks, so its animator must go on to them from standing.
void CheckRestlessBoss(ContentCheck& check, const std::string& path)
{
    const Json* next = Content::Load(path).At("Animator").At("states").At("stand").Find("next");
    check.Expect(next && Read<std::string>(*next) == "atk1", "{}: \"stand\" must lead to \"atk1\"", path);
}

void CheckBosses(ContentCheck& check)
{
    for (const std::string& path : Content::List("npc/boss", ".json")) {
        check.Inspect(path, [&](SceneObject& object) {
            const auto boss = object.GetComponent<BossController>();
            const auto triggered = kTriggeredBosses.find(std::to_string(boss->monsterItemBase->id));
            if (triggered != kTriggeredBosses.end())
                CheckTriggeredBoss(check, path, *boss, triggered->second);
            else
                CheckRestlessBoss(check, path);
        });
    }

    int number = 0;
    for (const LevelItemBase& stage : Read<std::vector<LevelItemBase>>(Content::Load("stages/campaign"))) {
        ++number;
        check.Expect(number > kPlayableStages || stage.mapType != 1 || kTriggeredBosses.contains(stage.bossID),
                     "stage {}: the controller triggers no attack of boss {}", number, stage.bossID);
    }
}

} // namespace

REGISTER_CONTENT_RULE(CheckBosses);

} // namespace qv
