#pragma once

#include "units/BulletBase.h"

namespace qv {

class Animator;

/// A monster's shot. It is gone 1.2 s after it was taken from its pool, wherever it is by then.
class MonsterBullet final : public BulletBase {
public:
    static void Describe(Schema<MonsterBullet>& schema);

    using BulletBase::CurveLaunch;
    void OnObjectReuse() override;
    /// Flies from where it was placed, at `speed` units a second.
    void LinearLaunch(Vec3 from, Vec3 to, float speed) override;
    void CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish) override;

    /// It slows the units it hits.
    bool timeSlow = false;

private:
    void CheckCollisionObject();
    void Vanish(float delay);

    /// Optional; its trigger "play" shows the hit.
    Ref<Animator> _anim;
    Landing callback;
    /// Once it has been launched with a landing call, all its hits show an explosion.
    bool explodes = false;
};

} // namespace qv
