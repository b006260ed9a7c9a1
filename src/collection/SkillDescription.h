#pragma once

#include "state/Definitions.h"

namespace qv {

/// The description of a hero's skill with its figures filled in, for a hero of that attack and health. `hero` and
/// `slot` count from 0. Throws DataError when the skill's `args` lack a field that this skill is described with.
std::string DescribeSkill(const SkillItemBase& skill, int hero, int slot, int atk, int hp, EnumID::Language language);

} // namespace qv
