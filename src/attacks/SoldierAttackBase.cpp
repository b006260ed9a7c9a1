/*
 * Gives a soldier's attack its foe, the identifier that its kills are credited to, and what its
 * shots need to carry. OnLoad settles the identifier once, and Arm copies it into each shot.
 */
#include "attacks/SoldierAttackBase.h"

#include "units/SoldierBullet.h"

namespace qv {

void SoldierAttackBase::OnLoad()
{
    AttackBase::OnLoad();
    soldier = GetComponent<SoldierController>();
    if (!soldier)
        throw DataError("a soldier's attack needs a SoldierController beside it");
    if (IsSummonable(soldier->selfID))
        attacker = static_cast<int>(soldier->selfID);
    // The bear is the Druid in another shape, whose kills are his.
    else if (soldier->selfID == EnumID::SoldierID::ID_62007)
        attacker = static_cast<int>(EnumID::SoldierID::ID_62003);
}

Ref<Unit> SoldierAttackBase::Foe() const
{
    return soldier->target ? soldier->Foe() : nullptr;
}

void SoldierAttackBase::Arm(BulletBase& bullet) const
{
    bullet.radiusAoe = kShotRadius;
    // A soldier without an identifier leaves the shot's own id as it was.
    bullet.id = attacker.value_or(bullet.id);
    // The cast gives null for other kinds of shot, which then get no link to the soldier.
    if (auto* shot = dynamic_cast<AllyBullet*>(&bullet))
        shot->_soldier = soldier;
}

} // namespace qv
