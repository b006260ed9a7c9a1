#pragma once

#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"

#include <memory_resource>
#include <optional>

// What attacks, skills and items may ask of a unit, whatever its kind.

namespace qv {

/// The identifier of the unit to which a kill is credited, if any.
using Attacker = std::optional<int>;

class IHealth {
public:
    virtual ~IHealth() = default;

    virtual void ApplyDamage(float damage) = 0;
    /// `id` is the attacker's, by which a kill is credited.
    virtual void ApplyDamage(int id, float damage) = 0;
    /// Splash: hurts every unit of the receiver's side within `radius` of its centre, itself included.
    virtual void ApplyDamageToNeighbourOject(float damage, float radius) = 0;
    virtual void ApplyDamageToNeighbourOject(int id, float damage, float radius) = 0;
    virtual void AdditionHealth(int hp) = 0;
};

/// What a unit's moves do at their hit frames. A unit overrides those it has.
class IAttack {
public:
    virtual ~IAttack() = default;

    virtual void Attack1() {}
    virtual void Attack2() {}
    virtual void Attack3() {}
    virtual void Skill1() {}
    virtual void Skill2() {}
    virtual void Skill3() {}
    virtual void Skill4() {}
};

/// Where the units' lists of those watching their deaths, and of the deaths they watch, take their room: a list gives
/// its room back at each death, and so a battle goes on with the blocks it has once its crowd is at its height.
std::pmr::memory_resource* DeathWatchRoom();

class IDeath {
public:
    /// Those that took this unit for their target in its present life.
    Signal<> OnKilled{DeathWatchRoom()};

    /// Tells them of the death and ends their subscriptions, so that a pooled copy starts its next life with none:
    /// a listener of an earlier life would otherwise drop whatever target it has when this copy dies again.
    void AnnounceKilled()
    {
        OnKilled();
        OnKilled.Release();
    }
};

/// The status effects. A kind of unit is immune to those it does not override, and an effect that is running is
/// neither stacked nor extended. Times are in seconds; `isDir` pushes to the right.
class IEffect {
public:
    virtual ~IEffect() = default;

    virtual void Mist(int /*armor*/, float /*time*/) {}
    virtual void ReflectDamage(SceneObject& /*attacker*/, float /*damage*/) {}
    /// For a while each attack heals.
    virtual void RecoverHp() {}
    virtual void RecoverHp(float /*time*/, float /*rate*/, int /*hp*/) {}
    virtual void Slow() {}
    /// The enemy side's push: backwards from where the unit faces.
    virtual void PushAndSlow() {}
    virtual void PushAndStun(float /*time*/, bool /*isDir*/) {}
    virtual void PushAndSlow(bool /*isDir*/) {}
    /// Holds the unit and squeezes it for `damagePer` at each tick, crediting `attacker` with a kill. A soldier or hero
    /// shows `effect` on itself for as long, if one is given.
    virtual void Rope(float /*time*/, float /*damagePer*/, TemplateRef /*effect*/, Attacker /*attacker*/) {}
    virtual void Hypnotize() {}
    /// The bag's poison, which takes a share of the victim's hit points.
    virtual void Poison() {}
    virtual void Poison(float /*health*/) {}
    virtual void SpeedUp() {}
    virtual void BuffDragon(float /*time*/) {}
    virtual void Freeze() {}
    virtual void Wrath() {}
    virtual void Thunder() {}
    virtual void ArmorBreaking(float /*time*/) {}
    virtual void Stun(float /*time*/) {}
    virtual void IncreaseDamage(float /*percent*/, float /*time*/) {}
    virtual void IncreaseDef(float /*percent*/, float /*time*/) {}
    virtual void LifeSteal() {}
    virtual void Silent(float /*time*/) {}
    virtual void Lock(float /*time*/) {}
    virtual void Importal(float /*time*/) {}

    bool isRope = false;
    /// It fights for the other side.
    bool isHypnotize = false;
    /// Who hits it owes it a call of ReflectDamage.
    bool isReflect = false;
    bool isRecoverHp = false;
};

} // namespace qv
