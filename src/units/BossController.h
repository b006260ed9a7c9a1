#pragma once

#include "units/EnemyFighter.h"

namespace qv {

/// Drives a boss. It guards the spot where it was placed until the last wave, and then hunts.
class BossController final : public EnemyFighter {
public:
    BossController();

    void OnEnable() override;
    void OnStart() override;
    void OnObjectReuse() override;
    void Dead() override;

    void ManualAttack();
    void SpecialAttack();
    void EventAttack() override;

    using IEffect::Poison;
    void Poison() override;
    /// Takes the marks off. The effects run on to their ends, which give the death clip its speed back.
    void ResetAllEffect() { effects.ReleaseMarks(); }

    bool isLastWave = false;
    /// The spot it guards.
    Vec2 startPosition{};

private:
    void OnUpdate() override;
    void Trigger(Move move) override;
    void StandingState() override;
    void ChasingState() override;
    void AttackingState() override;
    void TargetFinding() override;
    void OnTargetDeath() override;
    void OnDestinationReached() override;

    void OnGameLastWave() { isLastWave = true; }
    /// Guards its spot.
    void CaseNotLastWave();
    /// Hunts, as a monster would.
    void CaseLastWave() { RunState(); }
    void Wander();
    void GoHome();
    void RunTo(Vec2 point);
    void Attack();

    /// Seconds without a foe in sight.
    float timeWait = 0;
};

} // namespace qv
