#pragma once

#include "attacks/AttackBase.h"
#include "units/SoldierController.h"

namespace qv {

/// The base of the soldiers' and summons' attack components. The foe is a monster in the campaign and one of the
/// other team in the arena. The blows and shots of the summonable soldiers carry their identifier.
class SoldierAttackBase : public AttackBase {
public:
    /// How far around where they land its shots hurt.
    static constexpr float kShotRadius = 0.2f;

    void OnLoad() override;
    /// Flights a second of its straight shots, or 0 if it has none. Such a shot lands short of its aim by up to one
    /// step of its flight.
    virtual float StraightShotSpeed() const { return 0; }

protected:
    Ref<Unit> Foe() const override;
    /// Also gives a shot the usual splash radius.
    void Arm(BulletBase& bullet) const override;

    Ref<SoldierController> soldier;
};

} // namespace qv
