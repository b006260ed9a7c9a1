#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Schema.h"
#include "state/EnumID.h"

// The shapes of the content that makes each unit, skill and stage what it is. Components hold them as Asset<T>.

namespace qv {

/// Empty for a language that is neither.
std::string InLanguage(EnumID::Language lang, const std::string& vietnamese, const std::string& english);

/// A hero's figures at level 1.
struct HeroItemBase {
    static void Describe(Schema<HeroItemBase>& schema);

    int id = 0;
    std::string m_name;
    int baseHp = 0;
    int baseAtk = 0;
    int baseArmor = 0;
    /// What each level multiplies the hit points and the attack by.
    float baseHpRatio = 0;
    float baseAtkRatio = 0;
    float atkRange = 0;
    float rangeSkill = 0;
    /// Attacks a second, unlike that of all other units.
    float atkSpeed = 0;
    float moveSpeed = 0;
    float lookRange = 0;
    /// The weights of the three attack clips.
    float chanceOfAtk1 = 0;
    float chanceOfAtk2 = 0;
    float chanceOfAtk3 = 0;
    /// Diamonds for each soul, when a level is paid for in diamonds.
    int diamondToSoulPrice = 0;
};

/// A soldier's figures at level 1.
struct SoldierItemBase {
    static void Describe(Schema<SoldierItemBase>& schema);

    std::string SkillDesc(EnumID::Language lang) const { return InLanguage(lang, skillDesc_VN, skillDesc_EN); }

    int id = 0;
    std::string m_name;
    int baseHp = 0;
    int baseAtk = 0;
    int baseArmor = 0;
    float atkRange = 0;
    float rangeSkill = 0;
    /// The seconds between two attacks.
    float atkSpeed = 0;
    float moveSpeed = 0;
    float cdSkill = 0;
    /// The stars that unlock a summonable soldier.
    int cost = 0;
    /// What the soul cost of a level grows from.
    int baseSoul = 0;
    /// Diamonds for each soul, when a level is paid for in diamonds.
    float ratioDiamond = 0;
    std::string skillDesc_VN;
    std::string skillDesc_EN;
};

/// What the screens call the soldier of that id. The saved records keep the names of a first start, which spell one of
/// them otherwise, for the sake of the files and the server that read them.
std::string SoldierName(int id);

/// A monster's or a boss's figures on the first stage.
struct MonsterItemBase {
    static void Describe(Schema<MonsterItemBase>& schema);

    int id = 0;
    int baseHp = 0;
    int baseAtk = 0;
    int baseArmor = 0;
    float atkRange = 0;
    float rangeSkill = 0;
    /// The seconds between two attacks.
    float atkSpeed = 0;
    float moveSpeed = 0;
    float cdSkill = 0;
    /// The gold paid at its death.
    int killReward = 0;
};

/// A hero's skill.
struct SkillItemBase {
    static void Describe(Schema<SkillItemBase>& schema);

    std::string Name(EnumID::Language lang) const { return InLanguage(lang, m_name, m_name_en); }
    std::string Desc(EnumID::Language lang) const { return InLanguage(lang, desc, desc_en); }

    std::string m_name;
    std::string m_name_en;
    std::string desc;
    std::string desc_en;
    /// The values that go into the description, separated by "|".
    std::string args;
    /// In seconds.
    int cooldown = 0;
};

/// One hero's skills.
struct ListWrapper {
    static void Describe(Schema<ListWrapper>& schema);

    std::vector<Asset<SkillItemBase>> arrSkill;
};

/// One hero's skill icons.
struct SpriteWrapper {
    static void Describe(Schema<SpriteWrapper>& schema);

    std::vector<SpriteRef> arrSprite;
};

using SpriteIconSKill = SpriteWrapper;

/// The souls that a hero's next level costs; the index is the present level less 1.
struct HeroSoulCostBase {
    static void Describe(Schema<HeroSoulCostBase>& schema);

    std::vector<int> upgradeCost;
};

/// So many monsters of one kind.
struct WaveItem {
    std::string id;
    int num = 0;
};

/// One wave.
struct WaveGroup {
    std::vector<WaveItem> waveGroup;
};

/// Content writes a wave as monster ids with their numbers: `{ "11001": 3, "11004": 2 }`.
void ReadValue(const Json& json, WaveGroup& wave);

/// A stage.
struct LevelItemBase {
    static void Describe(Schema<LevelItemBase>& schema);

    /// A name under "map/".
    std::string mapID;
    /// 1 marks a boss stage.
    int mapType = 0;
    /// A name under "npc/boss/".
    std::string bossID;
    std::vector<WaveGroup> enemies;
};

/// A rune's texts.
struct RuneItemBase {
    static void Describe(Schema<RuneItemBase>& schema);

    std::string Name(EnumID::Language lang) const { return InLanguage(lang, name_vn, name_en); }
    std::string Description(EnumID::Language lang) const { return InLanguage(lang, desc_vn, desc_en); }
    std::string Property(EnumID::Language lang) const { return InLanguage(lang, property_vn, property_en); }

    std::string name_vn;
    std::string name_en;
    std::string desc_vn;
    std::string desc_en;
    std::string property_vn;
    std::string property_en;
};

/// A chapter of the story.
struct StoryItemBase {
    static void Describe(Schema<StoryItemBase>& schema);

    std::string Story(EnumID::Language lang) const { return InLanguage(lang, story_vn, story_en); }
    std::string Header(EnumID::Language lang) const { return InLanguage(lang, header_vn, header_en); }

    std::string story_vn;
    std::string story_en;
    std::string header_vn;
    std::string header_en;
};

/// A castle skill's texts.
struct SupportItemBase {
    static void Describe(Schema<SupportItemBase>& schema);

    std::string Name(EnumID::Language lang) const { return InLanguage(lang, name_vn, name_en); }
    std::string Description(EnumID::Language lang) const { return InLanguage(lang, desc_vn, desc_en); }

    std::string name_vn;
    std::string name_en;
    std::string desc_vn;
    std::string desc_en;
};

} // namespace qv
