// The attacks of the default soldier and of the three lines that the castle trains.

#include "attacks/SoldierAttackBase.h"

namespace qv {
namespace {

// Builds the numbered attacks out of three moves, a Strike, a Splash and a Shoot, spread over a
// small ladder of base classes. Footman supplies the first attack, Sweeper adds a second, Shooter
// adds a pooled projectile, and Gunner adds one speed for straight flight. A shooting line's
// Describe binds its own key names to the inherited shot and, where it has one, muzzle. OnStart
// then makes the pool from shot, so the binding has to come first. Many of the final classes are
// empty because they differ only in the name they are registered under.
constexpr float kSweepRadius = 0.1f;
constexpr int kShotsInPool = 10;

/// One plain blow.
class Footman : public SoldierAttackBase {
public:
    void Attack1() override { Strike(Roll()); }
};

/// A plain blow and a sweep.
class Sweeper : public Footman {
public:
    void Attack2() override { Splash(Roll(), kSweepRadius); }
};

/// A soldier with a projectile. The lines name it and its muzzle differently.
class Shooter : public Footman {
public:
    // Works on the shared field, whichever key filled it. A subclass that overrides this has to
    // make the pool itself.
    void OnStart() override { CreatePool(shot, kShotsInPool); }

protected:
    TemplateRef shot;
    Ref<SceneObject> muzzle;
};

/// A soldier whose projectile flies straight.
class Gunner : public Shooter {
public:
    // Reports the same field that ShootStraight puts into its Line, so the speed told and the
    // speed flown cannot drift apart.
    float StraightShotSpeed() const final { return speed; }

protected:
    // A subclass that names no speed gets Line's own default, as Attack52004 and Mage do.
    explicit Gunner(float shotSpeed = Line{}.speed) : speed(shotSpeed) {}

    // The muzzle goes along even where no key binds it, as in Attack51007, which passes the Ref as
    // it was constructed.
    void ShootStraight() const { Shoot(shot, Roll(), Line{.muzzle = muzzle, .speed = speed}); }

private:
    float speed;
};

class Attack50001 final : public Footman {};

/// The default soldier for a field on which its foes are soldiers too.
class Attack50001Arena final : public Footman {
    // With no target the answer is null, whatever _soldierBase still holds, so callers have to
    // test it.
    Ref<Unit> Foe() const override { return soldier->target ? soldier->_soldierBase : nullptr; }
};

// The royal line

class Attack51001 final : public Footman {};
class Attack51002 final : public Footman {};
class Attack51003 final : public Sweeper {};
class Attack51004 final : public Footman {};

class Bowman : public Shooter {
public:
    static void Describe(Schema<Bowman>& schema) { schema.Required("arrowBullet", &Bowman::shot); }

    // Bowman shoots first and strikes second. Ranger is the other way round: it keeps Footman's
    // blow as its first attack and shoots with its second.
    void Attack1() override { Shoot(shot, Roll(), Arc{}); }
    void Attack2() override { Strike(Roll()); }
};

class Attack51005 final : public Bowman {};
class Attack51006 final : public Bowman {};

class Attack51007 final : public Gunner {
public:
    // The member is named through the derived class because C++ refuses a pointer to a protected
    // member named through Shooter itself.
    static void Describe(Schema<Attack51007>& schema) { schema.Required("bombBullet", &Attack51007::shot); }

    Attack51007() : Gunner(8) {}

    void Attack1() override { ShootStraight(); }
    void Attack2() override { Strike(Roll()); }
};

/// The bombardier, who lobs bombs from afar and swings his cannon at close quarters.
class Attack51008 final : public Shooter {
public:
    static void Describe(Schema<Attack51008>& schema)
    {
        schema.Required("bombBullet", &Attack51008::shot).Required("bulletStartPos", &Attack51008::muzzle);
    }

    void Attack1() override
    {
        // Shoot may return nothing, so the blast radius is written only to a bomb that has left.
        // It is set again at each shot and does not rely on what the projectile held before.
        if (const auto bomb = Shoot(shot, Roll(), Arc{.muzzle = muzzle, .gravity = 7.5f}))
            bomb->radiusAoe = 0.5f;
    }
    void Attack2() override { Strike(Roll()); }
};

// The forest line

class Attack52001 final : public Footman {};
class Attack52002 final : public Footman {};
class Attack52003 final : public Footman {};

class Attack52004 final : public Gunner {
public:
    static void Describe(Schema<Attack52004>& schema)
    {
        schema.Required("shurikenBullet", &Attack52004::shot).Required("bulletStartPos", &Attack52004::muzzle);
    }

    void Attack2() override { ShootStraight(); }
};

class Ranger : public Shooter {
public:
    static void Describe(Schema<Ranger>& schema)
    {
        schema.Required("arrowBullet", &Ranger::shot).Required("bulletStartPos", &Ranger::muzzle);
    }

    void Attack2() override { Shoot(shot, Roll(), Arc{.muzzle = muzzle}); }
};

class Attack52005 final : public Ranger {};
class Attack52006 final : public Ranger {};
class Attack52007 final : public Ranger {};
class Attack52008 final : public Ranger {};

// The arcane line

class Attack53001 final : public Footman {};
class Attack53002 final : public Sweeper {};

// Takes nothing from Footman because its order is the reverse of Sweeper's: the sweep comes first
// and the blow second.
class Attack53003 final : public SoldierAttackBase {
public:
    void Attack1() override { Splash(Roll(), kSweepRadius); }
    void Attack2() override { Strike(Roll()); }
};

class Attack53004 final : public Sweeper {};

class Mage : public Gunner {
public:
    static void Describe(Schema<Mage>& schema)
    {
        schema.Required("bulletPrefab", &Mage::shot).Required("bullPosition", &Mage::muzzle);
    }

    void Attack2() override { ShootStraight(); }
};

class Attack53005 final : public Mage {};
class Attack53006 final : public Mage {};

class Attack53007 final : public Mage {
public:
    // Replaces only the blow that Mage has from Footman; the straight shot remains the second
    // attack.
    void Attack1() override { Splash(Roll(), kSweepRadius); }
};

class Attack53008 final : public Mage {};

} // namespace

// The registrations stay in this file because the classes sit in an unnamed namespace and cannot
// be named from another one.
REGISTER_COMPONENT(Attack50001);
REGISTER_COMPONENT(Attack50001Arena);
REGISTER_COMPONENT(Attack51001);
REGISTER_COMPONENT(Attack51002);
REGISTER_COMPONENT(Attack51003);
REGISTER_COMPONENT(Attack51004);
REGISTER_COMPONENT(Attack51005);
REGISTER_COMPONENT(Attack51006);
REGISTER_COMPONENT(Attack51007);
REGISTER_COMPONENT(Attack51008);
REGISTER_COMPONENT(Attack52001);
REGISTER_COMPONENT(Attack52002);
REGISTER_COMPONENT(Attack52003);
REGISTER_COMPONENT(Attack52004);
REGISTER_COMPONENT(Attack52005);
REGISTER_COMPONENT(Attack52006);
REGISTER_COMPONENT(Attack52007);
REGISTER_COMPONENT(Attack52008);
REGISTER_COMPONENT(Attack53001);
REGISTER_COMPONENT(Attack53002);
REGISTER_COMPONENT(Attack53003);
REGISTER_COMPONENT(Attack53004);
REGISTER_COMPONENT(Attack53005);
REGISTER_COMPONENT(Attack53006);
REGISTER_COMPONENT(Attack53007);
REGISTER_COMPONENT(Attack53008);

} // namespace qv
