/*
 * Sorts out which of the foes that a query found are affected, and lands the blow on those. The
 * list form of LandOn asks IsPrey about each hit and hands the ones that pass to the single form,
 * which stuns and then hurts.
 */
#include "hero/Blow.h"

#include "state/Constant.h"
#include "units/MonsterController.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

bool IsFighter(const SceneObject& foe)
{
    // An object without a Unit is no fighter.
    const auto unit = foe.GetComponent<Unit>();
    return unit && !unit->isTower;
}

} // namespace

bool IsPrey(const SceneObject& foe, Prey prey)
{
    switch (prey) {
    case Prey::Anything:
        break;
    case Prey::Units:
        return foe.tag != Constant::CAMPB_TAG;
    case Prey::Fighters:
        return IsFighter(foe);
    case Prey::Troops:
        return IsFighter(foe) && (foe.GetComponent<MonsterController>() || foe.GetComponent<SoldierController>());
    }
    return true;
}

void StunFoe(const SceneObject& foe, float seconds)
{
    if (const auto effects = foe.GetComponent<IEffect>())
        effects->Stun(seconds);
}

void Blow::LandOn(const SceneObject& foe) const
{
    const auto health = foe.GetComponent<IHealth>();
    if (!health)
        return;
    // The stun goes first, while this blow's damage has not yet been dealt.
    if (timeStun > 0)
        StunFoe(foe, timeStun);
    Hurt(*health, id, damage);
}

void Blow::LandOn(const Hits& foes, Prey prey) const
{
    for (const Collider* foe : foes) {
        if (IsPrey(foe->Object(), prey))
            LandOn(foe->Object());
    }
}

} // namespace qv
