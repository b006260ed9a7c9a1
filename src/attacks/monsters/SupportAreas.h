#pragma once

#include "core/Reusable.h"

namespace qv {

/// Heals one side within 1.2 of it, twice a second for five seconds. It begins as it is switched on, before its pool
/// has placed it or its caster has written to it: the side, and the first pulse, are those of its previous use.
class AreaRecoverHpEffect final : public PoolObject {
public:
    static void Describe(Schema<AreaRecoverHpEffect>& schema);

    void OnEnable() override;

    /// What one pulse gives.
    int hp = 0;
    /// It heals soldiers instead of monsters.
    bool isHypnotize = false;

private:
    LayerMask targetLayerMask;
    LayerMask targetLayerSoldierMask;
};

} // namespace qv
