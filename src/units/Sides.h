#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace qv {

/// How the units of one side are found: by their layer in queries, and by their tag among what a query returns.
struct BattleSide {
    std::string_view tag;
    Layer layer;

    static const BattleSide& Soldiers();
    static const BattleSide& Monsters();
    /// In the arena the opponent's team stands where the monsters do.
    static const BattleSide& Of(bool isEnemy) { return isEnemy ? Monsters() : Soldiers(); }
};

} // namespace qv
