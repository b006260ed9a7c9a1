#pragma once

#include "units/EnemyFighter.h"

namespace qv {

/// Drives a wave monster: it marches on castle A, turns on the nearest foe, and pays gold when it dies.
class MonsterController final : public EnemyFighter {
public:
    MonsterController();

    void OnObjectReuse() override;
    void Dead() override;

    /// Where hit words appear.
    Vec2 topPoint() const;
    /// Sends a bomber on its last run.
    void DoExplosive();
    void ManualAttack();
    void SpecialAttack();
    /// Whether that kind has a move for a skill that is due. Without one its `cdSkill` must be 0.
    static bool HasTimedSkill(EnumID::MonsterID id);

    void OnAnimationEnd() override;
    void EventAttack() override;

    using IEffect::RecoverHp;
    void Slow() override;
    void Stun(float time) override;
    void Poison() override;
    void Poison(float health) override;
    void ArmorBreaking(float time) override;
    void IncreaseDef(float percent, float time) override;
    void RecoverHp(float time, float rate, int amount) override;
    /// Ends all effects, and undoes what they changed.
    void ResetAllEffect();

    float rangeSkill = 0;
    float rangeNormal = 0;
    int killReward = 0;
    bool isBomb = false;
    /// The hermit has drawn into its shell in this life.
    bool isSkill13014 = false;

private:
    void OnUpdate() override;
    void Trigger(Move move) override;
    void StandingState() override;
    void ChasingState() override;
    void AttackingState() override;
    void TargetFinding() override;
    void OnTargetDeath() override;
    void OnDestinationReached() override;

    void CheckTarget(SceneObject& nearest);
    void NullTarget();
    void PerformMove(Move move);

    /// The healings that may still run, side by side.
    std::vector<RoutineHandle> healings;
};

/// For the attack component of a monster that does something as it dies.
class IDeathBurst {
public:
    virtual ~IDeathBurst() = default;

    virtual void MakeDamageDead() = 0;
};

} // namespace qv
