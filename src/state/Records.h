#pragma once

#include <string>

// The records that progress is saved in. Their field names are their JSON keys; the constructors take their arguments
// in an order of their own.

namespace qv {

inline constexpr int kFirstHeroId = 90001;
inline constexpr int kHeroCount = 7;
inline constexpr int kHeroSkillCount = 4;
inline constexpr int kStageCount = 81;
inline constexpr int kStarsPerStage = 3;
/// Heroes, soldiers, castle skills and runes are upgraded no further.
inline constexpr int kMaxLevel = 60;
inline constexpr int kMaxVip = 5;

struct StagePrefs {
    StagePrefs() = default;
    StagePrefs(int index, int unlock, int level, int starCondition)
        : index(index), unlock(unlock), level(level), starCondition(starCondition)
    {
    }
    bool operator==(const StagePrefs&) const = default;

    int index = 0;
    int unlock = 0;
    /// The stars earned here: the highest mode won.
    int level = 0;
    /// The stars that the player must hold before the stage's flag opens.
    int starCondition = 0;

    static void Members(auto& self, auto member)
    {
        member("index", self.index);
        member("unlock", self.unlock);
        member("level", self.level);
        member("starCondition", self.starCondition);
    }
};

struct HeroPrefs {
    HeroPrefs() = default;
    HeroPrefs(int id, int unlock, int level, int skill, int soul)
        : m_id(id), m_unlock(unlock), m_soul(soul), m_level(level), m_skill(skill)
    {
    }
    bool operator==(const HeroPrefs&) const = default;

    int m_id = 0;
    int m_unlock = 0;
    int m_soul = 0;
    int m_level = 0;
    /// How many of the hero's skills are unlocked.
    int m_skill = 0;

    static void Members(auto& self, auto member)
    {
        member("m_id", self.m_id);
        member("m_unlock", self.m_unlock);
        member("m_soul", self.m_soul);
        member("m_level", self.m_level);
        member("m_skill", self.m_skill);
    }
};

struct SoldierPrefs {
    SoldierPrefs() = default;
    SoldierPrefs(int id, std::string name, int type, int unlock, int level, int soul)
        : m_id(id), m_name(std::move(name)), m_type(type), m_unlock(unlock), m_soul(soul), m_level(level)
    {
    }
    bool operator==(const SoldierPrefs&) const = default;

    int m_id = 0;
    std::string m_name;
    /// The rank within its line, from 1; 0 for a unit that skills summon.
    int m_type = 0;
    int m_unlock = 0;
    int m_soul = 0;
    int m_level = 0;

    static void Members(auto& self, auto member)
    {
        member("m_id", self.m_id);
        member("m_name", self.m_name);
        member("m_type", self.m_type);
        member("m_unlock", self.m_unlock);
        member("m_soul", self.m_soul);
        member("m_level", self.m_level);
    }
};

/// A castle support skill.
struct SkillPrefs {
    SkillPrefs() = default;
    SkillPrefs(int unlock, int level, int selected) : unlock(unlock), level(level), selected(selected) {}
    bool operator==(const SkillPrefs&) const = default;

    int unlock = 0;
    int level = 0;
    int selected = 0;

    static void Members(auto& self, auto member)
    {
        member("unlock", self.unlock);
        member("level", self.level);
        member("selected", self.selected);
    }
};

/// A rune.
struct SeedPrefs {
    SeedPrefs() = default;
    SeedPrefs(int type, int unlock, int level, int selected, int seed)
        : type(type), unlock(unlock), level(level), selected(selected), seed(seed)
    {
    }
    bool operator==(const SeedPrefs&) const = default;

    /// 0 fire, 1 water, 2 wind.
    int type = 0;
    int unlock = 0;
    int level = 0;
    int selected = 0;
    /// The runes of this type held.
    int seed = 0;

    static void Members(auto& self, auto member)
    {
        member("type", self.type);
        member("unlock", self.unlock);
        member("level", self.level);
        member("selected", self.selected);
        member("seed", self.seed);
    }
};

/// A battle item.
struct ItemBagPrefs {
    ItemBagPrefs() = default;
    explicit ItemBagPrefs(int quantity) : m_quantity(quantity) {}
    bool operator==(const ItemBagPrefs&) const = default;

    int m_quantity = 0;

    static void Members(auto& self, auto member) { member("m_quantity", self.m_quantity); }
};

struct AchievementPrefs {
    AchievementPrefs() = default;
    AchievementPrefs(int locked, int earned) : locked(locked), earned(earned) {}
    bool operator==(const AchievementPrefs&) const = default;

    /// 1 once the goal is reached.
    int locked = 0;
    /// 1 once the reward is claimed.
    int earned = 0;

    static void Members(auto& self, auto member)
    {
        member("locked", self.locked);
        member("earned", self.earned);
    }
};

using DailyAchievementPrefs = AchievementPrefs;

} // namespace qv
