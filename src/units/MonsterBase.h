#pragma once

#include "units/Unit.h"

namespace qv {

/// Everything of the enemy side: monsters, bosses, eggs, castle B and its towers.
class MonsterBase : public Unit {
public:
    bool isBoss = false;
};

} // namespace qv
