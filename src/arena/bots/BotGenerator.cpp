/*
 * Makes up an arena player from a rank. The rank picks a bracket, which sets the level ranges and
 * the locked units; heroes, soldiers and runes are drawn from it, then a team, its power and a
 * name. All draws come from the one generator handed in, so their order is part of the result:
 * adding or moving a draw changes what a given seed yields.
 */
#include "arena/bots/BotGenerator.h"

#include "arena/team/ArenaUnits.h"
#include "arena/team/TeamPower.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "state/FirstStart.h"

namespace qv {
namespace {

constexpr int kPercent = 100;
/// So many bots in a hundred have a name of no particular country.
constexpr int kGeneralNames = 25;
/// A soldier of this type or a lower one is affordable as long as the draw goes on.
constexpr int kLastCheapType = 2;
constexpr int kSmallestUsefulBudget = 300;

/// The lowest and the highest.
using Levels = std::array<int, 2>;

struct Bracket {
    static void Describe(Schema<Bracket>& schema)
    {
        schema.Required("from", &Bracket::from)
            .Required("heroes", &Bracket::heroes)
            .Required("soldiers", &Bracket::soldiers)
            .Required("runes", &Bracket::runes)
            .Field("locked", &Bracket::locked);
    }

    // Gives 1 or 0 because that is how the records keep m_unlock; Unlocked drops those with 0.
    int Unlock(int id) const { return std::ranges::find(locked, id) == locked.end() ? 1 : 0; }

    int from = 0;
    Levels heroes{};
    Levels soldiers{};
    Levels runes{};
    std::vector<int> locked;
};

// The bracket with the highest `from` that is not above the rank. The list must not be empty and
// must be in ascending order. With brackets from 1, 10 and 50, rank 10 finds 50 as the first
// larger one and steps back to 10.
const Bracket& BracketOf(int rank)
{
    const std::vector<Bracket>& brackets = *Asset<std::vector<Bracket>>::Load("data/arena/bots#brackets");
    // The first one also takes the numbers before it.
    return *std::prev(std::ranges::upper_bound(brackets.begin() + 1, brackets.end(), rank, {}, &Bracket::from));
}

int Draw(const Levels& levels, RandomGenerator& random)
{
    // The upper bound of Range is left out, hence the + 1: {3, 5} can give 3, 4 or 5. Equal bounds
    // use up no draw.
    return levels[0] == levels[1] ? levels[0] : random.Range(levels[0], levels[1] + 1);
}

template <class Prefs>
std::vector<Prefs> Unlocked(std::vector<Prefs> records)
{
    std::erase_if(records, [](const Prefs& record) { return record.m_unlock == 0; });
    return records;
}

bool IsCheap(const SoldierPrefs& soldier)
{
    return soldier.m_type <= kLastCheapType;
}

} // namespace

// The list must not be empty, as there is no index to give then.
int BotGenerator::IndexInto(const auto& list)
{
    return random.Range(0, static_cast<int>(list.size()));
}

ArenaRegistration BotGenerator::MakeBot(int rank)
{
    // The capture fills in the whole of the player's data; the next three lines replace the
    // heroes, soldiers and runes.
    ArenaRegistration bot{.infoPlayer = UserSavePVPData::Capture(), .isBot = true};
    bot.infoPlayer.HeroPrefs = MakeDemoHeroPref(rank);
    bot.infoPlayer.SoldierPrefs = MakeDemoSoldierPref(rank);
    bot.infoPlayer.SeedPrefs = MakeDemoSeed(rank);
    const Json::Array& countries = Content::Load("data/arena/bots#countries").AsArray();
    const Json& country = countries[IndexInto(countries)];
    bot.country = country.At("code").AsString();
    // This draws fresh records of its own, but takes only ids from them. Locks depend on the
    // bracket alone, so the units picked are unlocked in the bot's records too, and those records'
    // levels are the ones that count.
    bot.teamFormation = MakeBotFormation(rank);
    // The power needs both the finished team and the records with their levels.
    bot.power = TeamPowerWithDrawnRunes(bot.teamFormation, bot.infoPlayer, random);
    bot.name = GetNameRandom(country.At("names").AsString());
    return bot;
}

std::vector<HeroPrefs> BotGenerator::MakeDemoHeroPref(int rank)
{
    const Bracket& bracket = BracketOf(rank);
    std::vector<HeroPrefs> heroes;
    for (int id = kFirstHeroId; id < kFirstHeroId + kHeroCount; ++id)
        heroes.emplace_back(id, bracket.Unlock(id), Draw(bracket.heroes, random), 0, 0);
    return heroes;
}

std::vector<SoldierPrefs> BotGenerator::MakeDemoSoldierPref(int rank)
{
    const Bracket& bracket = BracketOf(rank);
    std::vector<SoldierPrefs> soldiers;
    for (const SoldierPrefs& kind : FirstStart::Soldiers()) {
        // Kinds that the arena does not know are left out, so SoldierDemoFormation can use the
        // result of FindSoldier without a check.
        if (ArenaUnit::FindSoldier(kind.m_id)) {
            soldiers.emplace_back(kind.m_id, kind.m_name, kind.m_type, bracket.Unlock(kind.m_id),
                                  Draw(bracket.soldiers, random), 1);
        }
    }
    return soldiers;
}

std::vector<SeedPrefs> BotGenerator::MakeDemoSeed(int rank)
{
    std::vector<SeedPrefs> runes = FirstStart::Runes();
    // Only the type survives from the starting runes; the level is drawn anew for each.
    for (SeedPrefs& rune : runes)
        rune = {rune.type, 1, Draw(BracketOf(rank).runes, random), 0, 0};
    return runes;
}

TeamFormation BotGenerator::MakeBotFormation(int rank)
{
    TeamFormation team;
    std::vector<HeroPrefs> heroes = Unlocked(MakeDemoHeroPref(rank));
    // Heroes are drawn without repeats. When fewer are unlocked than a team holds, the team stays
    // smaller.
    while (std::ssize(team.heroFormation) < kHeroesPerTeam && !heroes.empty()) {
        const auto drawn = heroes.begin() + IndexInto(heroes);
        if (logsPicks) {
            Log::Debug("count{}", rank);
            Log::Debug("count{}rd{}", heroes.size(), drawn - heroes.begin());
        }
        team.heroFormation.push_back({drawn->m_id});
        // Erasing comes last because it invalidates `drawn`.
        heroes.erase(drawn);
    }
    team.soldierFormation = SoldierDemoFormation(rank);
    return team;
}

std::vector<SoldierFormation> BotGenerator::SoldierDemoFormation(int rank)
{
    std::vector<SoldierPrefs> soldiers = Unlocked(MakeDemoSoldierPref(rank));
    // The error is only logged; the loop is then skipped and the bot gets no soldiers.
    if (soldiers.empty())
        Log::Error("Loi phan sinh quan");

    std::vector<SoldierFormation> team;
    int budget = kSoldierBudget;
    while (!soldiers.empty() && budget >= kSmallestUsefulBudget) {
        const auto drawn = soldiers.begin() + IndexInto(soldiers);
        const int cost = ArenaUnit::FindSoldier(drawn->m_id)->cost;
        // A cheap soldier is taken even when it costs more than is left. With a budget of 300 and
        // a cost of 350 it leaves -50, which ends the loop.
        if (IsCheap(*drawn) || cost <= budget) {
            team.push_back({drawn->m_id});
            budget -= cost;
            // A drawn soldier leaves the list, so no kind appears twice. One that is too dear
            // stays in it and may be drawn again.
            soldiers.erase(drawn);
        } else if (std::ranges::none_of(soldiers, IsCheap)) {
            // A cheap soldier can always be taken, so drawing goes on while one is left. Without
            // one, the first draw that is too dear ends it, or the loop might never finish.
            break;
        }
    }
    return team;
}

std::string BotGenerator::GetNameRandom(const std::string& countryTable)
{
    // The draw runs from 0 to 99, and 0 to 24 choose the general table.
    const bool general = random.Range(0, kPercent) < kGeneralNames;
    const Json::Array& names = Content::Load("data/arena/bot-names").At(general ? "nameGen" : countryTable).AsArray();
    return names[IndexInto(names)].AsString();
}

} // namespace qv
