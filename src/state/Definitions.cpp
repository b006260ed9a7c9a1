/*
 * Ties the members of the game's content records to the names they are stored under, and marks
 * which of them a record must have. Each Describe only registers names and member pointers with
 * the schema it is given, so the reading itself happens outside these functions. Wave groups are
 * the exception: they are read by hand, because their keys are ids and not fixed names. Two small
 * helpers pick a text by language and look up a soldier's name.
 */
#include "state/Definitions.h"

#include "engine/base/Math.h"

namespace qv {

// Both texts have the same type, so the compiler does not notice when they are passed in the wrong
// order: Vietnamese comes first.
std::string InLanguage(EnumID::Language lang, const std::string& vietnamese, const std::string& english)
{
    if (lang == EnumID::Language::EN)
        return english;
    // A language that is neither of the two gives an empty text; there is no falling back on
    // English.
    return lang == EnumID::Language::VN ? vietnamese : std::string();
}

// Health, attack and the ratios of both are required along with the id; armour, ranges, speeds and
// the attack chances may be left out.
void HeroItemBase::Describe(Schema<HeroItemBase>& schema)
{
    schema.Required("id", &HeroItemBase::id)
        .Field("m_name", &HeroItemBase::m_name)
        .Required("baseHp", &HeroItemBase::baseHp)
        .Required("baseAtk", &HeroItemBase::baseAtk)
        .Field("baseArmor", &HeroItemBase::baseArmor)
        .Required("baseHpRatio", &HeroItemBase::baseHpRatio)
        .Required("baseAtkRatio", &HeroItemBase::baseAtkRatio)
        .Field("atkRange", &HeroItemBase::atkRange)
        .Field("rangeSkill", &HeroItemBase::rangeSkill)
        .Field("atkSpeed", &HeroItemBase::atkSpeed)
        .Field("moveSpeed", &HeroItemBase::moveSpeed)
        .Field("lookRange", &HeroItemBase::lookRange)
        .Field("chanceOfAtk1", &HeroItemBase::chanceOfAtk1)
        .Field("chanceOfAtk2", &HeroItemBase::chanceOfAtk2)
        .Field("chanceOfAtk3", &HeroItemBase::chanceOfAtk3)
        .Field("diamondToSoulPrice", &HeroItemBase::diamondToSoulPrice);
}

// Unlike a hero, a soldier has no ratios for health and attack, and its skill description is kept
// on the record itself in both languages.
void SoldierItemBase::Describe(Schema<SoldierItemBase>& schema)
{
    schema.Required("id", &SoldierItemBase::id)
        .Field("m_name", &SoldierItemBase::m_name)
        .Required("baseHp", &SoldierItemBase::baseHp)
        .Required("baseAtk", &SoldierItemBase::baseAtk)
        .Field("baseArmor", &SoldierItemBase::baseArmor)
        .Field("atkRange", &SoldierItemBase::atkRange)
        .Field("rangeSkill", &SoldierItemBase::rangeSkill)
        .Field("atkSpeed", &SoldierItemBase::atkSpeed)
        .Field("moveSpeed", &SoldierItemBase::moveSpeed)
        .Field("cdSkill", &SoldierItemBase::cdSkill)
        .Field("cost", &SoldierItemBase::cost)
        .Field("baseSoul", &SoldierItemBase::baseSoul)
        .Field("ratioDiamond", &SoldierItemBase::ratioDiamond)
        .Field("skillDesc_VN", &SoldierItemBase::skillDesc_VN)
        .Field("skillDesc_EN", &SoldierItemBase::skillDesc_EN);
}

// The id becomes the part after the "#", so soldier 3 is loaded as "data/soldiers#3". The name is
// not a required member, so an entry may come without one.
std::string SoldierName(int id)
{
    return Asset<SoldierItemBase>::Load(fmt::format("data/soldiers#{}", id))->m_name;
}

// Attack is optional here, though heroes and soldiers must have it, so a monster can be defined by
// its id and health alone.
void MonsterItemBase::Describe(Schema<MonsterItemBase>& schema)
{
    schema.Required("id", &MonsterItemBase::id)
        .Required("baseHp", &MonsterItemBase::baseHp)
        .Field("baseAtk", &MonsterItemBase::baseAtk)
        .Field("baseArmor", &MonsterItemBase::baseArmor)
        .Field("atkRange", &MonsterItemBase::atkRange)
        .Field("rangeSkill", &MonsterItemBase::rangeSkill)
        .Field("atkSpeed", &MonsterItemBase::atkSpeed)
        .Field("moveSpeed", &MonsterItemBase::moveSpeed)
        .Field("cdSkill", &MonsterItemBase::cdSkill)
        .Field("killReward", &MonsterItemBase::killReward);
}

// No id is registered, so the record does not itself say which skill it describes. Both language
// versions of the name and description are required, while args may be absent.
void SkillItemBase::Describe(Schema<SkillItemBase>& schema)
{
    schema.Required("m_name", &SkillItemBase::m_name)
        .Required("m_name_en", &SkillItemBase::m_name_en)
        .Required("desc", &SkillItemBase::desc)
        .Required("desc_en", &SkillItemBase::desc_en)
        .Field("args", &SkillItemBase::args)
        .Required("cooldown", &SkillItemBase::cooldown);
}

// Wraps a list in a record, so that the list sits under a key of its own; without that key there
// would be nothing to hold, hence it is required.
void ListWrapper::Describe(Schema<ListWrapper>& schema)
{
    schema.Required("arrSkill", &ListWrapper::arrSkill);
}

void SpriteWrapper::Describe(Schema<SpriteWrapper>& schema)
{
    schema.Required("arrSprite", &SpriteWrapper::arrSprite);
}

void HeroSoulCostBase::Describe(Schema<HeroSoulCostBase>& schema)
{
    schema.Required("upgradeCost", &HeroSoulCostBase::upgradeCost);
}

// Turns an object of id and number pairs into a list of ids with whole counts, in the order in
// which the object yields them.
void ReadValue(const Json& json, WaveGroup& wave)
{
    // Reading into a wave that was filled before replaces its groups; without this the new ones
    // would be added to the old.
    wave.waveGroup.clear();
    // A number that was computed from a stage's size has a fraction, and may come to nothing.
    for (const auto& [id, number] : json.AsObject()) {
        // Rounding comes before the test, so 2.6 is kept as 3, while 0.3 becomes 0 and leaves no
        // entry for its id.
        if (const int count = RoundToInt(static_cast<float>(number.AsDouble())); count != 0)
            wave.waveGroup.push_back({id, count});
    }
}

// Only the map is required; a level may leave out its type, boss and enemies.
void LevelItemBase::Describe(Schema<LevelItemBase>& schema)
{
    schema.Required("mapID", &LevelItemBase::mapID)
        .Field("mapType", &LevelItemBase::mapType)
        .Field("bossID", &LevelItemBase::bossID)
        .Field("enemies", &LevelItemBase::enemies);
}

// None of the texts is marked as required, so a rune that lacks a translation is not singled out
// here. The same holds for the story and support records below.
void RuneItemBase::Describe(Schema<RuneItemBase>& schema)
{
    schema.Field("name_vn", &RuneItemBase::name_vn)
        .Field("name_en", &RuneItemBase::name_en)
        .Field("desc_vn", &RuneItemBase::desc_vn)
        .Field("desc_en", &RuneItemBase::desc_en)
        .Field("property_vn", &RuneItemBase::property_vn)
        .Field("property_en", &RuneItemBase::property_en);
}

void StoryItemBase::Describe(Schema<StoryItemBase>& schema)
{
    schema.Field("story_vn", &StoryItemBase::story_vn)
        .Field("story_en", &StoryItemBase::story_en)
        .Field("header_vn", &StoryItemBase::header_vn)
        .Field("header_en", &StoryItemBase::header_en);
}

void SupportItemBase::Describe(Schema<SupportItemBase>& schema)
{
    schema.Field("name_vn", &SupportItemBase::name_vn)
        .Field("name_en", &SupportItemBase::name_en)
        .Field("desc_vn", &SupportItemBase::desc_vn)
        .Field("desc_en", &SupportItemBase::desc_en);
}

} // namespace qv
