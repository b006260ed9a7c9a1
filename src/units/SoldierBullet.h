#pragma once

#include "units/BulletBase.h"

namespace qv {

class Animator;
class SoldierController;

/// A shot of the player's side, or of either arena team.
class AllyBullet : public BulletBase {
public:
    /// It is fired by nobody until its launcher says otherwise.
    void OnObjectReuse() override { _soldier = {}; }

    /// The launcher, for whose side at the launch it fights; without one it is on the player's side.
    Ref<SoldierController> _soldier;

protected:
    void FlyStraight(Vec3 from, Vec3 to, float speed, Action arrived);
    /// Takes its launcher's present side, as each launch must before it flies.
    void TakeSide();
    /// Hurts the foes within `radiusAoe`, of the side that it was not launched for.
    void CheckCollisionObject();
    /// Just before a victim is hurt.
    virtual void OnHit(SceneObject& victim) = 0;

private:
    /// It was launched for the arena's opponents.
    bool forOpponents = false;
};

/// An arrow, bolt or bomb. After an arc without a landing call it stays where it fell and fades; if it
/// has an animator, the trigger "play" shows that landing.
class SoldierBullet final : public AllyBullet {
public:
    using BulletBase::CurveLaunch;
    void LinearLaunch(Vec3 from, Vec3 to, float speed) override;
    void CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish) override;

private:
    void OnHit(SceneObject& victim) override;
    void Land();

    Landing callback;
    /// Once it has been launched with a landing call, all its hits show an explosion.
    bool explodes = false;
};

/// A straight shot that bursts where it hits, through its animator's trigger "play".
class LightBullet final : public AllyBullet {
public:
    static void Describe(Schema<LightBullet>& schema);

    void LinearLaunch(Vec3 from, Vec3 to, float speed) override;

private:
    void OnHit(SceneObject& /*victim*/) override { DestroyExplode(); }
    void DestroyExplode();

    Ref<Animator> animator;
};

} // namespace qv
