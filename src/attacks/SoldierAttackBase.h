#pragma once

#include "attacks/AttackBase.h"
#include "units/SoldierController.h"

namespace qv {

/// The base of the soldiers' and summons' attack components. The foe is a monster in the campaign and one of the
/// other team in the arena. The blows and shots of the summonable soldiers carry their identifier.
class SoldierAttackBase : public AttackBase {
public:
    void OnLoad() override;

protected:
    Ref<Unit> Foe() const override;
    /// Also gives a shot the usual splash radius of 0.2.
    void Arm(BulletBase& bullet) const override;

    Ref<SoldierController> soldier;
};

} // namespace qv
