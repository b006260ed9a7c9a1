#pragma once

#include "units/BulletBase.h"
#include "units/Damage.h"

namespace qv {

/// A shot of a hero or its summons. It follows its target, and hurts the foes that are where it lands.
class HeroShot : public BulletBase {
public:
    /// The layers of those foes.
    LayerMask _layerMask;

protected:
    /// False when there was nobody to hurt.
    bool HurtFoesWithin(float radius, Attacker attacker) const;
};

} // namespace qv
