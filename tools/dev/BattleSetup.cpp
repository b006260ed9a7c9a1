/*
 * Brings the game into a battle and can then hold it at a steady strength. A stage is entered
 * either through the loading screen with the progress as it stands, or at once after that progress
 * has been overwritten with reference levels. Both ways pass the choice through GameStatic, so it
 * is written before the scene changes. A held fight is called before each step: it restores both
 * castles, tops up both sides from pools and picks up loot at intervals.
 */
#include "dev/BattleSetup.h"

#include "app/Game.h"
#include "battle/GameManager.h"
#include "battle/UnitTemplates.h"
#include "core/PoolManager.h"
#include "dev/Driver.h"
#include "engine/base/Random.h"
#include "engine/render/Preload.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "frontend/Dialog_Loading.h"
#include "missions/MissionKind.h"
#include "missions/Missions.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/Heaps.h"

#include <fmt/format.h>

namespace qv {
namespace {

// The hero's skill value is the number of entries not above its level: level 1 gives 0, level 12
// gives 3.
constexpr std::array kSkillUnlockLevels{2, 5, 10, 15};
constexpr int kFireSkill = 0;
constexpr int kHealSkill = 1;
constexpr int kTowerSkill = 3;
/// How often the held fight's player picks up the loot.
constexpr int kLootPickSteps = 2 * Time::kStepsPerSecond;

/// What each of `kinds` sent in turn makes of `strength`, at most.
int Share(int strength, size_t kinds)
{
    // Rounds up, so that the shares together never fall short of the strength: 10 units of 4 kinds
    // make 3 each.
    const int count = static_cast<int>(kinds);
    return (strength + count - 1) / count;
}

struct ReferenceLevels {
    static void Describe(Schema<ReferenceLevels>& schema)
    {
        schema.Required("stage", &ReferenceLevels::stage)
            .Required("hero", &ReferenceLevels::hero)
            .Required("soldiers", &ReferenceLevels::soldiers)
            .Required("stars", &ReferenceLevels::stars)
            .Required("castleSkills", &ReferenceLevels::castleSkills)
            .Required("castleSkillLevel", &ReferenceLevels::castleSkillLevel);
    }

    int stage = 0;
    int hero = 0;
    int soldiers = 0;
    int stars = 0;
    int castleSkills = 0;
    int castleSkillLevel = 0;
};

// Interpolates in whole numbers between the rows around the stage, which must be in ascending
// order. With hero 8 at stage 10 and 13 at stage 20, stage 14 gives 8 + 5 * 4 / 10 = 10. Before
// the first row and from the last one on, both ends are the same row, and the divisor of at least
// 1 prevents a division by zero. An empty table throws.
ReferenceLevels LevelsAt(int stage, int shift)
{
    const auto rows = Read<std::vector<ReferenceLevels>>(Content::Load("data/reference-levels"));
    const auto next = std::ranges::upper_bound(rows, stage, {}, &ReferenceLevels::stage);
    const ReferenceLevels& from = next == rows.begin() ? rows.at(0) : *std::prev(next);
    const ReferenceLevels& to = next == rows.end() ? from : *next;

    // The number of castle skills is not interpolated: it stays that of the lower row until the
    // next row's stage.
    ReferenceLevels levels = from;
    const auto between = [&](int ReferenceLevels::*column) {
        return from.*column + (to.*column - from.*column) * (stage - from.stage) / std::max(to.stage - from.stage, 1);
    };
    levels.stars = between(&ReferenceLevels::stars);
    for (const auto level : {&ReferenceLevels::hero, &ReferenceLevels::soldiers, &ReferenceLevels::castleSkillLevel})
        levels.*level = std::clamp(between(level) + shift, 1, kMaxLevel);
    return levels;
}

bool WantsTowerKills(int stage, int mode)
{
    const Missions missions;
    const BaseMission* set = missions.OfStage(stage - 1);
    return set && std::ranges::count(set->ObjectivesOf(mode), MissionKind::kKillsByTowers, &BaseMissionType::type) > 0;
}

// Checks before it writes, so a refused choice leaves the present one standing. The stage is
// stored from 0, the mode from 1.
void ChooseStage(int stage, int mode)
{
    const auto stageCount = std::ssize(Content::Load("stages/campaign").AsArray());
    if (stage < 1 || stage > stageCount || mode < 1 || mode > kStarsPerStage)
        throw std::runtime_error(fmt::format("stages go from 1 to {}, and modes from 1 to 3", stageCount));
    GameStatic::curStageNum = stage - 1;
    GameStatic::curStageMode = mode;
    GameStatic::isPVPMode = false;
}

} // namespace

void EnterBattleScene(Driver& driver, const std::string& scene, const std::function<void()>& choose)
{
    const auto settled = [] {
        const std::string& present = World::Current().SceneName();
        return present != Game::kFirstScene && Driver::IsShowing(present);
    };
    if (!driver.Until(settled))
        throw std::runtime_error("the present scene never finished loading");

    // Held past the change of scene: the wait below ends only when this manager has gone and
    // another stands in Instance, which alone could still be the old one.
    const Ref<GameManager> earlier = GameManager::Instance;
    // A battle being left plays on behind the curtain, and must not judge the next stage's objectives meanwhile.
    if (earlier)
        earlier->SetEnabled(false);
    choose();
    Time::SetScale(1);
    Dialog_Loading::ChangeScene(scene);
    if (!driver.Until([earlier] { return !earlier && GameManager::Instance; }))
        throw std::runtime_error("the battle did not load");
}

void EnterBattle(Driver& driver, int stage, int mode)
{
    EnterBattleScene(driver, "game", [=] { ChooseStage(stage, mode); });
}

void ReferenceBattle::Load() const
{
    ChooseStage(stage, mode);
    HeroPrefs* champion = GameStatic::getHeroPref(hero);
    if (!champion)
        throw std::runtime_error(fmt::format("there is no hero {}", hero));

    const ReferenceLevels levels = LevelsAt(stage, levelShift);
    GameStatic::heroSelected = hero - kFirstHeroId;
    champion->m_unlock = 1;
    champion->m_level = levels.hero;
    champion->m_skill =
        static_cast<int>(std::ranges::count_if(kSkillUnlockLevels, [&](int level) { return level <= levels.hero; }));
    for (SoldierPrefs& soldier : GameStatic::SoldierPrefs) {
        // Soldiers of type 0 stay locked and take the hero's level; the others are unlocked when
        // the stars cover their cost.
        const bool summonedBySkill = soldier.m_type == 0;
        const auto data = Asset<SoldierItemBase>::Load(fmt::format("data/soldiers#{}", soldier.m_id));
        soldier.m_unlock = !summonedBySkill && data->cost <= levels.stars ? 1 : 0;
        soldier.m_level = summonedBySkill ? levels.hero : levels.soldiers;
    }
    // The second skill follows the objectives: the towers' one where they ask for kills by towers,
    // otherwise healing. A table row with more than two castle skills would make at() throw.
    const std::array skills{kFireSkill, WantsTowerKills(stage, mode) ? kTowerSkill : kHealSkill};
    for (int i = 0; i < levels.castleSkills; ++i)
        GameStatic::SkillPrefs.at(skills.at(i)) = {1, levels.castleSkillLevel, 1};
    std::ranges::fill(GameStatic::Tutorials, 1);
    GameStatic::StagePrefs.at(stage - 1).level = mode - 1;

    World::Current().LoadSceneNow("game");
}

// Keeps a reference to the list, which must outlive this object. At least one template is needed,
// as their number is a divisor.
Reinforcements::Reinforcements(GameManager::Side& list, std::vector<TemplateRef> templates, Rect entrance, int units)
    : side(list), kinds(std::move(templates)), area(entrance), strength(units)
{
    // Each kind's pool holds that kind's share, and grows, as the game's pools do, when the kind's losses outrun it.
    for (const TemplateRef kind : kinds) {
        PoolManager::instance()->CreatePool(kind, Share(strength, kinds.size()));
        Preload(kind);
    }
}

// With a strength of 20 and 18 entries on the list, 17 are units and three more are sent. `sent`
// runs on between calls, so the kinds keep taking turns whichever have fallen.
void Reinforcements::FillUp()
{
    // The castle is on the list too.
    while (std::ssize(side) - 1 < strength) {
        const float across = Random::Value();
        const Vec2 point = area.At({across, Random::Value()});
        side.push_back(PoolManager::instance()->ReuseObject(kinds[sent++ % kinds.size()], WithDepth(point)));
    }
}

// Needs a loaded battle. The monsters get the odd unit: 41 makes 20 soldiers and 21 monsters.
HeldFight::HeldFight(int units)
    : soldiers(GameManager::Instance->listCampA,
               {UnitTemplates::Soldier("51002"), UnitTemplates::Soldier("52001"), UnitTemplates::Soldier("51005"),
                UnitTemplates::Soldier("53005")},
               Rect::Around(Vec2(GameManager::Instance->campAPos) + Vec2(2, 0), {3, 1.7f}), units / 2),
      monsters(GameManager::Instance->listCampB,
               {UnitTemplates::Monster("11001"), UnitTemplates::Monster("11003"), UnitTemplates::Monster("11004"),
                UnitTemplates::Monster("11005")},
               Rect::Around(Vec2(GameManager::Instance->campAPos) + Vec2(7, 0), {3, 1.7f}), units - units / 2)
{
}

void HeldFight::Hold()
{
    GameStatic::CurrentHpCampB = GameStatic::HpCampB;
    if (GameStatic::CurrentHpCampA() < GameStatic::HpCampA())
        GameStatic::SetCurrentHpCampA(GameStatic::HpCampA());
    soldiers.FillUp();
    monsters.FillUp();
    // Counted from 1, so the first pick comes after a full interval and not on the first call.
    if (++steps % kLootPickSteps == 0)
        PickLoot();
}

void HeldFight::PickLoot() const
{
    for (const TemplateRef loot : {GameManager::Instance->heapOfGold, GameManager::Instance->heapOfDiamond}) {
        const Ref<SceneObject> pool = PoolManager::instance()->Container(loot);
        if (!pool)
            continue;
        // A pick moves nothing between parents, so the list stays as it is.
        for (SceneObject* heap : pool->Children())
            if (heap->IsActive())
                heap->GetComponent<Heap>()->OnClickPick();
    }
}

} // namespace qv
