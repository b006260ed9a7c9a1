#pragma once

#include "state/Records.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qv {

class Json;

/// The whole progress, as the game server keeps it. Each field is the GameStatic value of the same name.
struct UserSaveData {
    /// The present progress.
    static UserSaveData Capture();
    /// Empty for a malformed document, and for one without stages or heroes, which could only wipe the progress.
    static std::optional<UserSaveData> Parse(std::string_view text);
    /// Empty also for a document that lacks a member, holds a null or a record without any of its members, or holds
    /// fewer records in an array than a new player has, which a restore would otherwise reset. Records past those of a
    /// new player are left out.
    static std::optional<UserSaveData> ParseWhole(std::string_view text);
    /// Lays the members of a partial document over the present progress. Throws DataError, having changed nothing.
    static void Amend(const Json& members);

    std::string ToText() const;
    /// Makes this the present progress, repaired like a loaded one, and announces the diamonds and stars.
    void Restore() const;

    bool operator==(const UserSaveData&) const = default;

    int DaySaved = 0;
    int heroSelected = 0;
    int Vip = 0;
    int Diamond = 0;
    int diamondIAPCount = 0;
    int Star = 0;
    int Potion = 0;
    std::vector<qv::StagePrefs> StagePrefs;
    std::vector<qv::HeroPrefs> HeroPrefs;
    std::vector<qv::SoldierPrefs> SoldierPrefs;
    std::vector<qv::SkillPrefs> SkillPrefs;
    std::vector<qv::ItemBagPrefs> ItemBagPrefs;
    std::vector<qv::SeedPrefs> SeedPrefs;
    std::vector<qv::AchievementPrefs> AchievementPrefs;
    std::vector<qv::DailyAchievementPrefs> DailyAchievementPrefs;
    int TrackingEnemiesDestroyed = 0;
    int TrackingEnemiesDestroyedBySoldier = 0;
    int TrackingEnemiesDestroyedByTower = 0;
    int TrackingEnemiesDestroyedByHero = 0;
    int TrackingTowerDestroyed = 0;
    int TrackingHeroUpgrade = 0;
    int TrackingStarEarned = 0;
    int TrackingBossDestroyed = 0;
    int TrackingGoldEarned = 0;
    int TrackingCastleUpgrade = 0;
    int TrackingWined = 0;
    int TrackingLosed = 0;
    int TrackingDailySoldierCalled = 0;
    int TrackingDailyUsedItemMap = 0;
    int TrackingDailyUsedSkillMap = 0;
    int TrackingDailyVideoWatched = 0;
    int TrackingDailyWined = 0;
    int vipExpire = 0;
    int DayViking = 0;
    std::vector<int> Tutorials;
    float countInappMoney = 0;
    int isLoginPVP = 0;
};

} // namespace qv
