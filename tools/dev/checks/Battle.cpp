// What the rules of a battle demand of the maps, the castles and the HUD.

#include "battle/Castles.h"
#include "battle/MapObjects.h"
#include "battle/hud/CastlePanel.h"
#include "battle/hud/UIManager.h"
#include "dev/ContentCheck.h"
#include "dev/checks/Stages.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Schema.h"
#include "state/Formula.h"

namespace qv {
namespace {

/// One stage's objective cuts the gold cap to this.
constexpr int kLowestGoldCap = 600;
/// The cards tell a first win by the star that is not yet recorded when they are dealt.
constexpr float kRewardCardsDelay = 2;

bool IsNear(float value, float wanted)
{
    // Allows a tenth of a unit either way: for a wanted -1, a value of -0.95 passes and -0.8 does
    // not.
    return std::abs(value - wanted) <= 0.1f;
}

/// The one collider of a castle, measured from its origin.
Rect WallsOf(ContentCheck& check, const std::string& map, Unit& castle)
{
    const auto colliders = castle.Object().GetComponentsInChildren<Collider>();
    check.Expect(colliders.size() == 1, "{}: {} needs exactly one collider", map, castle.Object().name);
    const Rect bounds = colliders.at(0)->Bounds();
    check.Expect(bounds.Contains(castle.centerPoint()), "{}: shots at {} miss its collider", map, castle.Object().name);
    // Subtracting the origin makes the limits in CheckMaps hold wherever a map places its castle:
    // with the origin at x 5, a wall ending at 5.2 is measured as 0.2.
    const Vec2 origin = castle.Position();
    return {bounds.min - origin, bounds.max - origin};
}

void CheckMaps(ContentCheck& check)
{
    for (const std::string& path : StageMaps()) {
        check.Inspect(path, [&](SceneObject& map) {
            const Rect wallsA = WallsOf(check, path, *map.GetComponentInChildren<CampAController>());
            // Only the right edge is held to a set place. Downwards and upwards these are least
            // extents, so a collider reaching 1.6 below the origin passes as well.
            check.Expect(IsNear(wallsA.max.x, 0.2f) && wallsA.min.y <= -1.4f && wallsA.max.y >= 0,
                         "{}: castle A's collider must end 0.2 right of its origin, and reach 1.4 below it", path);

            CampBController& castleB = *map.GetComponentInChildren<CampBController>();
            const Rect wallsB = WallsOf(check, path, castleB);
            // Three sides are fixed here, within the tolerance of IsNear; the right one is free.
            check.Expect(IsNear(wallsB.min.x, -1) && IsNear(wallsB.min.y, -1) && IsNear(wallsB.max.y, 0.4f),
                         "{}: castle B's collider must start 1 left of its origin, and span y -1 to 0.4", path);
            const auto events = castleB.GetComponent<Animator>()->StateEvents("fall");
            // Other events may come earlier in the clip, since only the last one is compared. The
            // test for an empty list must stay in front, as back() needs an element.
            check.Expect(!events.empty() && events.back().second == "OnCampBFalled",
                         "{}: castle B's fall must end in OnCampBFalled", path);

            for (const std::string_view tag : {"CampAContainer", "CampBContainer"}) {
                int found = 0;
                map.Visit([&](const SceneObject& object) { found += object.tag == tag ? 1 : 0; });
                // Two tagged objects fail just as none does.
                check.Expect(found == 1, "{} needs one object tagged {}", path, tag);
            }
        });
    }
}

void CheckCastlePanel(ContentCheck& check, SceneObject& hud)
{
    // The panel's own costs are the reference, and each button's copy has to equal them, or the
    // price would depend on how the player orders the upgrade.
    const PerUpgrade<int> costs = hud.GetComponentInChildren<UICampA>()->arrCost;
    const auto buttons = hud.GetComponentsInChildren<BtnUnlockSummon>();
    for (const Ref<BtnUnlockSummon>& button : buttons)
        check.Expect(button->arrCost == costs, "{} and the hot key differ on the costs", button->Object().Path());
    // Depends on the order in which the buttons are found in the HUD, so moving another one to the
    // front breaks this rule.
    check.Expect(buttons.at(0)->summonType == 1 && buttons.at(0)->arrSummonID[0] == EnumID::SoldierID::ID_61001,
                 "the first upgrade button must bring 61001, which the tutorial unlocks");

    // Gold cannot grow past the cap, so in the stage with the cut a first upgrade at 650 could
    // never be bought.
    check.Expect(costs[0] <= kLowestGoldCap, "the first castle upgrade costs more than {}", kLowestGoldCap);
    for (int level = 0; level < kMaxCastleLevel; ++level) {
        // The cost at index 0 is paid by a castle of level 0, under the cap of that same level. A
        // dearer upgrade would stay out of reach, and so would all levels after it.
        check.Expect(costs[level] <= Formula::CalcMaxGoldInGame(level),
                     "the upgrade of a castle of level {} costs more than its gold cap", level);
    }
}

void CheckWinWindow(ContentCheck& check, const SceneObject& window)
{
    const auto events = window.GetComponent<Animator>()->StateEvents("show");
    // An event is a pair of time and name. SetStar must come strictly after 2 seconds, so that the
    // cards are dealt while the star is still unrecorded; earlier, a first win would look like a
    // repeated one. A third event in the clip fails the rule too.
    check.Expect(events.size() == 2 && events[0].second == "SetStar" && events[0].first > kRewardCardsDelay &&
                     events[1].second == "AnimationEnded",
                 "the win window's clip must call SetStar later than {} s, then AnimationEnded", kRewardCardsDelay);
}

void CheckBattleScene(ContentCheck& check)
{
    const auto roots = ObjectBuilder::BuildScene(Content::Load("scenes/game"), false);
    for (const Ref<SceneObject>& root : roots) {
        // The first root with a UIManager is taken for the HUD and ends the search; the failure
        // below is reached only when no root has one.
        if (const Ref<UIManager> hud = root->GetComponent<UIManager>()) {
            CheckCastlePanel(check, *root);
            CheckWinWindow(check, *hud->dialogGameWined);
            // Compared by type name, and it may sit anywhere among the window's components.
            const auto countsLosses = [](const auto& part) { return part->Type().name == "Dialog_GameOver"; };
            check.Expect(std::ranges::any_of(hud->dialogGameEnded->Components(), countsLosses),
                         "the loss window must carry Dialog_GameOver, or losses are not counted");
            return;
        }
    }
    check.Expect(false, "scenes/game has no HUD");
}

} // namespace

REGISTER_CONTENT_RULE(CheckMaps);
REGISTER_CONTENT_RULE(CheckBattleScene);

} // namespace qv
