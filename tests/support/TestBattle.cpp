/*
 * Builds a quiet battle out of the real game scene and fills it with the units that a test asks
 * for. The constructor loads the scene, lets it set up for one step and then stops the director
 * before the battle starts. Soldiers come from the pool and are entered in the director's
 * container, while monsters and arena soldiers are spawned by the director itself. Dummies are
 * placed like other units and then disabled.
 */
#include "support/TestBattle.h"

#include "arena/PVPController.h"
#include "core/PoolManager.h"
#include "frontend/Dialog_Loading.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

TemplateRef UnitTemplate(const std::string& folder, int id)
{
    return TemplateRef::Load("npc/" + folder + "/" + std::to_string(id));
}

TemplateRef SoldierTemplate(int id)
{
    return UnitTemplate(id < static_cast<int>(EnumID::SoldierID::ID_61001) ? "soldier" : "summoner", id);
}

Ref<SoldierController> PlaceSoldier(TemplateRef source, Vec3 position)
{
    const auto soldier = PoolManager::instance()->Reuse<SoldierController>(source, position);
    GameManager::Instance->AddToSoldierContainer(&soldier->Object());
    return soldier;
}

/// A template with a pool of its own, so that no disabled copy comes back as a fighter.
TemplateRef CopyOf(const std::string& path)
{
    // For "npc/soldier/50001" the text is { "name": "dummy", "extends": "npc/soldier/50001" }. The
    // path goes in unescaped, so it must hold no quotes.
    return Read<TemplateRef>(Content::Adopt(R"({ "name": "dummy", "extends": ")" + path + R"(" })"));
}

template <class Controller>
Ref<Controller> AsDummy(Ref<Controller> unit)
{
    unit->SetEnabled(false);
    // Both are set, so that Lost starts at 0.
    unit->hp = unit->currentHp = TestBattle::kDummyHp;
    unit->armor = 0;
    unit->TakeOwnValues();
    return unit;
}

} // namespace

TestBattle::TestBattle(int stage, int mode)
{
    // Set before the scene loads, so that its set-up already finds them.
    GameStatic::curStageNum = stage;
    GameStatic::curStageMode = mode;
    LoadScene("game");
    Steps();
    // The director has set the castles up, and is waiting to start the battle and open the curtain.
    Director().StopAllRoutines();
    World::Current().FindFirst<Dialog_Loading>()->Object().Destroy();
}

Vec3 TestBattle::At(Vec2 place)
{
    // With camps at x = -8 and x = 12 the middle is 2, so a place with x = 3 lies at 5.
    return WithDepth(Vec2(Director().campAPos + Director().campBPos) * 0.5f + place);
}

Ref<SoldierController> TestBattle::Soldier(int id, Vec2 place)
{
    return PlaceSoldier(SoldierTemplate(id), At(place));
}

Ref<MonsterController> TestBattle::Monster(int id, Vec2 place)
{
    return Enemy<MonsterController>(UnitTemplate("monster", id), place);
}

// Pass a copy of the list made beforehand, not the live list, which would leave nothing to find.
// With A in `earlier` and A, the caller, B and C there now, it returns B and C.
std::vector<Ref<SceneObject>> TestBattle::BroughtSince(const std::vector<Ref<SceneObject>>& earlier,
                                                       const SceneObject& caller)
{
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& monster : Director().listCampB) {
        if (monster.Get() != &caller && std::ranges::find(earlier, monster) == earlier.end())
            found.push_back(monster);
    }
    return found;
}

Ref<SoldierController> TestBattle::DummySoldier(Vec2 place)
{
    return AsDummy(PlaceSoldier(CopyOf("npc/soldier/50001"), At(place)));
}

Ref<MonsterController> TestBattle::DummyMonster(Vec2 place)
{
    return AsDummy(Enemy<MonsterController>(CopyOf("npc/monster/11001"), place));
}

Ref<PVPController> TestBattle::StartArena()
{
    // It finds no teams to line up. Without its clock and its windows, it only keeps the score.
    Director()._pvpController = Make<PVPController>(R"({
        "extends": "scenes/_arena#match",
        "children": {
            "Hud": { "active": false },
            "Win": { "extends": "ui/_widgets#icon", "active": false },
            "Loss": { "extends": "ui/_widgets#icon", "active": false }
        }
    })");
    Director()._pvpController->SetEnabled(false);
    PVPController::isStart = true;
    return Director()._pvpController;
}

Ref<SoldierController> TestBattle::ArenaSoldier(int id, bool isEnemy, Vec2 place)
{
    // PlaceSoldier knows no sides, so this goes through the director, which is told the side.
    return Director().SpawnSoldier(SoldierTemplate(id), At(place), 0, isEnemy)->GetComponent<SoldierController>();
}

} // namespace qv
