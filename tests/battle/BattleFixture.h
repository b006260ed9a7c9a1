#pragma once

#include "battle/GameManager.h"
#include "dev/BattleSetup.h"
#include "dev/Driver.h"
#include "engine/scene/World.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace qv {

/// A campaign battle in the real scene, played through the real pointer.
class BattleFixture : public testing::Test {
protected:
    /// Returns when the curtain has opened.
    void Begin(int stage, int levelShift = 0) { Begin({.stage = stage, .levelShift = levelShift}); }
    void Begin(const ReferenceBattle& battle)
    {
        battle.Load();
        driver.UntilScene("game");
    }

    static GameManager& Director() { return *GameManager::Instance; }
    static void Hit(Ref<SceneObject> unit, float damage) { unit->GetComponent<Unit>()->iHealth->ApplyDamage(damage); }
    static bool IsShown(std::string_view name) { return static_cast<bool>(World::Current().FindNamed(name)); }

    /// The living objects of a side that have that name.
    static int Count(const GameManager::Side& side, std::string_view name)
    {
        return static_cast<int>(
            std::ranges::count_if(side, [name](const Ref<SceneObject>& unit) { return unit->name.starts_with(name); }));
    }

    TestGame game;
    Driver driver{game.GetGame()};
};

} // namespace qv
