/*
 * Carries out the skills that several bosses share: calls for monsters, poison, falling fire and
 * waves along the lane. Effects come through Place, and a wave has its fields written before Sweep
 * sets it moving. What damage these skills deal derives from the fixed attack value, not from a
 * roll.
 */
#include "attacks/bosses/BossAttackBase.h"

#include "attacks/bosses/BossEffects.h"
#include "battle/GameManager.h"
#include "engine/base/Random.h"

namespace qv {
namespace {

constexpr float kPoisonShare = 0.3f;
constexpr int kFires = 5;
constexpr float kFireSpread = 0.5f;
constexpr float kArrowReach = 5;

} // namespace

void BroodingBoss::Describe(Schema<BroodingBoss>& schema)
{
    schema.Field("callEffect", &BroodingBoss::callEffect).Required("broodLimit", &BroodingBoss::broodLimit);
}

void BossAttackBase::OnLoad()
{
    MonsterAttackBase::OnLoad();
    boss = GetComponent<BossController>();
    if (!boss)
        throw DataError("a boss's attack needs a BossController beside it");
}

int BossAttackBase::Percentile()
{
    // The upper bound is excluded, so a test such as `Percentile() < 50` holds for exactly half of
    // the values.
    return Random::Range(0, 100);
}

void BroodingBoss::CallThreeMonsters() const
{
    if (!HasRoomInBrood())
        return;
    if (callEffect)
        Place(callEffect, Position());
    for (const Ref<SceneObject>& called : boss->gameManager->BossSpawnThreeMonster(Position()))
        Adopt(*called->GetComponent<MonsterBase>());
}

void BossAttackBase::SpreadPoison(TemplateRef cloud, float radius) const
{
    Place(cloud, Position());
    // An attack value of 100 hands 30 to Poison.
    ForEachSoldierAround(radius, [this](Unit& soldier) { soldier.Poison(FixedDamage() * kPoisonShare); });
}

void BossAttackBase::RainFire(TemplateRef fire) const
{
    if (!Foe())
        return;
    // Read once, so all five flames scatter by up to 0.5 around the same point. Each `targetPos`
    // gets this aim itself, not the scattered place.
    const Vec3 aim = boss->target->Position();
    for (int i = 0; i < kFires; ++i) {
        const auto flame = Place<FireEffect>(fire, {Vec2(aim) + Random::InsideUnitCircle() * kFireSpread, 0});
        flame->targetPos = aim;
        flame->damage = FixedDamage();
    }
}

void BossAttackBase::SendGreenArrow(TemplateRef arrow) const
{
    const auto wave = Place<ArrowGreenEffect>(arrow, {Center(), 0});
    wave->damage = FixedDamage();
    wave->isFlip = boss->isFacing;
    // Forward is the -1 or 1 that Sweep expects: from a centre at x 3, a boss facing left aims the
    // wave at -2.
    wave->Sweep(boss->Forward(), Center().x + boss->Forward() * kArrowReach);
    // Needs no foe, unlike the push arrow. An attack value of 50 passes 100.
    boss->iHealth->AdditionHealth(boss->atk * 2);
}

void BossAttackBase::SendPushArrow(TemplateRef arrow, Vec3 from) const
{
    if (!Foe())
        return;
    const auto wave = Place<PushArrowEffect>(arrow, from);
    // The opposite of what the green arrow stores in `isFlip`. That arrow negates its flag again
    // in Hit, so both push the same way for the same facing.
    wave->isFace = !boss->isFacing;
    wave->Sweep(boss->Forward(), boss->target->Position().x + boss->Forward() * kArrowReach);
}

} // namespace qv
