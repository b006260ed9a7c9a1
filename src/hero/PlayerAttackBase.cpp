/*
 * Supplies the steps that hero kits share: checking the target, landing blows along rays, finding
 * allies and free ground, and handing out pictures and shots. OnLoad has to run first, because it
 * fetches the player and the attacker id that the other methods read. Facing, layers and attack
 * values are taken from the player at the moment of the call.
 */
#include "hero/PlayerAttackBase.h"

#include "core/CoroutineUtils.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavArea.h"
#include "hero/HeroShots.h"

namespace qv {

void PlayerAttackBase::OnLoad()
{
    AttackBase::OnLoad();
    player = GetComponent<PlayerController>();
    attacker = static_cast<int>(player->selfID);
}

Ref<Unit> PlayerAttackBase::Foe() const
{
    return player->target ? player->target->GetComponent<Unit>() : nullptr;
}

bool PlayerAttackBase::CanHitTarget() const
{
    // RaycastChecking does more than answer. It turns the hero to a target within reach; failing
    // that, it may put another foe into player->target and still return false.
    return player->target && player->Foe() && player->RaycastChecking();
}

bool PlayerAttackBase::Swing(std::string_view sound) const
{
    if (!CanHitTarget())
        return false;
    SoundManager::Play(sound);
    return true;
}

Hits PlayerAttackBase::FoesOnRay(int ray, float length) const
{
    // With a spacing of 0.2 the rays start 0, 0.2 and 0.4 above the hero's position.
    const Vec2 origin = Vec2(Position()) + Vec2(0, player->verticalDistanceBetweenRays * static_cast<float>(ray));
    return Physics::RaycastAll(origin, {player->Forward(), 0}, length, player->targetLayerMask);
}

void PlayerAttackBase::CastRays(float length, const Blow& blow, Prey prey) const
{
    for (int ray = 0; ray < kRays; ++ray)
        blow.LandOn(FoesOnRay(ray, length), prey);
}

std::vector<Ref<SoldierBase>> PlayerAttackBase::AlliesWithin(float radius) const
{
    std::vector<Ref<SoldierBase>> allies;
    for (const Collider* found :
         Physics::OverlapCircle(player->centerPivot->Position(), radius, player->selfLayerMask)) {
        const auto ally = found->GetComponent<SoldierBase>();
        if (ally && !ally->isTower)
            allies.push_back(ally);
    }
    return allies;
}

std::vector<Vec3> PlayerAttackBase::TwoSpotsInColumn(float offsetX, float rowHeight) const
{
    constexpr int kLowestRow = -2;
    constexpr int kHighestRow = 9;
    std::vector<Vec3> spots;
    // At a row height of 0.5 this looks from 1 below the hero to 4.5 above. Fewer than two spots,
    // or none, come back if the ground is closed, so callers must not count on two.
    for (int row = kLowestRow; row <= kHighestRow && spots.size() < 2; ++row) {
        const Vec2 spot = Vec2(Position()) + Vec2(offsetX, rowHeight * static_cast<float>(row));
        if (NavArea::PointIsValid(spot))
            spots.push_back(WithDepth(spot));
    }
    return spots;
}

Ref<SceneObject> PlayerAttackBase::Show(TemplateRef source, Vec3 position) const
{
    const Ref<SceneObject> picture = Place(source, position);
    picture->SetLocalScale({player->Forward(), 1});
    return picture;
}

void PlayerAttackBase::Wear(TemplateRef source) const
{
    Place(source, Position())->SetParent(&Object());
}

Ref<BulletBase> PlayerAttackBase::Draw(TemplateRef source, const SceneObject& muzzle, float damage) const
{
    // The template must carry a HeroShot, since the layer mask is a field of that class.
    const auto shot = Place<HeroShot>(source, muzzle.Position());
    shot->damage = damage;
    shot->_layerMask = player->targetLayerMask;
    Arm(*shot);
    return shot;
}

void PlayerAttackBase::After(float seconds, Action action)
{
    StartRoutine(CoroutineUtils::WaitSeconds(seconds, std::move(action)));
}

StatChange PlayerAttackBase::Raise(Stat stat, int value, float share)
{
    // A value of 24 with a share of 0.3 gives 7.2, so 7 is added.
    return {.stat = stat, .add = static_cast<float>(RoundToInt(static_cast<float>(value) * share))};
}

void PlayerAttackBase::RaiseAttackFor(float seconds, float share)
{
    // The handle is kept for Undo because a share worked out again later, from values that have
    // changed by then, would be a different amount.
    const auto raise =
        player->effects.Change({Raise(Stat::Atk, player->atk, share), Raise(Stat::AtkMin, player->atkMin, share),
                                Raise(Stat::AtkMax, player->atkMax, share)});
    After(seconds, [this, raise] { player->effects.Undo(raise); });
}

void PlayerAttackBase::ShowForm(bool inForm) const
{
    player->animator->SetLayerWeight(1, inForm ? 1.0f : 0.0f);
}

} // namespace qv
