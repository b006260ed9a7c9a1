#pragma once

#include "core/Reusable.h"
#include "engine/scene/Template.h"

namespace qv {

class Animator;
class Unit;

/// A helper that a hero puts down for a while. It stays where it is and attacks what comes near; it is no unit, so
/// nothing can target or hurt it.
class Sentry : public PoolObject {
public:
    static void Describe(Schema<Sentry>& schema);

    void OnStart() override;
    void OnObjectReuse() override;

    LayerMask targetLayerMask;

protected:
    explicit Sentry(float seconds) : timeLive(seconds) {}

    /// The level by which sentries grow, in the arena too: that of the hero selected for the campaign.
    static int HeroLevel();

    virtual bool Accepts(const SceneObject& /*foe*/) const { return true; }
    virtual void Attack(Unit& foe) = 0;

    TemplateRef bullet;
    float atk = 0;
    /// Seconds between attacks.
    float atkSpeed = 0;
    float atkRange = 0;
    float lookRange = 0;

private:
    void OnUpdate() override;
    void FindTarget();
    void LookTarget() const;
    void OnAttackTrigger();
    void OnTargetDeath() { target = nullptr; }
    void Dead();
    void OnDeadTrigger() { Destroy(); }

    Ref<Animator> animator;
    Ref<SceneObject> rootMotion;
    Ref<SceneObject> centerPivot;
    Ref<Unit> target;
    float timeLive;
    /// Seconds since its last attack; a new copy's first comes at once.
    float timeUpdate = 2;
    bool isDead = false;
};

} // namespace qv
