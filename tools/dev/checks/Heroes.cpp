// What the rules of the heroes and their skills take for granted.

#include "collection/SkillDescription.h"
#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "engine/base/Parse.h"
#include "hero/PlayerController.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "units/SoldierController.h"

#include <sstream>

namespace qv {
namespace {

// Checks every hero's template against the rules in kHeroes, and two summoned soldiers against the
// skill text of the heroes that bring them. HeroTemplates goes through the ids from kFirstHeroId
// and gives each controller to CheckHero, which tests the statistics and then passes clips to
// CheckClip and skills to CheckSkill. kHeroes is read by id minus kFirstHeroId, so its rows must
// follow the order of the ids. HeroSummons works from its own table, and splits the skill's args
// with FieldsOf to compare them with the soldier's statistics.
struct HeroRules {
    /// The states that its skills play, and the seconds that the form of its last skill lasts.
    std::string_view skillStates;
    // Left at 0 for a hero without a form, which reduces the check in CheckHero to a cooldown
    // above 0.
    int formSeconds = 0;
};

// Each digit is a state of its own: "14" asks for "skill1" and "skill4". A missing row would still
// compile, as an entry that asks for no skill states.
constexpr std::array<HeroRules, kHeroCount> kHeroes{{
    {"12"},
    {"123"},
    {"1234", 10},
    {"14", 20},
    {"12"},
    {"123"},
    {"1234", 30},
}};

std::vector<std::string> FieldsOf(const SkillItemBase& skill)
{
    std::vector<std::string> fields;
    std::istringstream args(skill.args);
    // An empty field between two bars is kept, so later positions hold: "a||b" gives "a", "" and
    // "b". A bar at the very end adds no field, and empty args give none.
    for (std::string field; std::getline(args, field, '|');)
        fields.push_back(field);
    return fields;
}

void CheckSkill(ContentCheck& check, int id, int slot, const SkillItemBase& skill)
{
    // Slots count from 0 but names from 1, so slot 0 of hero 90004 is "90004-1". The same name
    // finds the skill's icon below.
    const std::string name = fmt::format("{}-{}", id, slot + 1);
    check.Attempt(name, [&] { DescribeSkill(skill, id - kFirstHeroId, slot, 1, 1, EnumID::Language::EN); });
    check.Expect(skill.cooldown > 0, "{}: it has no cooldown", name);
    check.Expect(!skill.m_name.empty() && !skill.m_name_en.empty() && !skill.desc.empty() && !skill.desc_en.empty(),
                 "{}: it needs a name and a description in both languages", name);
    for (int field = 0; field <= 9; ++field) {
        // Doubled braces are literal to fmt, so field 3 gives "{3}".
        const std::string placeholder = fmt::format("{{{}}}", field);
        const bool used = skill.desc_en.find(placeholder) != std::string::npos;
        // Compares only whether each placeholder occurs, so the languages may differ in its order
        // and number.
        check.Expect(used == (skill.desc.find(placeholder) != std::string::npos), "{}: only one language has {}", name,
                     placeholder);
    }
    SpriteRef::Load("icons/skills#" + name);
}

void CheckClip(ContentCheck& check, const PlayerController& hero, const std::string& state, std::string_view event)
{
    const int id = static_cast<int>(hero.selfID);
    if (!check.Expect(hero.animator->HasState(state), "hero {}: it has no state \"{}\"", id, state))
        return;
    const auto events = hero.animator->StateEvents(state);
    const auto calls = std::ranges::count_if(events, [event](const auto& each) { return each.second == event; });
    // Counting comes first: one call found means that the list is not empty, so front() and back()
    // are valid. Other events may lie between the two ends.
    check.Expect(calls == 1 && events.front().second == "OnAnimationStart" && events.back().second == "OnAnimationEnd",
                 "hero {}: \"{}\" must call {} once between OnAnimationStart and OnAnimationEnd", id, state, event);
}

void CheckHero(ContentCheck& check, int id, const PlayerController& hero)
{
    const HeroRules& rules = kHeroes.at(id - kFirstHeroId);
    const HeroItemBase& stats = *hero.datable;
    const auto expect = [&](bool holds, std::string_view problem) { check.Expect(holds, "hero {}: {}", id, problem); };
    expect(static_cast<int>(hero.selfID) == id && stats.id == id, "it carries another id");
    expect(hero.Object().tag == Constant::SOLDIER_TAG && hero.Object().GetLayer() == Constant::SOLDIER_LAYER,
           "it needs the soldiers' tag and layer");
    expect(hero.boxCollider->Bounds().Contains(hero.centerPoint()), "its collider does not cover its centre");
    expect(stats.atkSpeed > 0, "its atkSpeed, in attacks a second, must be above 0");
    expect(stats.chanceOfAtk3 == 0, "a draw of its third attack would waste the turn");
    expect(std::max(stats.atkRange, stats.rangeSkill) < stats.lookRange, "it reaches farther than it sees");
    // The comparison is strict: for a form of 20 seconds, a cooldown of 20 fails and 21 passes.
    expect(hero.skillable.back()->cooldown > rules.formSeconds, "its form can be cast again while it lasts");

    for (const char* attack : {"atk1", "atk2"})
        CheckClip(check, hero, attack, "EventAttack");
    for (const char number : rules.skillStates)
        CheckClip(check, hero, std::string("skill") + number, "EventSkill");
    for (int slot = 0; slot < kHeroSkillCount; ++slot)
        CheckSkill(check, id, slot, *hero.skillable[slot]);
}

void HeroTemplates(ContentCheck& check)
{
    for (int id = kFirstHeroId; id < kFirstHeroId + kHeroCount; ++id) {
        check.Inspect(fmt::format("npc/player/{}", id),
                      [&](SceneObject& hero) { CheckHero(check, id, *hero.GetComponent<PlayerController>()); });
    }
}

/// A skill brings the soldier that grows with its hero, and its description gives that soldier's true figures.
void HeroSummons(ContentCheck& check)
{
    struct Summon {
        int hero;
        // Counts from 0, so 1 is the second skill.
        size_t skill;
        // The keys to follow, from the root of the hero's template down to the soldier's.
        std::vector<const char*> field;
        EnumID::SoldierID id;
        // Positions among the skill's args; the two heroes put attack and health in opposite
        // order.
        size_t atkArg;
        size_t hpArg;
        float atkFactor;
    };
    constexpr float kHpFactor = 1.3f;
    // Leaves room for rounded args: a true ratio of 0.634 may be written 0.63, but not 0.62.
    constexpr float kTolerance = 0.01f;
    const std::array<Summon, 2> summons{{
        {90004, 1, {"Attack90004", "skill2Prefab"}, EnumID::SoldierID::ID_61020, 0, 1, 1 / 1.5f},
        {90005,
         3,
         {"Attack90005", "skill4Prefab", "Skill4__90005", "soldier"},
         EnumID::SoldierID::ID_61016,
         3,
         2,
         0.5f},
    }};
    for (const Summon& summon : summons) {
        const std::string path = fmt::format("npc/player/{}", summon.hero);
        check.Inspect(path, [&](SceneObject& object) {
            // A pointer, because each step must move on to another node of the constant document.
            const Json* field = &Content::Load(path);
            for (const char* key : summon.field)
                field = &field->At(key);
            const auto hero = object.GetComponent<PlayerController>();
            const auto soldier =
                InstantiateInactive(Read<TemplateRef>(*field), &object)->GetComponent<SoldierController>();
            const std::vector<std::string> args = FieldsOf(*hero->skillable[summon.skill]);
            // The args give the soldier's figures as shares of the hero's. A soldier with 500
            // health and a hero with 1000 need 500 * 1.3 / 1000 = 0.65.
            const auto agrees = [&](size_t arg, int heroBase, float figure) {
                return std::abs(ParseFloat(args.at(arg)).value() - figure / static_cast<float>(heroBase)) < kTolerance;
            };
            check.Expect(soldier->selfID == summon.id, "{}: it brings the wrong soldier", path);
            check.Expect(
                agrees(summon.hpArg, hero->datable->baseHp, static_cast<float>(soldier->datable->baseHp) * kHpFactor) &&
                    agrees(summon.atkArg, hero->datable->baseAtk,
                           static_cast<float>(soldier->datable->baseAtk) * summon.atkFactor),
                "{}: the args of skill {} disagree with its summon's statistics", path, summon.skill + 1);
        });
    }
}

} // namespace

REGISTER_CONTENT_RULE(HeroTemplates);
REGISTER_CONTENT_RULE(HeroSummons);

} // namespace qv
