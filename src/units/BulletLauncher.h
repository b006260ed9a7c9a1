#pragma once

#include "core/Reusable.h"
#include "engine/scene/Component.h"
#include "units/Damage.h"

namespace qv {

class Animator;

/// A projectile that knows its own speed.
class IBullet {
public:
    virtual ~IBullet() = default;

    virtual void LinearLaunch(Vec3 to) = 0;
    virtual void CurveLaunch(Vec3 from, Vec3 to) = 0;
};

/// A slow shot at a fixed point, which misses a target that has walked on. With an animator it sets the trigger
/// "play" on arrival, and that clip must end in Destroy.
class BulletLauncher final : public Component, public IReusable, public IBullet {
public:
    static void Describe(Schema<BulletLauncher>& schema);

    void LinearLaunch(Vec3 to) override;
    void CurveLaunch(Vec3 from, Vec3 to) override;

    void OnObjectReuse() override {}
    void Destroy() override;

    float atkDamage = 0;
    /// To whom its kills are credited.
    Attacker attacker;
    /// The tag of the units it hurts.
    std::string targetTag;

private:
    void Fly(Tween flight);
    void CheckCollisionObject();

    Ref<Animator> animator;
};

} // namespace qv
