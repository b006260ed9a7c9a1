// The shots of the player's tower and of the mortar.

#include "battle/GameManager.h"
#include "core/MotionUtils.h"
#include "core/PoolManager.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/BulletBase.h"
#include "units/Damage.h"

namespace qv {
namespace {

/// Hurts the monsters around its landing point, and credits its `id` with the kills.
class TowerBullet final : public BulletBase {
public:
    using BulletBase::CurveLaunch;

    void LinearLaunch(Vec3 from, Vec3 to, float speed) override
    {
        // The monsters are tested once, where the flight ends, so those it passes on the way take
        // no harm. Destroy comes last because the hit test reads the bullet's own position.
        const auto land = [this] {
            CheckCollisionObject();
            Destroy();
        };
        StartRoutine(MotionUtils::Linear(
            from, to, [this](Vec3 point) { FlyTo(point); }, land, speed));
    }

    void CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish) override
    {
        // This has to run before the next line moves OnFinish away, as a call that has been moved
        // from may test as empty. The "or" keeps a true value from an earlier launch.
        explodes = explodes || OnFinish;
        const auto land = [this, callback = std::move(OnFinish)] {
            CheckCollisionObject();
            // Without a landing call the bullet stays where it fell and fades for kFadeTime
            // seconds before it goes. With one, the call gets the position and the bullet goes at
            // once.
            if (!callback)
                return FadeColor([this] { Destroy(); }, kFadeTime);
            callback(Position());
            Destroy();
        };
        StartRoutine(ProjectileUtils::Curve(
            from, to,
            [this](Vec2 point) {
                FlyTo({point, 0});
            },
            land, speed, gravity));
    }

private:
    static constexpr float kFadeTime = 3;

    void CheckCollisionObject() const
    {
        // The explosion is placed at each victim and not at the landing point, so one shot that
        // hits three monsters adds three.
        const auto hit = [this](SceneObject& monster, IHealth& health) {
            if (explodes)
                GameManager::Instance->addExplosive(monster.Position());
            health.ApplyDamage(id, damage);
        };
        ForEachShotVictim(Position(), radiusAoe, BattleSide::Monsters(), {}, hit);
    }

    /// Once it has been launched with a landing call, all its hits show an explosion.
    bool explodes = false;
};

/// The mortar's shell, which bursts where it lands whether or not anyone is still there.
class TowerB2Bullet final : public BulletBase {
public:
    static void Describe(Schema<TowerB2Bullet>& schema)
    {
        schema.Base<BulletBase>()
            .Required("shadow", &TowerB2Bullet::shadow)
            .Required("effectBoom", &TowerB2Bullet::effectBoom)
            .Required("targetLayerMask", &TowerB2Bullet::targetLayerMask);
    }

    using BulletBase::CurveLaunch;

    void LinearLaunch(Vec3 from, Vec3 to, float speed) override
    {
        const auto step = [this](Vec3 point) { SetPosition(point); };
        StartRoutine(MotionUtils::Linear(
            from, to, step, [this] { Burst({}); }, speed));
    }

    void CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing OnFinish) override
    {
        // FlyTo moves the shell, then the shadow is put kShadowDrop under the same point: a shell
        // at y 2 has its shadow at y 1.5. Its rotation is set back to 0 at each step, so it stays
        // level.
        const auto step = [this](Vec2 point) {
            FlyTo({point, 0});
            shadow->SetPosition({point.x, point.y - kShadowDrop, 0});
            shadow->SetRotation(0);
        };
        const auto land = [this, callback = std::move(OnFinish)] { Burst(callback); };
        StartRoutine(ProjectileUtils::Curve(from, to, step, land, speed, gravity));
    }

    // The effect is taken from the pool while the position can still be read, before the base
    // class ends the shell. It shows on any call of Destroy, not just after a burst.
    void Destroy() override
    {
        PoolManager::instance()->ReuseObject(effectBoom, Position());
        BulletBase::Destroy();
    }

private:
    static constexpr float kSplashRadius = 0.5f;
    static constexpr float kShadowDrop = 0.5f;

    // The callback may be empty, as it is after a linear launch. Damage goes first and Destroy
    // last, since both the splash and the callback need the shell's position.
    void Burst(const Landing& callback)
    {
        ForEachVictim(Position(), kSplashRadius, targetLayerMask, Constant::SOLDIER_TAG,
                      [this](SceneObject&, IHealth& health) { health.ApplyDamage(damage); });
        if (callback)
            callback(Position());
        Destroy();
    }

    Ref<SceneObject> shadow;
    TemplateRef effectBoom;
    LayerMask targetLayerMask;
};

} // namespace

REGISTER_COMPONENT(TowerBullet);
REGISTER_COMPONENT(TowerB2Bullet);

} // namespace qv
