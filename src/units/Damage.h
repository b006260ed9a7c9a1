#pragma once

#include "engine/physics/Physics.h"
#include "units/Contracts.h"
#include "units/Sides.h"

#include <string>

namespace qv {

/// The attacker to which the shots of the player's towers credit their kills.
inline constexpr int kTowerAttackerId = 7003;

/// The damage rule: armour 100 halves a hit. Armour below 0 counts as none.
inline float DamageAfterArmor(float damage, int armor)
{
    return 100.0f / static_cast<float>(std::max(armor, 0) + 100) * damage;
}

inline void Hurt(IHealth& victim, Attacker attacker, float damage)
{
    attacker ? victim.ApplyDamage(*attacker, damage) : victim.ApplyDamage(damage);
}

/// Calls `action(SceneObject&, IHealth&)` for each object in a circle that has the tag and can be hurt.
template <class F>
void ForEachVictim(Vec2 center, float radius, LayerMask layers, std::string_view tag, F&& action)
{
    for (const Collider* collider : Physics::OverlapCircle(center, radius, layers)) {
        SceneObject& object = collider->Object();
        if (object.tag != tag)
            continue;
        if (const auto health = object.GetComponent<IHealth>())
            action(object, *health);
    }
}

/// Calls `action(SceneObject&, IHealth&)` for each object that a shot landing in a circle hurts: those of `side`, or
/// its castle if `castleTag` names it. A shot finds them as blows do, on the side's layer and then by the tag, so a
/// charmed monster, which keeps its tag but leaves its layer, is spared by both.
template <class F>
void ForEachShotVictim(Vec2 center, float radius, const BattleSide& side, std::string_view castleTag, F&& action)
{
    for (const Collider* collider : Physics::OverlapCircle(center, radius, side.layer)) {
        SceneObject& object = collider->Object();
        if (object.tag != side.tag && (castleTag.empty() || object.tag != castleTag))
            continue;
        // Castle A's collider is a child of the castle.
        if (const auto health = object.GetComponentInParent<IHealth>())
            action(object, *health);
    }
}

/// Hurts each object in a circle that has the tag and can be hurt. The tag is copied, since a death can change it.
inline void HurtAround(Vec2 center, float radius, LayerMask layers, std::string tag, Attacker attacker, float damage)
{
    ForEachVictim(center, radius, layers, tag, [&](SceneObject&, IHealth& health) { Hurt(health, attacker, damage); });
}

} // namespace qv
