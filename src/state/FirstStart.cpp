/*
 * Builds the records that a new player starts with from small constant tables. GameStatic matches
 * them to loaded records by position and writes the ids over, so the order of each list matters to
 * existing saves: a record put in the middle would hand saved progress to another unit, while one
 * added at the end is simply padded in.
 */
#include "state/FirstStart.h"

namespace qv::FirstStart {
namespace {

struct StarGate {
    int firstStage;
    int stars;
};

// Must ascend by stage, since Stages() lets the last gate that fits win. Index 26 passes 19 and 24
// and so needs 30 stars; indexes below 19 keep the record's default.
constexpr StarGate kStarGates[] = {{19, 20}, {24, 30}, {29, 45}, {34, 60}, {39, 79}, {44, 95}, {49, 110}};

struct SoldierLine {
    int firstId;
    std::array<const char*, 5> names;
};

constexpr SoldierLine kSoldierLines[] = {
    {61001, {"Viking", "Holy Warrior", "Assasin", "Royal Knight", "Angel"}},
    {62001, {"Tree Warrior", "Deer", "Druid", "Prophet", "Demon Hunter"}},
    {63001, {"Fire", "Ice", "Thunder", "Warlock", "Phoenix"}},
};

constexpr int kSummonedBySkills[] = {61016, 61020, 62006, 62007, 62008};

} // namespace

std::vector<StagePrefs> Stages()
{
    std::vector<StagePrefs> stages(kStageCount);
    for (int index = 0; index < kStageCount; ++index) {
        stages[index].index = index;
        for (const StarGate& gate : kStarGates) {
            if (index >= gate.firstStage)
                stages[index].starCondition = gate.stars;
        }
    }
    stages.front().unlock = 1;
    return stages;
}

std::vector<HeroPrefs> Heroes()
{
    std::vector<HeroPrefs> heroes;
    heroes.reserve(kHeroCount);
    for (int index = 0; index < kHeroCount; ++index)
        heroes.emplace_back(kFirstHeroId + index, index == 0 ? 1 : 0, 1, 0, 0);
    return heroes;
}

std::vector<SoldierPrefs> Soldiers()
{
    std::vector<SoldierPrefs> soldiers;
    for (const SoldierLine& line : kSoldierLines) {
        // Ids run on from firstId, and the third value is the place counted from 1: "Druid" gets
        // 62003 and 3.
        for (int place = 0; place < std::ssize(line.names); ++place)
            soldiers.emplace_back(line.firstId + place, line.names[place], place + 1, 0, 1, 0);
    }
    for (const int id : kSummonedBySkills)
        soldiers.emplace_back(id, "", 0, 0, 1, 0);
    return soldiers;
}

std::vector<SeedPrefs> Runes()
{
    return {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}};
}

size_t RecordCount(std::string_view array)
{
    // Taking the size of the built lists keeps the counts in step with the tables: soldiers give 3
    // * 5 + 5 = 20.
    const std::pair<std::string_view, size_t> counts[] = {
        {"StagePrefs", kStageCount},         {"HeroPrefs", kHeroCount},
        {"SoldierPrefs", Soldiers().size()}, {"SkillPrefs", kCastleSkills},
        {"ItemBagPrefs", kBagItems},         {"SeedPrefs", Runes().size()},
        {"AchievementPrefs", kAchievements}, {"DailyAchievementPrefs", kDailyAchievements},
        {"Tutorials", kTutorialSteps}};
    const auto found = std::ranges::find(counts, array, &std::pair<std::string_view, size_t>::first);
    return found == std::end(counts) ? 0 : found->second;
}

} // namespace qv::FirstStart
