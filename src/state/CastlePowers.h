#pragma once

#include <array>

// The figures of the castle skills and the runes, which their dialog shows and the battle uses.

namespace qv {

/// What Formula::CalcStatSkill grows, in the order of the records: fire, healing, mist and the tower.
inline constexpr std::array kCastleSkillBaseStats{233, 64, 48, 180};

/// What each level of a rune adds, by its type: fire to the attack, water to the armour and wind to the health.
inline constexpr std::array kRuneBonusPerLevel{2, 1, 24};

} // namespace qv
