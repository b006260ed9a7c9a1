#pragma once

#include "attacks/SoldierAttackBase.h"

namespace qv {

/// The further verbs of the soldiers that are bought with gold.
class SummonableAttack : public SoldierAttackBase {
protected:
    /// The splash of a sweeping blow, which catches only those who stand on the foe's toes.
    static constexpr float kSweepRadius = 0.1f;

    /// Sends a BulletLauncher with a fresh roll at the foe. Its kills are credited to nobody.
    void Hurl(TemplateRef launcher, Ref<SceneObject> muzzle) const;
    /// Makes a SoldierSkill of this soldier's.
    void Cast(TemplateRef skill, Vec3 position) const;
    /// Brings a unit of its own side, whether or not the point can be walked on.
    void Summon(TemplateRef unit, Vec2 point) const;
    /// The same at a random point within one unit of it.
    void SummonNearby(TemplateRef unit) const;
};

/// A summon that strikes plain blows and dies by itself, that many seconds after each of its placements.
class TimedSummon : public SoldierAttackBase {
public:
    void OnEnable() override;
    void Attack1() override { Strike(Roll()); }

protected:
    explicit TimedSummon(float seconds) : lifeTime(seconds) {}

private:
    float lifeTime;
};

} // namespace qv
