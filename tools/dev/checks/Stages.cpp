// What the campaign, the world map and the objectives demand of each stage.

#include "dev/checks/Stages.h"

#include "battle/CastleLevel.h"
#include "dev/ContentCheck.h"
#include "engine/render/Figure.h"
#include "engine/scene/Schema.h"
#include "frontend/StageRules.h"
#include "missions/MissionKind.h"
#include "missions/Missions.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/Records.h"
#include "units/EnemyFighter.h"
#include "units/Unit.h"

#include <limits>

namespace qv {
namespace {

// Tests whether each campaign stage can be played as its records promise, and whether the monsters
// are put to use. CheckStages takes the stages in order, inspects their enemies, compares their
// waves with those of earlier stages, and weighs the objectives of the higher modes against
// estimates from WaveSupply and TowerCount. CheckEveryMonsterIsMet goes the other way: it gathers
// what the playable stages bring, follows the summons, and looks for fighters left out. Template
// paths link these steps, so this prefix must match the form that Content::List returns. StageMaps
// also serves the rule for tower places in Monsters.cpp.
constexpr std::string_view kMonsterFolder = "npc/monster/";
/// The bosses from here on are the campaign's own; those below run under the boss controller in place of a monster's.
constexpr int kFirstBossOfItsOwn = 20000;

// Seconds between waves, used to count what arrives within a limit, where late waves are the worse
// case.
constexpr float kSlowestWavePace = 14;
// Seconds between waves, used to place the last wave in time.
constexpr float kMeanWavePace = 12;
/// What a wave needs to reach the fighting and to fall.
constexpr float kWaveLifetime = 15;
// Income that is counted besides the rewards for kills.
constexpr float kLeastGoldPerSecond = 8;
/// How much more than an objective asks for must be on offer: of gold and kills, and of kills that others will share.
constexpr float kSupplyMargin = 1.2f;
constexpr float kSharedKillsMargin = 2;

std::vector<LevelItemBase> CampaignStages()
{
    return Read<std::vector<LevelItemBase>>(Content::Load("stages/campaign"));
}

std::string MapOf(const LevelItemBase& stage)
{
    return "map/" + stage.mapID;
}

/// What the waves bring, at their slowest, soon enough to be had within some time.
struct WaveSupply {
    // The first wave comes at 0 and counts as fallen at 15 seconds, the next ones at 29, 43 and
    // 57. A limit of 45 seconds therefore takes in three waves. A wave counts whole or not at all,
    // and the infinite default takes in all of them.
    explicit WaveSupply(const LevelItemBase& stage, float seconds = std::numeric_limits<float>::infinity())
    {
        float fallsAt = kWaveLifetime;
        for (const WaveGroup& wave : stage.enemies) {
            if (fallsAt > seconds)
                break;
            for (const WaveItem& item : wave.waveGroup) {
                monsters += item.num;
                gold += item.num * Asset<MonsterItemBase>::Load("data/monsters#" + item.id)->killReward;
            }
            fallsAt += kSlowestWavePace;
        }
    }

    int monsters = 0;
    int gold = 0;
};

struct TowerCount {
    TowerCount(ContentCheck& check, const LevelItemBase& stage)
    {
        check.Inspect(MapOf(stage), [this](SceneObject& map) {
            for (const Ref<Unit>& unit : map.GetComponentsInChildren<Unit>()) {
                // The player's towers are matched by their exact type name, the enemy's by prefix,
                // so that TowerB2 and TowerB3 both count.
                own += unit->Type().name == "TowerA" ? 1 : 0;
                hostile += unit->Type().name.starts_with("TowerB") ? 1 : 0;
            }
        });
    }

    int own = 0;
    int hostile = 0;
};

/// The highest gold cap that a set of objectives lets the castle reach.
int HighestGoldCap(const ObjectiveList& objectives)
{
    // If a mission of this set restricts the soldiers, the length of its list takes the place of
    // the castle's level: three listed soldiers give the cap of level 3. Without such a mission
    // the highest level applies.
    const auto list = std::ranges::find(objectives, MissionKind::kOnlyListedSoldiers, &BaseMissionType::type);
    return Formula::CalcMaxGoldInGame(list == objectives.end() ? kMaxCastleLevel
                                                               : static_cast<int>((*list)->arrIDHero.size()));
}

void CheckObjectiveSet(ContentCheck& check, const std::string& name, const LevelItemBase& stage,
                       const ObjectiveList& objectives)
{
    const TowerCount towers(check, stage);
    // The first wave starts at 0, so 11 waves put the last one at 10 * 12 = 120 seconds.
    const float lastWaveAt = static_cast<float>(stage.enemies.size() - 1) * kMeanWavePace;
    for (const BaseMissionType* objective : objectives) {
        // Meeting the need exactly is enough. Rounding up affects the message only: a target of 13
        // with the margin of 1.2 wants 15.6, so 15 monsters fail and the message asks for 16.
        const auto need = [&](std::string_view what, float offered, float wanted) {
            check.Expect(offered >= wanted, "{}, \"{}\": the stage has {} {}, and needs {}", name,
                         objective->longDescription, offered, what, std::ceil(wanted));
        };
        const auto target = static_cast<float>(objective->target);
        const float seconds = objective->duration;
        switch (objective->type) {
        case MissionKind::kKillsInTime:
            need("monsters in time", WaveSupply(stage, seconds).monsters, target * kSupplyMargin);
            break;
        // Needs both a tower to do the killing and enough monsters, hence the fall through to the
        // shared count.
        case MissionKind::kKillsByTowers:
            need("towers of the player's", towers.own, 1);
            [[fallthrough]];
        case MissionKind::kKillsBySoldiers:
        case MissionKind::kKillsByHero:
            // With the margin of 2, a target of 20 kills needs 40 monsters over the whole stage.
            need("monsters", WaveSupply(stage).monsters, target * kSharedKillsMargin);
            break;
        case MissionKind::kTowersUnharmed:
            need("towers of the player's", towers.own, 1);
            break;
        case MissionKind::kTowersInTime:
            need("enemy towers", towers.hostile, target);
            break;
        case MissionKind::kGoldInTime:
            // In 60 seconds the income alone gives 60 * 8 = 480, and the rewards of the four waves
            // that fall by then are added. A target of 500 needs 600 in all.
            need("gold in time", WaveSupply(stage, seconds).gold + seconds * kLeastGoldPerSecond,
                 target * kSupplyMargin);
            // However fast gold comes in, a target above the cap is out of reach. It is compared
            // without a margin, and with the whole set, since another objective may lower the cap.
            need("as its gold cap", HighestGoldCap(objectives), target);
            break;
        case MissionKind::kWinInTime:
            // Leaves 30 seconds after the last wave: if that comes at 120, the limit must be at
            // least 150.
            need("seconds after its last wave", seconds - lastWaveAt, 2 * kWaveLifetime);
            break;
        case MissionKind::kNoSoldierCall:
        case MissionKind::kNoHeroSkills:
        case MissionKind::kNoCastleSkills:
            // A win before the time is over would not count.
            need("seconds of waves", lastWaveAt, seconds);
            break;
        default:
            break;
        }
    }
}

/// Adds the figure of each enemy of the stage to `figures`.
void CheckEnemies(ContentCheck& check, const std::string& name, const LevelItemBase& stage,
                  std::set<std::string>& figures)
{
    // A set, so that a monster that comes in several waves is inspected once.
    std::set<std::string> paths;
    if (stage.mapType == 1)
        paths.insert("npc/boss/" + stage.bossID);
    check.Expect(!stage.enemies.empty(), "{} has no waves", name);
    for (const WaveGroup& wave : stage.enemies) {
        check.Expect(!wave.waveGroup.empty(), "{} has an empty wave", name);
        for (const WaveItem& item : wave.waveGroup) {
            paths.insert(std::string(kMonsterFolder) + item.id);
            check.Expect(item.num > 0, "{} sends {} of monster {}", name, item.num, item.id);
        }
    }
    for (const std::string& path : paths) {
        check.Inspect(path, [&](SceneObject& enemy) {
            // CheckStages compares these names with the foe that the stage's dialog shows, so it
            // must call this function first.
            figures.emplace(enemy.GetComponentInChildren<Figure>()->Art());
            check.Expect(static_cast<bool>(enemy.GetComponent<Unit>()->iAttack), "{}: {} cannot attack", name, path);
        });
    }
}

std::string WavesAsText(const LevelItemBase& stage)
{
    std::string text;
    for (const WaveGroup& wave : stage.enemies) {
        for (const WaveItem& item : wave.waveGroup)
            text += fmt::format("{}x{} ", item.num, item.id);
        // The line break keeps the waves apart, so the same groups divided differently give
        // another text. Their order counts as well.
        text += '\n';
    }
    return text;
}

void CheckStages(ContentCheck& check)
{
    const std::vector<LevelItemBase> stages = CampaignStages();
    check.Expect(stages.size() == kStageCount, "the campaign has {} stages, not {}", stages.size(), kStageCount);
    const Json::Array& onWorldMap = Content::Load("ui/map/_stages").AsArray();
    const Missions missions;
    std::set<std::string> seenWaves;
    for (size_t index = 0; index < stages.size(); ++index) {
        const LevelItemBase& stage = stages[index];
        const std::string name = fmt::format("stage {}", index + 1);
        check.Attempt(name, [&] {
            std::set<std::string> figures;
            CheckEnemies(check, name, stage, figures);
            // Compares the waves alone; a different map or boss does not make up for repeated
            // ones.
            check.Expect(seenWaves.insert(WavesAsText(stage)).second, "{} has the waves of an earlier stage", name);
            // The world map may list fewer stages than the campaign has; those past its end have
            // no foe to compare.
            if (index < onWorldMap.size()) {
                const std::string& foe = onWorldMap[index].At("foe").AsString();
                check.Expect(figures.contains(foe), "{}: its dialog shows {}, which never comes", name, foe);
            }
            // Takes the index from 0, unlike the name, and gives null for a stage without
            // objectives.
            if (const BaseMission* set = missions.OfStage(static_cast<int>(index))) {
                // Starts at 2, so mode 1 is not checked for objectives.
                for (int mode = 2; mode <= kStarsPerStage; ++mode)
                    CheckObjectiveSet(check, fmt::format("{} mode {}", name, mode), stage, set->ObjectivesOf(mode));
            }
        });
    }
}

/// Adds the monsters that a template names, such as the eggs that it lays, and the ones that those bring in turn.
void CollectSummons(const Json& value, std::set<std::string>& paths)
{
    // Looks through every value at any depth, whatever its key, but not at the keys themselves. A
    // path is followed only when it is new to the set, which ends the search when monsters bring
    // each other.
    if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject())
            CollectSummons(member, paths);
    } else if (value.IsArray()) {
        for (const Json& item : value.AsArray())
            CollectSummons(item, paths);
    } else if (value.IsString() && value.AsString().starts_with(kMonsterFolder) &&
               paths.insert(value.AsString()).second) {
        CollectSummons(Content::Load(value.AsString()), paths);
    }
}

/// Every monster that can fight, and every boss that stands in for one, comes in some wave of the world map's stages,
/// holds one of them, or is brought by one that does.
void CheckEveryMonsterIsMet(ContentCheck& check)
{
    const std::vector<LevelItemBase> stages = CampaignStages();
    std::set<std::string> met;
    // Stages past the playable ones do not count, so a monster that comes only there is reported.
    for (size_t index = 0; index < std::min<size_t>(stages.size(), kPlayableStages); ++index) {
        const LevelItemBase& stage = stages[index];
        if (stage.mapType == 1)
            met.insert("npc/boss/" + stage.bossID);
        for (const WaveGroup& wave : stage.enemies) {
            for (const WaveItem& item : wave.waveGroup)
                met.insert(std::string(kMonsterFolder) + item.id);
        }
    }
    // Starts from a copy because CollectSummons adds to `met` on the way. The copied paths are
    // loaded here directly: they are in the set already, so the search would not follow them by
    // itself.
    for (const std::string& path : std::set<std::string>(met))
        CollectSummons(Content::Load(path), met);

    for (const char* folder : {"npc/monster", "npc/boss"}) {
        for (const std::string& path : Content::List(folder, ".json")) {
            check.Inspect(path, [&](SceneObject& object) {
                const auto enemy = object.GetComponent<EnemyFighter>();
                // The null test must come first, as not every template has an EnemyFighter. The
                // limit on the id exempts the campaign's own bosses: 20001 need not be met, 13006
                // must be.
                const bool fights = enemy && enemy->iAttack && enemy->monsterItemBase->id < kFirstBossOfItsOwn;
                check.Expect(!fights || met.contains(path), "{}: no stage of the world map brings it", path);
            });
        }
    }
}

} // namespace

// Stages that share a map give one path, so callers inspect each map once.
std::set<std::string> StageMaps()
{
    std::set<std::string> paths;
    for (const LevelItemBase& stage : CampaignStages())
        paths.insert(MapOf(stage));
    return paths;
}

REGISTER_CONTENT_RULE(CheckStages);
REGISTER_CONTENT_RULE(CheckEveryMonsterIsMet);

} // namespace qv
