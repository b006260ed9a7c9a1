#pragma once

/// The numbers of the objective kinds (see MissionTypes.h). One with a status flag is named for what holds while the
/// flag is locked (see GameManager::GetMissionStatus).
namespace qv::MissionKind {

inline constexpr int kLowerGoldCap = 0;
inline constexpr int kNoCastleUpgrade = 1;
inline constexpr int kTowersUnharmed = 2;
inline constexpr int kOnlyListedSoldiers = 3;
inline constexpr int kKillsInTime = 4;
inline constexpr int kAnyHitLoses = 5;
inline constexpr int kTowersInTime = 6;
inline constexpr int kGoldInTime = 7;
inline constexpr int kKillsBySoldiers = 8;
inline constexpr int kWinInTime = 9;
inline constexpr int kNoGoldTick = 10;
inline constexpr int kNoSoldierCall = 11;
inline constexpr int kNoHeroSkills = 12;
inline constexpr int kNoKillGold = 13;
inline constexpr int kNoCastleSkills = 14;
inline constexpr int kKillsByTowers = 15;
inline constexpr int kDearerSoldiers = 16;
inline constexpr int kKillsByHero = 17;
inline constexpr int kLessRegeneration = 18;
inline constexpr int kOnlyListedSkills = 19;
inline constexpr int kRaisedSoldierLevel = 20;

} // namespace qv::MissionKind
