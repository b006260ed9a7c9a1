#pragma once

#include "battle/GameManager.h"
#include "support/TestGame.h"
#include "units/MonsterController.h"
#include "units/SoldierController.h"

namespace qv {

/// The real battle scene with its castles, pools and minimap, but with no hero, squad or wave: only the units that a
/// test places. Places are measured from the middle of the lane.
class TestBattle : public TestGame {
public:
    /// The hit points of a dummy, which no test exhausts by accident.
    static constexpr float kDummyHp = 100000;

    explicit TestBattle(int stage = 0, int mode = 1);

    static GameManager& Director() { return *GameManager::Instance; }
    static Vec3 At(Vec2 place);

    static Ref<SoldierController> Soldier(int id, Vec2 place = {});
    static Ref<MonsterController> Monster(int id, Vec2 place = {});
    /// A boss, an egg or any other template of the enemy side.
    template <class T>
    static Ref<T> Enemy(TemplateRef source, Vec2 place = {})
    {
        return Director().PoolSpawnMonster(source, At(place))->template GetComponent<T>();
    }

    /// Those on the enemy's side but `earlier` and `caller`: what `caller` has brought since, in a test that places
    /// no other.
    static std::vector<Ref<SceneObject>> BroughtSince(const std::vector<Ref<SceneObject>>& earlier,
                                                      const SceneObject& caller);

    /// Targets without armour that neither walk nor strike, but suffer effects and can be killed.
    static Ref<SoldierController> DummySoldier(Vec2 place = {});
    static Ref<MonsterController> DummyMonster(Vec2 place = {});
    static float Lost(const Fighter& unit) { return unit.hp - unit.currentHp; }
    /// Makes all its damage rolls `roll`.
    static void FixRoll(Fighter& unit, int roll)
    {
        unit.atk = unit.atkMin = unit.atkMax = roll;
        unit.TakeOwnValues();
    }

    /// From now on the arena's rules hold, and the match is running.
    static Ref<PVPController> StartArena();
    /// A soldier of either arena team. It is set up in the next step.
    static Ref<SoldierController> ArenaSoldier(int id, bool isEnemy, Vec2 place = {});
};

} // namespace qv
