/*
 * Builds the list of players for a new arena from the content's plan. Bots are made bracket by
 * bracket, no two with the same name, and sorted by power. The hand-made teams follow in the order
 * of the plan, whatever their power. Ids and pictures are given last, to bots and teams alike.
 */
#include "server/Founders.h"

#include "arena/bots/BotGenerator.h"
#include "arena/protocol/Addresses.h"
#include "arena/team/TeamPower.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "state/FirstStart.h"

#include <fmt/format.h>

namespace qv::server {
namespace {

/// A team whose members are all of one level, without runes.
struct HandMadeTeam {
    static void Describe(Schema<HandMadeTeam>& schema)
    {
        schema.Required("name", &HandMadeTeam::name)
            .Required("country", &HandMadeTeam::country)
            .Required("level", &HandMadeTeam::level)
            .Required("members", &HandMadeTeam::members);
    }

    ArenaRegistration Registration() const
    {
        ArenaRegistration entrant{.name = name, .country = country, .isBot = true};
        entrant.infoPlayer.HeroPrefs = Enlist(FirstStart::Heroes(), entrant.teamFormation.heroFormation);
        entrant.infoPlayer.SoldierPrefs = Enlist(FirstStart::Soldiers(), entrant.teamFormation.soldierFormation);
        // This reads the formations and levels that both calls above fill in, so it has to come
        // after them.
        entrant.power = TeamPower(entrant.teamFormation, entrant.infoPlayer, [] { return nullptr; });
        return entrant;
    }

    /// Puts the members among `records` into `formation`, and gives the records with those members trained.
    template <class Prefs>
    std::vector<Prefs> Enlist(std::vector<Prefs> records, std::vector<HeroFormation>& formation) const
    {
        for (Prefs& record : records) {
            // The formation follows the order of the records: members 3 and 1 among the records 1,
            // 2, 3 are enlisted as 1, 3. Records of others are kept as they were.
            if (std::ranges::find(members, record.m_id) == members.end())
                continue;
            record.m_unlock = 1;
            record.m_level = level;
            formation.push_back({record.m_id});
        }
        return records;
    }

    std::string name;
    std::string country;
    int level = 0;
    std::vector<int> members;
};

} // namespace

std::vector<ArenaRegistration> MakeFounders()
{
    const Json& plan = Content::Load("data/arena/founders");
    RandomGenerator random;
    BotGenerator generator(random);

    std::vector<ArenaRegistration> founders;
    for (const Json& bracket : Content::Load("data/arena/bots#brackets").AsArray()) {
        // The list grows across the brackets, so the goal counts from its present size: at 10 bots
        // each, the second bracket fills it to 20.
        const size_t wanted = founders.size() + plan.At("botsPerBracket").AsInt();
        while (founders.size() < wanted) {
            ArenaRegistration bot = generator.MakeBot(bracket.At("from").AsInt());
            // A bot whose name is taken is dropped and another is made, so the loop ends only if
            // the generator has enough different names.
            if (std::ranges::find(founders, bot.name, &ArenaRegistration::name) == founders.end())
                founders.push_back(std::move(bot));
        }
    }
    // Sorting comes before the teams are added, which keeps them at the end. Being stable, it
    // leaves bots of equal power in the order they were made.
    std::ranges::stable_sort(founders, std::greater(), &ArenaRegistration::power);
    for (const HandMadeTeam& team : Read<std::vector<HandMadeTeam>>(plan.At("teams")))
        founders.push_back(team.Registration());

    // An id is a credential, so it has nothing to do with the public picture.
    for (ArenaRegistration& founder : founders) {
        founder.idUser = Addresses::NewBotId();
        // The number is padded with zeros to sixteen hexadecimal digits, so 255 ends in "00ff".
        founder.avatar = Addresses::StandInProfilePicture(fmt::format("{:016x}", random.Next()));
    }
    return founders;
}

} // namespace qv::server
