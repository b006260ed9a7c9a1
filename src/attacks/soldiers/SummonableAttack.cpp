/*
 * Carries out what a bought soldier can do besides its own blow: launch a projectile, place a
 * skill object, or bring in further units at a point, and lets a timed summon die through its
 * controller.
 */
#include "attacks/soldiers/SummonableAttack.h"

#include "attacks/soldiers/SoldierSkills.h"
#include "battle/GameManager.h"
#include "core/CoroutineUtils.h"
#include "engine/base/Random.h"

namespace qv {

void SummonableAttack::Hurl(TemplateRef launcher, Ref<SceneObject> muzzle) const
{
    // With no foe there is no roll and no launch.
    if (const Ref<Unit> foe = Foe())
        Launch(launcher, Roll(), muzzle->Position(), {foe->centerPoint(), 0}, foe->Object().tag);
}

void SummonableAttack::Cast(TemplateRef skill, Vec3 position) const
{
    // The owner is written after Instantiate returns, so code that runs during creation must not
    // read it.
    Instantiate(skill, position)->GetComponent<SoldierSkill>()->soldier = soldier;
}

void SummonableAttack::Summon(TemplateRef unit, Vec2 point) const
{
    soldier->gameManager->PoolSpawnSoldier(unit, WithDepth(point), 0, *soldier);
}

void SummonableAttack::SummonNearby(TemplateRef unit) const
{
    Summon(unit, Vec2(Position()) + Random::InsideUnitCircle());
}

void TimedSummon::OnEnable()
{
    StartRoutine(CoroutineUtils::WaitSeconds(lifeTime, [this] { soldier->Dead(); }));
}

} // namespace qv
