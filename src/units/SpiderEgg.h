#pragma once

#include "engine/scene/Schema.h"
#include "units/Damage.h"
#include "units/MonsterBase.h"

namespace qv {

class Animator;
class HealthBar;
struct MonsterItemBase;

/// An egg that pulses three times and then hatches ten spiders, unless it is smashed first. Every blow hurts it, but
/// its death counts as nobody's kill, and it cannot be healed.
class SpiderEgg final : public MonsterBase, public IHealth {
public:
    static void Describe(Schema<SpiderEgg>& schema);

    void OnLoad() override;
    void OnObjectReuse() override;
    void Dead();
    int BroodShare() const override;
    /// It leaves the enemy's side for `seconds`, and its spiders, if they hatch by then, fight for the player for what
    /// is left of that time.
    void ShareCharm(float seconds) override;

    void ApplyDamage(float damage) override;
    void ApplyDamage(int /*id*/, float damage) override { ApplyDamage(damage); }
    /// Hurts the units of its side around it, itself included.
    void ApplyDamageToNeighbourOject(float damage, float radius) override { Splash({}, damage, radius); }
    void ApplyDamageToNeighbourOject(int id, float damage, float radius) override { Splash(id, damage, radius); }
    void AdditionHealth(int /*hp*/) override {}

    float currentHp = 0;
    float hp = 0;
    int armor = 0;

private:
    void Splash(Attacker attacker, float damage, float radius) const;
    void EventSkillComplete();
    void EventDeadTrigger();
    void EventDeadComplete() { Destroy(); }
    void EndCharm();

    Ref<Animator> animator;
    Ref<Collider> boxCollider;
    Ref<HealthBar> healthBar;
    Asset<MonsterItemBase> data;
    TemplateRef spiderPrefab;
    /// It was smashed, so nothing hatches.
    bool isKill = false;
    /// Its spiders are out, or it broke empty.
    bool hatched = false;
    int countEvent = 0;
    /// When the charm that it was laid under ends.
    double charmEnds = 0;
};

} // namespace qv
