#pragma once

#include "units/Unit.h"

#include <memory>

namespace qv {

class Brood;

/// Everything of the enemy side: monsters, bosses, eggs, castle B and its towers.
class MonsterBase : public Unit {
public:
    /// Leaves the broods of its last life.
    void OnObjectReuse() override;
    /// How many of its brood it counts for: one while it lives, and an egg for what will hatch from it.
    virtual int BroodShare() const { return isDead ? 0 : 1; }
    /// Fights for the player's side for `seconds`: what a charmed monster calls up or lays stands with it for what is
    /// left of its charm. It does nothing on what cannot change sides.
    virtual void ShareCharm(float /*seconds*/) {}

    bool isBoss = false;
    /// The brood that a summoner brought it into in this life, if any.
    std::shared_ptr<Brood> brood;
    /// What it has brought in this life; empty until it first summons.
    std::shared_ptr<Brood> offspring;
};

/// The monsters that a summoner has brought in one of its lives, with all that they bring in turn, such as an egg's
/// spiders.
class Brood {
public:
    /// Takes in a monster just brought, for this life of it.
    static void Enter(const std::shared_ptr<Brood>& brood, MonsterBase& member);

    /// The shares of those that live. It forgets those that have died since, or that their pool has handed out again.
    int CountLiving();

private:
    std::vector<Ref<MonsterBase>> members;
};

} // namespace qv
