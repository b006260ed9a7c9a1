// What the rules of a battle demand of the stages, the maps, the castles and the HUD.

#include "battle/Castles.h"
#include "battle/MapObjects.h"
#include "battle/UnitTemplates.h"
#include "battle/hud/CastlePanel.h"
#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "state/Definitions.h"
#include "state/Formula.h"

namespace qv {
namespace {

/// These have no attack, so a battle against them would never end.
const std::set<std::string> kHarmlessMonsters{"11017", "11018", "11019"};
/// One stage's objective cuts the gold cap to this.
constexpr int kLowestGoldCap = 600;

bool IsNear(float value, float wanted)
{
    return std::abs(value - wanted) <= 0.1f;
}

void CheckStages(ContentCheck& check)
{
    int number = 0;
    for (const LevelItemBase& stage : Read<std::vector<LevelItemBase>>(Content::Load("stages/campaign"))) {
        check.Attempt(fmt::format("stage {}", ++number), [&] {
            TemplateRef::Load("map/" + stage.mapID);
            if (stage.mapType == 1)
                UnitTemplates::Boss(stage.bossID);
            check.Expect(!stage.enemies.empty(), "stage {} has no waves", number);
            for (const WaveGroup& wave : stage.enemies) {
                for (const WaveItem& item : wave.waveGroup) {
                    UnitTemplates::Monster(item.id);
                    check.Expect(item.num > 0, "stage {} sends {} of monster {}", number, item.num, item.id);
                    check.Expect(!kHarmlessMonsters.contains(item.id), "stage {}: {} cannot attack", number, item.id);
                }
            }
        });
    }
}

/// The one collider of a castle, measured from its origin.
Rect WallsOf(ContentCheck& check, const std::string& map, Unit& castle)
{
    const auto colliders = castle.Object().GetComponentsInChildren<Collider>();
    check.Expect(colliders.size() == 1, "{}: {} needs exactly one collider", map, castle.Object().name);
    const Rect bounds = colliders.at(0)->Bounds();
    check.Expect(bounds.Contains(castle.centerPoint()), "{}: shots at {} miss its collider", map, castle.Object().name);
    const Vec2 origin = castle.Position();
    return {bounds.min - origin, bounds.max - origin};
}

void CheckMaps(ContentCheck& check)
{
    for (const std::string& path : Content::List("map", ".json")) {
        check.Inspect(path, [&](SceneObject& map) {
            const Rect wallsA = WallsOf(check, path, *map.GetComponentInChildren<CampAController>());
            check.Expect(IsNear(wallsA.max.x, 0.2f) && wallsA.min.y <= -1.4f && wallsA.max.y >= 0,
                         "{}: castle A's collider must end 0.2 right of its origin, and reach 1.4 below it", path);

            CampBController& castleB = *map.GetComponentInChildren<CampBController>();
            const Rect wallsB = WallsOf(check, path, castleB);
            check.Expect(IsNear(wallsB.min.x, -1) && IsNear(wallsB.min.y, -1) && IsNear(wallsB.max.y, 0.4f),
                         "{}: castle B's collider must start 1 left of its origin, and span y -1 to 0.4", path);
            const auto events = castleB.GetComponent<Animator>()->StateEvents("fall");
            check.Expect(!events.empty() && events.back().second == "OnCampBFalled",
                         "{}: castle B's fall must end in OnCampBFalled", path);

            for (const std::string_view tag : {"CampAContainer", "CampBContainer"}) {
                int found = 0;
                map.Visit([&](const SceneObject& object) { found += object.tag == tag ? 1 : 0; });
                check.Expect(found == 1, "{} needs one object tagged {}", path, tag);
            }
        });
    }
}

void CheckCastleUpgrades(ContentCheck& check)
{
    const auto costs = Read<PerUpgrade<int>>(Content::Load("data/castle#upgradeCosts"));
    check.Expect(costs[0] <= kLowestGoldCap, "the first castle upgrade costs more than {}", kLowestGoldCap);
    for (int level = 0; level < kMaxCastleLevel; ++level) {
        check.Expect(costs[level] <= Formula::CalcMaxGoldInGame(level),
                     "the upgrade of a castle of level {} costs more than its gold cap", level);
    }
}

} // namespace

REGISTER_CONTENT_RULE(CheckStages);
REGISTER_CONTENT_RULE(CheckMaps);
REGISTER_CONTENT_RULE(CheckCastleUpgrades);

} // namespace qv
