#pragma once

#include "arena/protocol/ArenaRecords.h"

namespace qv {

class RandomGenerator;

/// Makes up arena players, as strong as the bracket of a rank in "data/arena/bots" says. The rank chooses nothing else:
/// the server places a bot like any newcomer.
class BotGenerator {
public:
    explicit BotGenerator(RandomGenerator& source, bool logging = false) : random(source), logsPicks(logging) {}

    /// All but its id and its picture. Its castle skills and battle items are this player's.
    ArenaRegistration MakeBot(int rank);

private:
    std::vector<HeroPrefs> MakeDemoHeroPref(int rank);
    std::vector<SoldierPrefs> MakeDemoSoldierPref(int rank);
    std::vector<SeedPrefs> MakeDemoSeed(int rank);
    TeamFormation MakeBotFormation(int rank);
    std::vector<SoldierFormation> SoldierDemoFormation(int rank);
    /// From the country's table of "data/arena/bot-names", or now and then from the one that suits any.
    std::string GetNameRandom(const std::string& countryTable);
    int IndexInto(const auto& list);

    RandomGenerator& random;
    bool logsPicks;
};

} // namespace qv
