#pragma once

#include "core/Reusable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

#include <memory>

// What the bosses' skills leave on the field. A pooled one is handed out before its caster writes its fields, so its
// OnObjectReuse sees those of its previous use.

namespace qv {

class Animator;
class Brood;
class Unit;

/// Fire that falls onto the point where it is handed out, and burns the first soldier to touch it there.
class FireEffect final : public PoolObject {
public:
    static void Describe(Schema<FireEffect>& schema);

    void OnObjectReuse() override;
    void OnTriggerEnter(Collider& other) override;
    void Destroy() override;

    /// The next use falls from above this.
    Vec3 targetPos{};
    float damage = 0;

private:
    void Dead();

    Ref<Animator> animator;
    Ref<Collider> boxCollider;
};

/// A wave that rolls along the lane for three seconds at most, and acts on each soldier who enters it.
class SweepingArrow : public PoolObject {
public:
    static void Describe(Schema<SweepingArrow>& schema);

    void OnObjectReuse() override;
    void OnTriggerEnter(Collider& other) override;
    /// Also ends the sweep.
    void Destroy() override;

    /// Turns it left (-1) or right (1), and sets it moving towards the x `targetPos`.
    void Sweep(float direction, float targetPos);

private:
    virtual void Hit(Unit& soldier) const = 0;

    Ref<Collider> boxCollider;
};

/// Throws back, slows and hurts.
class ArrowGreenEffect final : public SweepingArrow {
public:
    float damage = 0;
    /// It throws to the left.
    bool isFlip = false;

private:
    void Hit(Unit& soldier) const override;
};

/// Shoves and stuns, without damage.
class PushArrowEffect final : public SweepingArrow {
public:
    /// It shoves to the right.
    bool isFace = false;

private:
    void Hit(Unit& soldier) const override;
};

/// The dragon's fire drop, which stuns and hurts where it lands and leaves a monster there, of its caster's brood: none
/// while `broodLimit` of that brood live, or once the battle is decided.
class Skill2_13006 final : public PoolObject {
public:
    static void Describe(Schema<Skill2_13006>& schema);

    void OnObjectReuse() override;
    /// Starts the flight, once the fields are written.
    void DoMove();

    LayerMask targetLayerMask;
    Vec3 toPosition{};
    float damage = 0;
    float timeStun = 0;
    std::shared_ptr<Brood> brood;
    int broodLimit = 0;

private:
    void Land();

    Ref<Animator> animator;
    TemplateRef fireMonsterTemplate;
};

/// The glacier demon's comet, whose clip deals the blast. It is not pooled.
class Skill1_13007 final : public Component {
public:
    static void Describe(Schema<Skill1_13007>& schema);

    LayerMask targetLayerMark;
    float damage = 0;

private:
    void MakeDamage();
};

} // namespace qv
