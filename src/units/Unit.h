#pragma once

#include "core/Reusable.h"
#include "units/Contracts.h"

#include <memory_resource>
#include <vector>

namespace qv {

class GameManager;

/// Anything that takes part in a battle and can be attacked: it is a SoldierBase or a MonsterBase.
class Unit : public Component, public IReusable, public IDeath, public IEffect {
public:
    static constexpr Vec3 RESET_POSITION{-100, -100, -100};
    static constexpr Vec2 RESET_SCALE{1, 1};

    static void Describe(Schema<Unit>& schema);

    /// Where shots aim, hits show and splashes start.
    virtual Vec2 centerPoint() const { return Position(); }

    /// Finds `iHealth` and `iAttack`.
    void OnLoad() override;
    void OnObjectReuse() override {}
    /// Parks it for its pool.
    void Destroy() final;

    bool isDead = false;
    /// A castle or a tower, which effects, skills and special attacks leave alone.
    bool isTower = false;
    Ref<IHealth> iHealth;
    /// Empty on what does not attack.
    Ref<IAttack> iAttack;
    Ref<GameManager> gameManager;
    /// Twice the size of its collider: the scale of the marks put on it.
    float useableHeight = 0;
    float useableWidth = 0;

protected:
    /// Listens to a foe's death for the present life only.
    void WatchDeathOf(Unit& foe, std::function<void()> action);
    /// At its death: tells those that aimed at it, and leaves its own foes' lists.
    void EndLife();
    /// At each hand-out: a copy that left its last life without dying still lists that life's attackers and is on its
    /// foes' lists, and a pooled copy is told of nothing that an earlier life aimed at.
    void ForgetLastLife();

private:
    void StopWatchingDeaths();

    /// The foes whose lists name it, and some that no longer do.
    std::pmr::vector<Ref<Unit>> watchedDeaths{DeathWatchRoom()};
};

} // namespace qv
