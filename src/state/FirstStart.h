#pragma once

#include "state/Records.h"

#include <vector>

/// The progress of a new player.
namespace qv::FirstStart {

std::vector<StagePrefs> Stages();
std::vector<HeroPrefs> Heroes();
std::vector<SoldierPrefs> Soldiers();
std::vector<SeedPrefs> Runes();

// The lengths of the arrays that start as zeros.
inline constexpr size_t kCastleSkills = 4;
inline constexpr size_t kBagItems = 6;
inline constexpr size_t kAchievements = 50;
inline constexpr size_t kDailyAchievements = 16;
inline constexpr size_t kTutorialSteps = 35;
inline constexpr size_t kLoginDays = 30;
inline constexpr size_t kShopOffers = 10;
inline constexpr size_t kMapOffers = 7;

/// The records that a new player has in the saved array of that name ("StagePrefs", "Tutorials"), and so the fewest
/// that a save may hold, since a load would reset the others; 0 for any other name.
size_t RecordCount(std::string_view array);

} // namespace qv::FirstStart
