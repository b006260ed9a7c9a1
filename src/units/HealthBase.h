#pragma once

#include "units/Contracts.h"

namespace qv {

/// The base of the health components. What one does not override does nothing.
class HealthBase : public Component, public IHealth {
public:
    void ApplyDamage(float /*damage*/) override {}
    void ApplyDamage(int /*id*/, float /*damage*/) override {}
    void ApplyDamageToNeighbourOject(float /*damage*/, float /*radius*/) override {}
    void ApplyDamageToNeighbourOject(int /*id*/, float /*damage*/, float /*radius*/) override {}
    void AdditionHealth(int /*hp*/) override {}
};

} // namespace qv
