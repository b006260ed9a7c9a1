#pragma once

#include <array>

namespace qv {

/// The player's castle begins each battle at level 0, and every upgrade adds one.
inline constexpr int kMaxCastleLevel = 5;

/// One entry for each level that the castle can have.
template <class T>
using PerCastleLevel = std::array<T, kMaxCastleLevel + 1>;
/// One entry for each upgrade, by the level that it starts from.
template <class T>
using PerUpgrade = std::array<T, kMaxCastleLevel>;

constexpr bool IsCastleLevel(int level)
{
    return level >= 0 && level <= kMaxCastleLevel;
}

constexpr bool HasUpgrade(int level)
{
    return level >= 0 && level < kMaxCastleLevel;
}

} // namespace qv
