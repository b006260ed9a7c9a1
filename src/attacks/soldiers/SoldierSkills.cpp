// The objects that the summonable soldiers' skills put on the field.

#include "attacks/soldiers/SoldierSkills.h"

#include "core/MotionUtils.h"
#include "engine/base/Random.h"
#include "state/GameStatic.h"
#include "units/BulletBase.h"
#include "units/Sides.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

/// The Viking's blow on the ground, which throws foes back.
class Skill1__61001 final : public SoldierSkill, public IReusable {
public:
    static void Describe(Schema<Skill1__61001>& schema)
    {
        schema.Operation("OnEventAnimation", &Skill1__61001::OnEventAnimation)
            .Operation("Destroy", &Skill1__61001::Destroy);
    }

    // There is nothing to reset: the caster writes soldier anew after placing the blast.
    void OnObjectReuse() override {}
    // Only switched off, so the object remains for the pool that Attack61001 made.
    void Destroy() override { Object().SetActive(false); }

private:
    void OnEventAnimation()
    {
        // ForEachFoe does nothing without a soldier, so the callback can use it unchecked.
        ForEachFoe(0.1f, [this](Unit& foe) {
            if (GameStatic::isPVPMode)
                foe.PushAndSlow(!soldier->isFacing);
            else
                foe.PushAndSlow();
            // Rolled inside the callback, so two foes caught by one blast may take different
            // damage.
            Hit(foe, soldier->Roll());
        });
    }
};

/// The Angel's sword of fire, which is only seen.
class Skill3__61005 final : public PoolObject {};

/// The Tree Warrior's vines.
class Skill1__62001 final : public VictimMark {
public:
    // The same constant sets the length of the hold in Attack62001, so changing it moves the vines
    // and the hold together.
    Skill1__62001() : VictimMark(kVineHoldSeconds) {}
};

/// The Deer's charm.
class Skill1__62002 final : public VictimMark {
public:
    Skill1__62002() : VictimMark(10) {}
};

/// The flash in which the Druid becomes a bear.
class Skill1__62003Transform final : public Component {
public:
    static void Describe(Schema<Skill1__62003Transform>& schema)
    {
        schema.Operation("DestroyEffect", &Skill1__62003Transform::DestroyEffect);
    }

private:
    // Destroyed outright, since the Druid's skill instantiates the flash and takes it from no
    // pool.
    void DestroyEffect() { Object().Destroy(); }
};

/// Fire's explosion.
class Skill1__63001 final : public SoldierSkill {
public:
    static void Describe(Schema<Skill1__63001>& schema)
    {
        schema.Base<SoldierSkill>().Operation("MakeDamage", &Skill1__63001::MakeDamage);
    }

private:
    void MakeDamage()
    {
        ForEachFoe(0.7f, [this](Unit& foe) { Hit(foe, soldier->Roll() * 2); });
    }
};

/// One stone of Ice's hailstorm.
class Skill1__63002 final : public SoldierSkill {
public:
    static void Describe(Schema<Skill1__63002>& schema)
    {
        schema.Base<SoldierSkill>().Operation("MakeDamage", &Skill1__63002::MakeDamage);
    }

private:
    void MakeDamage()
    {
        ForEachFoe(0.5f, [this](Unit& foe) {
            if (!foe.isTower)
                Hit(foe, soldier->Roll() / 5);
        });
    }
};

/// Ice's hailstorm. Its last stones outlive it.
class Skill1__63002_Parent final : public SoldierSkill {
public:
    static void Describe(Schema<Skill1__63002_Parent>& schema)
    {
        schema.Required("skill63002", &Skill1__63002_Parent::skill63002);
    }

    void OnStart() override
    {
        // Five seconds at one stone every 0.2 make about 25 stones.
        Object().DestroyAfter(kDuration);
        InvokeRepeating(0, kInterval, [this] { SkillInstantiate(); });
    }

private:
    static constexpr float kDuration = 5;
    static constexpr float kInterval = 0.2f;
    static constexpr float kScatter = 0.5f;

    void SkillInstantiate()
    {
        // A stone falls up to 0.5 from the centre and strikes 0.5 around itself, so the storm
        // reaches about 1 in all.
        const Vec3 point = Position() + WithDepth(Random::InsideUnitCircle() * kScatter);
        // The stone needs the soldier from the storm, because ForEachFoe finds nobody for a stone
        // without one.
        Instantiate(skill63002, point)->GetComponent<SoldierSkill>()->soldier = soldier;
    }

    TemplateRef skill63002;
};

/// Thunder's discharge, which shocks a foe each time it enters its collider.
class Skill1__63003 final : public SoldierSkill {
public:
    void OnTriggerEnter(Collider& other) override
    {
        // This path does not go through ForEachFoe, so it makes its own checks for the soldier and
        // the foe's tag.
        if (!soldier || other.Object().tag != soldier->FoeTag())
            return;
        if (const auto foe = other.GetComponent<Unit>(); foe && !foe->isTower)
            Hit(*foe, soldier->Roll() * (GameStatic::isPVPMode ? 3 : 1));
    }
};

/// A lobbed stone that bursts on the first monster it touches. It knows nothing of the arena's sides.
class Bullet_62001 final : public BulletBase {
public:
    static void Describe(Schema<Bullet_62001>& schema)
    {
        schema.Base<BulletBase>().Required("boxCollider", &Bullet_62001::boxCollider);
    }

    // Both the landing and a hit switch the collider off, so a stone used again would otherwise
    // touch nothing.
    void OnObjectReuse() override { boxCollider->SetEnabled(true); }

    // Fills in the stone's own gravity and an empty landing, so both overloads fly by the same
    // code.
    void CurveLaunch(Vec2 from, Vec2 to, float speed) override { CurveLaunch(from, to, speed, kGravity, {}); }
    // The landing passed in is not called; the flight ends in the stone's own fade.
    void CurveLaunch(Vec2 from, Vec2 to, float speed, float gravity, Landing /*OnFinish*/) override
    {
        const auto step = [this](Vec2 point) { FlyTo({point, 0}); };
        const auto land = [this] {
            // The stone lies visible for three seconds while it fades, and with its collider on it
            // could still burst on a monster that walks over it.
            boxCollider->SetEnabled(false);
            FadeColor([this] { Destroy(); }, kFadeTime);
        };
        StartRoutine(ProjectileUtils::Curve(from, to, step, land, speed, gravity));
    }

    void OnTriggerEnter(Collider& other) override
    {
        const auto health = other.GetComponent<IHealth>();
        if (!health || other.Object().tag != BattleSide::Monsters().tag)
            return;
        health->ApplyDamageToNeighbourOject(damage, kSplashRadius);
        // Switched off at the first hit, so that one stone does not burst again on the next
        // monster it touches.
        boxCollider->SetEnabled(false);
        Destroy();
    }

private:
    static constexpr float kGravity = 9.81f;
    static constexpr float kFadeTime = 3;
    static constexpr float kSplashRadius = 0.1f;

    Ref<Collider> boxCollider;
};

} // namespace

REGISTER_COMPONENT(Skill1__61001);
REGISTER_COMPONENT(Skill3__61005);
REGISTER_COMPONENT(Skill1__62001);
REGISTER_COMPONENT(Skill1__62002);
REGISTER_COMPONENT(Skill1__62003Transform);
REGISTER_COMPONENT(Skill1__63001);
REGISTER_COMPONENT(Skill1__63002);
REGISTER_COMPONENT(Skill1__63002_Parent);
REGISTER_COMPONENT(Skill1__63003);
REGISTER_COMPONENT(Bullet_62001);

void SoldierSkill::Describe(Schema<SoldierSkill>& schema)
{
    // Subclasses get this operation only if their own Describe calls Base<SoldierSkill>().
    schema.Operation("DestroyObject", &SoldierSkill::DestroyObject);
}

void SoldierSkill::ForEachFoe(float radius, const std::function<void(Unit&)>& action) const
{
    if (!soldier)
        return;
    // The Unit is used without a test, so whatever carries the foe's tag on the target layers must
    // have that component.
    ForEachVictim(Position(), radius, soldier->targetLayerMask, soldier->FoeTag(),
                  [&action](SceneObject& foe, IHealth&) { action(*foe.GetComponent<Unit>()); });
}

void SoldierSkill::Hit(const Unit& foe, int damage) const
{
    // Needs a soldier: ForEachFoe sees to that for its callbacks, and other callers have to check
    // first.
    foe.iHealth->ApplyDamage(static_cast<int>(soldier->selfID), static_cast<float>(damage));
}

void VictimMark::OnObjectReuse()
{
    StatusMark::OnObjectReuse();
    // A reused mark would otherwise still point at its last victim and could vanish on that unit's
    // death. HangOn must therefore come after this call.
    carrier = {};
    ExpireAfter(lifeTime);
}

void VictimMark::HangOn(Unit& victim)
{
    carrier = &victim;
    Object().SetParent(&victim.Object());
    // Set after the parent, so the scale is relative to the victim: a useableHeight of 1.5 gives a
    // local scale of 1.5.
    Object().SetLocalScale(Vec2(victim.useableHeight));
}

void VictimMark::OnUpdate()
{
    // Left on a parked unit, it would show again in that unit's next life.
    if (carrier && carrier->isDead)
        Destroy();
}

} // namespace qv
