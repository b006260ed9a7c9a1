#pragma once

#include "engine/scene/Schema.h"
#include "state/EnumID.h"
#include "units/Fighter.h"
#include "units/MonsterBase.h"
#include "units/Moves.h"

namespace qv {

class SoldierBase;
struct MonsterItemBase;

/// What wave monsters and bosses share: statistics that grow with the stage, the chase that ends when a ray meets a
/// foe, and most status effects.
class EnemyFighter : public MonsterBase, public Fighter, public ClipEvents {
public:
    enum class State { None, Standing, Chasing, Attacking };

    static void Describe(Schema<EnemyFighter>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectReuse() override;

    Vec2 centerPoint() const override;
    /// Does nothing when it is dead already.
    virtual void Dead() = 0;
    /// Takes that target, and lets go of whatever target it has when that one dies.
    void TargetableObject(Ref<SceneObject> object);
    /// A foe is in front of it, within its reach.
    bool RaycastChecking() const;
    /// `monsterBase` under hypnosis, else `soldierBase`.
    Ref<Unit> StrictFoe() const;
    /// It is fighting something that is not a castle or a tower.
    bool HasNonTowerTarget() const;
    /// After a blow: lets a target that reflects damage hit back.
    void ReflectOffTarget(float damage);

    void OnAnimationStart() override { isAnimationRunning = true; }
    void OnAnimationEnd() override { isAnimationRunning = false; }
    void EventDeadComplete() { Destroy(); }

    using IEffect::PushAndSlow;
    void Slow() override;
    void PushAndSlow() override;
    void Rope(float time, float damagePer, TemplateRef effect, Attacker attacker) override;
    void Hypnotize() override;
    /// A charm of its own, in place of the Deer's full one.
    void ShareCharm(float seconds) override { Charm(seconds); }
    /// What is left of the charm that holds it, or 0.
    float CharmLeft() const;
    void Freeze() override;
    void Thunder() override;
    void IncreaseDamage(float percent, float time) override;

    EnumID::MonsterID selfID{};
    Asset<MonsterItemBase> monsterItemBase;
    State currentState = State::Standing;
    /// Its target as a unit; `monsterBase` is that of a hypnosis, and outlasts it.
    Ref<SoldierBase> soldierBase;
    Ref<MonsterBase> monsterBase;
    float cdSkill = 0;
    /// The skill timer.
    float timeElapsed = 0;
    bool isSpecialAtk = false;
    /// It has reached its target.
    bool hasTarget = false;

protected:
    static constexpr int kMostRays = 4;

    explicit EnemyFighter(int rays);

    void OnLoad() override;

    /// Whether it is to act in this frame; once the battle is decided it only stands.
    bool BeginFrame();
    void RunState();
    virtual void StandingState() = 0;
    virtual void ChasingState() = 0;
    virtual void AttackingState() = 0;
    virtual void TargetFinding() = 0;
    virtual void OnTargetDeath() = 0;
    virtual void OnDestinationReached() = 0;

    /// Heads for a spot on the wall of castle A, which is its target.
    void AimAtCastle();
    /// The end of a chasing frame: it attacks what a ray meets, and looks anew after a while without one.
    void TryToEngage();
    bool IsTargetTooFar() const;
    void DropTarget();
    /// Standing and free to seek a target again.
    void Disengage();
    /// Counts down to the next attack; true when it is due.
    bool AttackIsDue();
    bool SkillIsDue() const { return cdSkill > 0 && timeElapsed >= cdSkill; }
    void LeaveField();
    int StageArmor() const;

    /// Distances to a castle are measured to `goal`.
    enum class TargetType { Unit, Castle };
    TargetType typeTarget = TargetType::Unit;
    /// Seconds since its last attack; the first comes at once.
    float timeUpdate = 3;
    /// Seconds spent chasing in vain.
    float timeRefreshFinding = 0;

private:
    void GameEnded() { currentState = State::None; }
    void NoneState();
    int AtDifficulty(int value) const;
    void ResetDamageBounds();
    void Charm(float seconds);
    void SetHypnotized(bool value);

    int totalVerticalRays;
    /// When the charm that holds it ends.
    double charmEnds = 0;
    float _diffMode = 1;
};

} // namespace qv
