/*
 * Flies shots along a path in a routine and settles the hit at its end with a circle query over
 * _layerMask. Arrows take a curve and fireballs a line, and both do their damage through
 * HurtFoesWithin. A fireball can also burst earlier, through its trigger. Whoever launches a shot
 * has to set its id, damage and _layerMask first.
 */
#include "hero/HeroShots.h"

#include "core/MotionUtils.h"
#include "engine/scene/Schema.h"
#include "hero/Blow.h"

namespace qv {
namespace {

/// The Wind Ranger's arrow. One that finds nobody sticks in the ground and fades.
class Arrow__90002 : public HeroShot {
public:
    void CurveLaunchObject(Vec2 from, Ref<SceneObject> to, float speed) override
    {
        constexpr float kGravity = 9.81f;
        StartRoutine(ProjectileUtils::CurveObject(
            from, to,
            [this](Vec2 point) {
                FlyTo({point, 0});
            },
            [this] { Land(); }, speed, kGravity));
    }

private:
    // Virtual so that a subclass can change who gets the credit and keep the flight and the
    // landing.
    virtual Attacker Credit() const { return id; }

    void Land()
    {
        constexpr float kTipRadius = 0.01f;
        constexpr float kFadeSeconds = 3;
        // The condition itself deals the damage; its result then decides between vanishing at once
        // and fading for three seconds.
        if (HurtFoesWithin(kTipRadius, Credit()))
            Destroy();
        else
            FadeColor([this] { Destroy(); }, kFadeSeconds);
    }
};

/// A Grove Archer's arrow, whose kills are nobody's.
class Arrow__91002 final : public Arrow__90002 {
    Attacker Credit() const override { return {}; }
};

/// The Ember Sorceress's fireball. A template that switches its box on in flight makes it burst on the first foe in
/// its way.
class Fire__90005 final : public HeroShot {
public:
    static void Describe(Schema<Fire__90005>& schema)
    {
        schema.Base<BulletBase>().Field("boxCollider", &Fire__90005::boxCollider);
    }

    void OnObjectReuse() override
    {
        // Shots are reused, so the box may still be on from the last flight. The field is
        // optional, hence the check.
        if (boxCollider)
            boxCollider->SetEnabled(false);
    }

    void OnTriggerEnter(Collider& other) override
    {
        const auto health = other.GetComponent<IHealth>();
        if (!health || !_layerMask.Has(other.Object().GetLayer().Index()))
            return;
        // Units pass the hit on to neighbours within 0.1, while a castle takes the damage alone.
        if (IsPrey(other.Object(), Prey::Units))
            health->ApplyDamageToNeighbourOject(id, damage, kBurstRadius);
        else
            health->ApplyDamage(damage);
        Destroy();
    }

    void LinearLaunchObject(Vec3 from, Ref<SceneObject> to, float speed) override
    {
        StartRoutine(MotionUtils::LinearObject(
            from, to, [this](Vec3 point) { FlyTo(point); }, [this] { CheckCollision(); }, speed));
    }

private:
    static constexpr float kBurstRadius = 0.1f;

    void CheckCollision()
    {
        HurtFoesWithin(kBurstRadius, {});
        Destroy();
    }

    Ref<Collider> boxCollider;
};

} // namespace

REGISTER_COMPONENT(Arrow__90002);
REGISTER_COMPONENT(Arrow__91002);
REGISTER_COMPONENT(Fire__90005);

bool HeroShot::HurtFoesWithin(float radius, Attacker attacker) const
{
    const Hits foes = Physics::OverlapCircle(Position(), radius, _layerMask);
    Blow{damage, attacker}.LandOn(foes);
    // Tells that foes were found, not that they lost health: Blow skips those without an IHealth.
    return !foes.empty();
}

} // namespace qv
