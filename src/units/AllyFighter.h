#pragma once

#include "units/Fighter.h"
#include "units/SoldierBase.h"

namespace qv {

class MonsterBase;
class PVPController;
struct SkillHold;

/// What soldiers and heroes share: a side that may be the arena opponent's, and most status effects.
class AllyFighter : public SoldierBase, public Fighter {
public:
    Vec2 centerPoint() const override;
    /// Its target as a unit: `_soldierBase` in the arena, else `monsterBase`.
    Ref<Unit> Foe() const;
    /// Takes the tag and layers of the player's side or of the opponent's.
    void JoinSide(bool enemySide);
    /// It fights for the opponent's team at present. Unlike `isEnemy`, this follows a hypnosis.
    bool IsOnEnemySide() const;
    /// The tag of the units it fights at present.
    std::string_view FoeTag() const;

    /// Takes a hit through its armour and tells the arena; the caller sees to death.
    void LoseHp(float damage);
    /// Heals up to its maximum and tells the arena.
    void GainHp(float amount);

    using IEffect::Poison;
    void Slow() override;
    void Poison(float health) override;
    void BuffDragon(float time) override;
    void Wrath() override;
    void RecoverHp() override;
    void RecoverHp(float time, float rate, int amount) override;
    void ArmorBreaking(float time) override;
    void LifeSteal() override;

    Ref<MonsterBase> monsterBase;
    Ref<SoldierBase> _soldierBase;
    /// The units it has summoned.
    std::vector<Ref<SceneObject>> summoners;

    // Written by the arena's spawners before its first frame.
    bool isEnemy = false;
    int levelPVP = 1;
    Ref<PVPController> _pvpController;

protected:
    AllyFighter();

    /// Adds the selected rune's bonus to its statistics.
    void ApplySeedBonus();
    /// Has the arena end the match after this step if the unit's death has decided it. Take the unit off its list
    /// first.
    void ReportArenaDeath() const;

    // The effects whose figures or details differ between soldiers and heroes; the caller asks `effects.Accepts`.
    void Hasten(float factor);
    /// Holds it to the spot; the hero's agent also stops looking ahead.
    void Snare(float time, float damagePer, TemplateRef effect, Attacker attacker, bool holdsLookAhead = false);
    /// Holds it still and blocks the hero's skill buttons.
    void LockFor(float time);
    /// What its lock holds back the hero's skills with.
    SkillHold LockHold();
    /// Moves it sideways by `step` in every frame.
    void Shove(Status status, float time, float step);

    bool isLock = false;
};

} // namespace qv
