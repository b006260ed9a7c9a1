#include "collection/SkillDescription.h"

#include "engine/base/Parse.h"
#include "state/Records.h"

#include <sstream>

#include <fmt/args.h>
#include <fmt/format.h>

namespace qv {
namespace {

/// How each field of a skill's args becomes the value of the placeholder with its number: "n" a whole number as it is,
/// "A" a whole multiple of the hero's attack, "a" any multiple of it and "h" any multiple of the hero's health.
constexpr std::array<std::array<std::string_view, kHeroSkillCount>, kHeroCount> kFields{{
    {"An", "nnn", "an", "nn"},
    {"nA", "nn", "a", "nn"},
    {"an", "ann", "an", "nnnn"},
    {"an", "ahn", "nn", "nnn"},
    {"na", "an", "n", "anha"},
    {"ann", "na", "a", "an"},
    {"an", "a", "nnn", "an"},
}};

/// The sorceress's meteors: one field is both their number and the seconds of their stun.
constexpr int kMeteorHero = 4;
constexpr int kMeteorSlot = 3;
constexpr size_t kMeteorCountField = 1;

std::optional<int> ValueOf(char kind, std::string_view field, int atk, int hp)
{
    if (kind == 'n' || kind == 'A') {
        const std::optional<int> whole = ParseInt(field);
        return whole && kind == 'A' ? *whole * atk : whole;
    }
    const std::optional<float> factor = ParseFloat(field);
    if (!factor)
        return std::nullopt;
    return RoundToInt(*factor * static_cast<float>(kind == 'a' ? atk : hp));
}

std::string newLineReplace(std::string text)
{
    constexpr std::string_view kWrittenBreak = "\\n";
    for (size_t at = text.find(kWrittenBreak); at != std::string::npos; at = text.find(kWrittenBreak, at))
        text.replace(at, kWrittenBreak.size(), "\n");
    return text;
}

} // namespace

std::string DescribeSkill(const SkillItemBase& skill, int hero, int slot, int atk, int hp, EnumID::Language language)
{
    std::vector<int> values;
    std::istringstream args(skill.args);
    for (const char kind : kFields.at(hero).at(slot)) {
        std::string field;
        std::getline(args, field, '|');
        const std::optional<int> value = ValueOf(kind, field, atk, hp);
        if (!value)
            throw DataError(
                fmt::format("{}: field {} of its args is missing or no fit number", skill.m_name_en, values.size()));
        values.push_back(*value);
    }
    if (hero == kMeteorHero && slot == kMeteorSlot)
        values.push_back(values[kMeteorCountField]);

    fmt::dynamic_format_arg_store<fmt::format_context> placeholders;
    for (const int value : values)
        placeholders.push_back(value);
    return fmt::vformat(newLineReplace(skill.Desc(language)), placeholders);
}

} // namespace qv
