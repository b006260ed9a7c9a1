// What the rules demand of the soldiers that are bought with gold, and of the skills that bring soldiers.

#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "state/Definitions.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

void CollectSoldiersNamed(const Json& value, std::set<std::string>& paths)
{
    if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject())
            CollectSoldiersNamed(member, paths);
    } else if (value.IsString()) {
        const std::string& text = value.AsString();
        if (text.starts_with("npc/summoner/6") || text.starts_with("npc/soldier/5"))
            paths.insert(text);
    }
}

/// A summon needs a saved record, so no skill may bring a soldier other than its own.
void CheckWhatSkillsBring(ContentCheck& check)
{
    const std::map<std::string, std::string> summonOf{
        {"npc/player/90004", "npc/summoner/61020"},   {"npc/player/90005", "npc/summoner/61016"},
        {"npc/summoner/62003", "npc/summoner/62007"}, {"npc/summoner/62004", "npc/summoner/62006"},
        {"npc/summoner/62005", "npc/summoner/62008"}, {"npc/summoner/62007", "npc/summoner/62003"},
        {"npc/summoner/63004", "npc/summoner/61016"},
    };
    for (const char* folder : {"npc/player", "npc/summoner"}) {
        for (const std::string& path : Content::List(folder, ".json")) {
            check.Attempt(path, [&] {
                std::set<std::string> brought;
                CollectSoldiersNamed(Content::Load(path), brought);
                if (const auto own = summonOf.find(path); own != summonOf.end())
                    check.Expect(brought.erase(own->second) == 1, "{}: its skill must bring {}", path, own->second);
                for (const std::string& other : brought)
                    check.Expect(false, "{}: it may not bring {}", path, other);
            });
        }
    }
}

void CheckBoughtSoldier(ContentCheck& check, const std::string& path, const SoldierController& soldier)
{
    // The god fire lasts 10 seconds, and a life may draw as little as 0.7 of the cooldown.
    constexpr float kLeastAngelCooldown = 10 / 0.7f;
    const SoldierItemBase& data = *soldier.datable;
    check.Expect(!data.m_name.empty() && !data.skillDesc_EN.empty() && !data.skillDesc_VN.empty(),
                 "{}: it needs a name, and its skill a description in both languages", path);
    check.Expect(soldier.animator->HasState("skill1"), "{}: it has no clip for its skill", path);
    check.Expect(data.cdSkill > 0 || !SoldierController::HasTimedSkill(soldier.selfID),
                 "{}: without a cdSkill it never uses its skill", path);
    if (soldier.selfID == EnumID::SoldierID::ID_63005) {
        // It casts from where it fights, and only who stands in its inner ring is burnt by both.
        constexpr float kInnerRing = 0.5f;
        check.Expect(std::max(data.atkRange, data.rangeSkill) < kInnerRing,
                     "{}: it must fight within its inner ring, or its foe escapes half its fire", path);
    }
    if (soldier.selfID == EnumID::SoldierID::ID_61005) {
        check.Expect(data.rangeSkill > 0, "{}: rangeSkill is her reach while the god fire burns", path);
        check.Expect(data.cdSkill > kLeastAngelCooldown, "{}: her cooldown must outlast the god fire", path);
    }
}

void CheckSummonableSoldiers(ContentCheck& check)
{
    for (const std::string& path : Content::List("npc/summoner", ".json")) {
        check.Inspect(path, [&](SceneObject& object) {
            const auto soldier = object.GetComponent<SoldierController>();
            if (!soldier)
                return;
            const auto* attack = dynamic_cast<const Component*>(soldier->iAttack.Get());
            check.Expect(attack && attack->Type().name.starts_with("Attack"),
                         "{}: its attack component must come before its birth's controller", path);
            if (IsSummonable(soldier->selfID))
                CheckBoughtSoldier(check, path, *soldier);
        });
    }
}

} // namespace

REGISTER_CONTENT_RULE(CheckWhatSkillsBring);
REGISTER_CONTENT_RULE(CheckSummonableSoldiers);

} // namespace qv
