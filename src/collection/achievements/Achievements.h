#pragma once

#include "engine/render/SpriteRef.h"
#include "frontend/rewards/Reward.h"
#include "state/EnumID.h"
#include "state/Records.h"

#include <span>

namespace qv {

struct AchievementKind;

void ReadValue(const Json& json, const AchievementKind*& kind);

/// A goal with its reward: one row of "data/achievements". It holds no state; whether it is reached and claimed is in
/// the saved flags, main or daily as its kind is.
class BaseAchievement {
public:
    static void Describe(Schema<BaseAchievement>& schema);

    /// The list at that path, each entry with its place as its id.
    static std::vector<BaseAchievement> LoadTable(std::string_view path);

    int Id() const { return id; }
    bool IsDaily() const;
    SpriteRef Icon() const;
    int Threshold() const { return _value; }
    /// What a claim grants.
    qv::Reward Prize() const;

    /// Keys of the localisation table, for its row. In the description "{0}" stands for the threshold.
    std::string TitleKey() const;
    std::string DescriptionKey() const;
    /// Plain texts that need no table.
    std::string Name(EnumID::Language lang) const;
    std::string Description(EnumID::Language lang) const;

    /// Whether it is reached, named after the saved flag.
    bool Locked() const { return Flags().locked == 1; }
    /// Whether it is claimed.
    bool Earned() const { return Flags().earned == 1; }
    bool IsClaimable() const { return Locked() && !Earned(); }

    /// Marks it as reached if it now is. It stays so when its counter falls again.
    void Update() const;
    /// Goes on beyond 1.
    float Progress() const;
    std::string ProgressText() const;
    /// Grants the prize and marks it as claimed, without asking whether that is due.
    void Reward() const;

private:
    int Count() const;
    AchievementPrefs& Flags() const;

    int id = 0;
    const AchievementKind* kind = nullptr;
    int _value = 0;
    std::string icon;
    /// The name of its prize.
    std::string iconReward;
    int rewardValue = 0;
};

// The two tables, each in the order of its ids.

namespace Achievements {
std::span<const BaseAchievement> GetAchievements();
}

namespace DailyAchievements {
std::span<const BaseAchievement> GetDailyAchievements();
}

} // namespace qv
