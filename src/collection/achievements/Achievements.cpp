/*
 * Turns rows of content into goals that are measured against the game's counters. A row names its
 * kind, which is resolved to an entry of kKinds while the row is read; that entry supplies the
 * counter and the plain texts. Update compares the count with the threshold and records success in
 * the saved flags, and Reward pays the prize and records the claim. Rows and flags are tied by
 * position: LoadTable numbers the rows, and the number indexes the flags and forms the text keys.
 */
#include "collection/achievements/Achievements.h"

#include "state/Definitions.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {

/// What the achievements of one kind count.
struct AchievementKind {
    // Content refers to a kind by this name, and its first letters decide whether an achievement
    // is daily.
    std::string_view name;
    /// Is given the achievement's threshold.
    int (*count)(int threshold);
    const char* english;
    const char* vietnamese;
};

namespace {

// Taking the counter as a template argument makes a plain function for each one, which fits the
// function pointer in AchievementKind.
template <const int& counter>
int Counter(int /*threshold*/)
{
    return counter;
}

/// All or nothing, and a hero who is not owned counts too.
int CheckLevelHighest(int level)
{
    // Success gives back the level itself, so the count meets the threshold exactly: for level 10
    // the progress reads 0 / 10 or 10 / 10.
    const auto reaches = [level](const HeroPrefs& hero) { return hero.m_level >= level; };
    return std::ranges::any_of(GameStatic::HeroPrefs, reaches) ? level : 0;
}

// Counts claimed entries, so reaching a daily goal without collecting its prize does not raise it.
int CheckAllDailyAchievement(int /*threshold*/)
{
    return static_cast<int>(std::ranges::count(GameStatic::DailyAchievementPrefs, 1, &AchievementPrefs::earned));
}

constexpr AchievementKind kKinds[] = {
    {"Achievement1", Counter<GameStatic::TrackingEnemiesDestroyed>, "Kill {} enemies", "Giết {} kẻ địch"},
    {"Achievement2", Counter<GameStatic::TrackingBossDestroyed>, "Kill {} bosses", "Giết {} boss"},
    {"Achievement3", Counter<GameStatic::TrackingGoldEarned>, "Earn {} gold", "Kiếm {} vàng"},
    {"Achievement4", Counter<GameStatic::TrackingCastleUpgrade>, "Upgrade castle {} times", "Nâng cấp thành {} lần"},
    {"Achievement5", Counter<GameStatic::TrackingWined>, "Win {} times", "Chiến thắng {} lần"},
    {"Achievement6", Counter<GameStatic::TrackingLosed>, "Lose {} times", "Thua {} lần"},
    {"Achievement7", Counter<GameStatic::TrackingHeroUpgrade>, "Upgrade hero {} times", "Tăng cấp anh hùng {} lần"},
    {"Achievement8", CheckLevelHighest, "A hero reachs level {}", "Có một anh hùng cấp {}"},
    {"Achievement9", Counter<GameStatic::TrackingStarEarned>, "Achive {} stars", "Nhận {} sao"},
    {"DailyAchievement1", Counter<GameStatic::TrackingEnemiesDailyDestroyed>, "Kill {} enemies", "Giết {} kẻ địch"},
    {"DailyAchievement2", Counter<GameStatic::TrackingDailyWined>, "Win {} times", "Chiến thắng {} lần"},
    {"DailyAchievement3", Counter<GameStatic::TrackingDailyUsedSkillMap>, "Use skill of castle {} times",
     "Sử dụng skill map {} lần"},
    {"DailyAchievement4", Counter<GameStatic::TrackingDailyUsedItemMap>, "Use item in battle {} times",
     "Sử dụng item map {} lần"},
    {"DailyAchievement5", Counter<GameStatic::TrackingDailySoldierCalled>, "Call {} soldiers", "Gọi {} lính đánh thuê"},
    {"DailyAchievement6", Counter<GameStatic::TrackingDailyVideoWatched>, "Watch {} video ADS",
     "Xem video quảng cáo {} lần"},
    {"DailyAchievement7", CheckAllDailyAchievement, "Complete all daily missions",
     "Hoàn thành tất cả nhiệm vụ hàng ngày"},
};

/// What a prize's name stands for. Its picture is that of the very thing it pays.
struct IconReward {
    static void Describe(Schema<IconReward>& schema)
    {
        schema.Required("kind", &IconReward::kind).Field("record", &IconReward::record);
    }

    RewardKind kind = RewardKind::Diamond;
    int record = 0;
};

// An unknown name shows up when the prize is asked for, not when the table is loaded, since a row
// keeps iconReward as plain text.
const IconReward& PrizeNamed(const std::string& name)
{
    const auto& prizes = *Asset<std::map<std::string, IconReward>>::Load("data/achievements#prizes");
    const auto prize = prizes.find(name);
    if (prize == prizes.end())
        throw DataError("the achievements have no prize \"" + name + "\"");
    return prize->second;
}

} // namespace

void ReadValue(const Json& json, const AchievementKind*& kind)
{
    kind = std::ranges::find(kKinds, Read<std::string>(json), &AchievementKind::name);
    if (kind == std::end(kKinds))
        json.Fail("no such kind of achievement");
}

void BaseAchievement::Describe(Schema<BaseAchievement>& schema)
{
    schema.Required("kind", &BaseAchievement::kind)
        .Required("value", &BaseAchievement::_value)
        .Required("icon", &BaseAchievement::icon)
        .Required("iconReward", &BaseAchievement::iconReward)
        .Required("rewardValue", &BaseAchievement::rewardValue);
}

// The kind decides this, not the table that the row came from, and with it which flags, text keys
// and unlock functions are used.
bool BaseAchievement::IsDaily() const
{
    return kind->name.starts_with("Daily");
}

SpriteRef BaseAchievement::Icon() const
{
    return SpriteRef::Load("icons/achievements#" + icon);
}

// Before the class name is reached, Reward means the type; inside the class it is the member
// function that claims.
Reward BaseAchievement::Prize() const
{
    const IconReward& prize = PrizeNamed(iconReward);
    return {prize.kind, rewardValue, prize.record};
}

// Ids count from 0 but keys from 1: a main goal with id 0 gives "mainQuestTitle1".
std::string BaseAchievement::TitleKey() const
{
    return fmt::format("{}{}", IsDaily() ? "dailyQuestTitle" : "mainQuestTitle", id + 1);
}

std::string BaseAchievement::DescriptionKey() const
{
    return fmt::format("{}{}", IsDaily() ? "dailyQuestDes" : "mainQuestDes", id + 1);
}

std::string BaseAchievement::Name(EnumID::Language lang) const
{
    return InLanguage(lang, fmt::format("Thành tích {}", id + 1), fmt::format("Achievement {}", id + 1));
}

std::string BaseAchievement::Description(EnumID::Language lang) const
{
    return fmt::format(fmt::runtime(InLanguage(lang, kind->vietnamese, kind->english)), _value);
}

void BaseAchievement::Update() const
{
    if (Count() >= _value)
        (IsDaily() ? GameStatic::UnlockDailyAchievement : GameStatic::UnlockAchievement)(id);
}

float BaseAchievement::Progress() const
{
    // Converted before dividing, as whole numbers would give 0 until the goal is reached; 150 of
    // 100 gives 1.5.
    return static_cast<float>(Count()) / static_cast<float>(_value);
}

std::string BaseAchievement::ProgressText() const
{
    // Capped for display: a count of 130 with a threshold of 100 reads "100 / 100".
    return fmt::format("{} / {}", std::min(Count(), _value), _value);
}

void BaseAchievement::Reward() const
{
    Prize().Grant();
    (IsDaily() ? GameStatic::EarnDailyAchievement : GameStatic::EarnAchievement)(id);
}

int BaseAchievement::Count() const
{
    return kind->count(_value);
}

AchievementPrefs& BaseAchievement::Flags() const
{
    return (IsDaily() ? GameStatic::DailyAchievementPrefs : GameStatic::AchievementPrefs).at(id);
}

// Loaded at the first call and unchanged afterwards, so pointers to its entries stay valid; the
// dialog's rows hold such pointers.
std::span<const BaseAchievement> Achievements::GetAchievements()
{
    static const std::vector<BaseAchievement> table = BaseAchievement::LoadTable("data/achievements#main");
    return table;
}

std::span<const BaseAchievement> DailyAchievements::GetDailyAchievements()
{
    static const std::vector<BaseAchievement> table = BaseAchievement::LoadTable("data/achievements#daily");
    return table;
}

std::vector<BaseAchievement> BaseAchievement::LoadTable(std::string_view path)
{
    auto table = Read<std::vector<BaseAchievement>>(Content::Load(path));
    // Saved flags are found by this place, so inserting or reordering rows in content would attach
    // existing flags to other goals.
    for (int id = 0; id < std::ssize(table); ++id)
        table[id].id = id;
    return table;
}

} // namespace qv
