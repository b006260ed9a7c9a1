#pragma once

#include "attacks/AttackBase.h"
#include "state/Constant.h"
#include "units/MonsterController.h"
#include "units/SoldierBase.h"

#include <optional>

namespace qv {

/// The base of the monsters' and bosses' attack components. The foe is the target on the player's side, or another
/// monster under hypnosis.
class MonsterAttackBase : public AttackBase {
public:
    /// Some throws are only made while this share of the distance to the target is within reach.
    static constexpr float kThrowShare = 0.85f;
    /// Seconds from the death of a monster that bursts to its burst.
    static constexpr float kBurstDelay = 0.3f;

    void OnLoad() override;

protected:
    Ref<Unit> Foe() const override;
    void Arm(BulletBase& bullet) const override;

    /// Like Foe, but never the monster left over from a hypnosis that has ended.
    Ref<Unit> StrictFoe() const { return enemy->target ? enemy->StrictFoe() : nullptr; }
    /// The blow is its timed special, and the target is neither a castle nor a tower.
    bool IsSpecialOnUnit() const { return enemy->isSpecialAtk && Foe() && enemy->HasNonTowerTarget(); }
    /// The tag of the units it fights now.
    std::string_view FoeTag() const;

    /// Its attack value, for the moves that make no roll.
    float FixedDamage() const { return static_cast<float>(enemy->atk); }
    /// The end of a dash, which hits the strict foe.
    void StunAndStrike(float seconds, float damage) const;
    /// Hurts each soldier within `radius` of its centre by `damage()`.
    template <class F>
    void StrikeSoldiersAround(float radius, F&& damage) const
    {
        ForEachAround(radius, Constant::SOLDIER_TAG,
                      [&damage](SceneObject&, IHealth& health) { health.ApplyDamage(damage()); });
    }
    /// Calls up pooled monsters on valid ground within 1 of itself, if it has room for them (see HasRoomInBrood).
    void Summon(TemplateRef minion, int count = 1, std::optional<int> broodLimit = {}) const;
    /// It may call up more: there is a battle to join that is not decided (there is none on a contact sheet), and,
    /// with a bound, fewer than that many of those it has brought in this life, and theirs, live.
    bool HasRoomInBrood(std::optional<int> broodLimit) const;
    /// Those that it has brought in this life.
    const std::shared_ptr<Brood>& OwnBrood() const;
    /// Takes in a monster that it has just called up: into its brood, if it keeps one, and onto the side that it
    /// fights for.
    void Adopt(MonsterBase& newcomer) const;

    /// Empty on a boss.
    Ref<MonsterController> monster;
    /// The controller of a monster or of a boss.
    Ref<EnemyFighter> enemy;
};

/// A monster whose first attack is a plain blow.
class MeleeMonsterAttack : public MonsterAttackBase {
public:
    void Attack1() override { Strike(Roll()); }
};

/// A monster whose first attack is a straight shot.
class BoltMonsterAttack : public MonsterAttackBase {
public:
    static void Describe(Schema<BoltMonsterAttack>& schema);

    void OnStart() override { CreatePool(bulletPrefab, 10); }
    void Attack1() override { Shoot(bulletPrefab, Roll(), Line{}); }

protected:
    TemplateRef bulletPrefab;
};

} // namespace qv
