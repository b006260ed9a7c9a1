/*
 * Plays the game from an empty data folder, day after day, until its stages are won or a limit is
 * reached, and prints a JSON line for each battle and one at the end. Each day is a new
 * Playthrough on the same folder, so the game's progress passes between days through what it
 * saved, while Campaign keeps the counts and the itinerary. A day alternates between collecting,
 * spending and fighting, and the progress captured after each battle is checked against the next
 * day's start.
 */
#include "dev/campaign/Campaign.h"

#include "dev/Playthrough.h"
#include "dev/campaign/Hub.h"
#include "dev/campaign/Income.h"
#include "dev/campaign/Spending.h"
#include "engine/base/Log.h"
#include "frontend/StageRules.h"
#include "state/GameStatic.h"
#include "state/UserSaveData.h"

namespace qv {
namespace {

constexpr int kMostBattles = 400;
constexpr int kMostDays = 30;
constexpr int kBattlesADay = 12;

/// 0 for what is locked.
template <class Record>
Json LevelList(const std::vector<Record>& records, int Record::*unlock, int Record::*level)
{
    // Locked records keep their place as 0, so a position means the same record on every line.
    Json::Array levels;
    for (const Record& record : records)
        levels.emplace_back(record.*unlock == 1 ? record.*level : 0);
    return levels;
}

/// What the player holds and how strong it is.
Json::Object Standing(int diamondsSpent)
{
    // A copy, since the erasure must not touch the game's own list.
    std::vector<SoldierPrefs> summonable = GameStatic::SoldierPrefs;
    std::erase_if(summonable, [](const SoldierPrefs& soldier) { return soldier.m_type == 0; });
    return {{"stars", GameStatic::Star()},
            {"diamonds", GameStatic::Diamond()},
            {"diamondsSpent", diamondsSpent},
            {"hero", GameStatic::HeroPrefs.front().m_level},
            {"soldiers", LevelList(summonable, &SoldierPrefs::m_unlock, &SoldierPrefs::m_level)},
            {"castleSkills", LevelList(GameStatic::SkillPrefs, &SkillPrefs::unlock, &SkillPrefs::level)},
            {"runes", LevelList(GameStatic::SeedPrefs, &SeedPrefs::unlock, &SeedPrefs::level)}};
}

void PrintLine(Json::Object members, const Json::Object& standing)
{
    members.insert(members.end(), standing.begin(), standing.end());
    fmt::print("{}\n", Json(std::move(members)).Dump());
    // A campaign runs long; flushing lets each battle be read as soon as it is over.
    std::fflush(stdout);
}

class Campaign {
public:
    explicit Campaign(CampaignOptions chosen) : options(std::move(chosen)) {}

    void Run()
    {
        while (IsGoingOn() && days < kMostDays)
            PlayDay();
        PrintLine({{"finished", IsFinished()}, {"battles", battles}, {"defeats", defeats}, {"days", days}},
                  Standing(diamondsSpent));
        // Checked after the summary is printed, so that a failed campaign leaves its figures too.
        if (!IsFinished()) {
            throw std::runtime_error(
                fmt::format("after {} battles on {} days only {} stages are won", battles, days, Itinerary::Reached()));
        }
    }

private:
    // Before the first battle nothing is saved, and the campaign counts as unfinished whatever
    // Reached tells.
    bool IsFinished() const { return saved && Itinerary::Reached() >= kPlayableStages; }
    bool IsGoingOn() const { return !IsFinished() && battles < kMostBattles; }

    void PlayDay()
    {
        // The date uses the count before the increment and the seed the one after it, which runs
        // from 1 to 30. Seed 1 thus gives the days 31 to 60 and seed 2 gives 61 to 90, so no two
        // campaigns with neighbouring seeds share a day's luck.
        const DateTime evening = DateTime(2030, 3, 14, 19) + std::chrono::days(days++);
        // Each day has luck of its own.
        Playthrough playthrough(
            {.dataFolder = options.dataFolder, .seed = options.seed * kMostDays + days, .now = evening.ToText()});
        Driver& driver = playthrough.GetDriver();
        driver.UntilScene("menu");
        // Skipped on the first day, when there is nothing to compare with.
        if (saved && UserSaveData::Capture() != *saved)
            throw std::runtime_error(fmt::format("day {} does not start with the progress of the day before", days));

        Hub hub(driver);
        Income income(driver, hub, options.videos);
        hub.GoToMap();
        for (int fought = 0; fought < kBattlesADay && IsGoingOn(); ++fought) {
            const Outing outing = itinerary.Next();
            try {
                // Until the tutorial is done, the outings are fought without collecting or
                // spending.
                if (Hub::IsTutorialDone()) {
                    income.Collect();
                    // Read after collecting, so that income does not hide spending: 500 held
                    // before and 380 after add 120.
                    const int held = GameStatic::Diamond();
                    Spending(driver, hub).PrepareFor(outing);
                    diamondsSpent += held - GameStatic::Diamond();
                }
                Fight(hub, outing);
            } catch (const std::exception& error) {
                throw std::runtime_error(
                    fmt::format("day {}, stage {} mode {}: {}", days, outing.stage, outing.mode, error.what()));
            }
            // Taken only once the battle is over; both the next day's check and IsFinished rely on
            // it.
            saved = UserSaveData::Capture();
        }
        playthrough.Finish();
    }

    void Fight(Hub& hub, Outing outing)
    {
        // Taken before the fight, so that the line shows the strength that went into the battle
        // and not its rewards.
        const Json::Object standing = Standing(diamondsSpent);
        const Hub::Result result = hub.Fight(outing);
        itinerary.Record(outing, result.won);
        defeats += result.won ? 0 : 1;
        PrintLine({{"battle", ++battles},
                   {"day", days},
                   {"stage", outing.stage},
                   {"mode", outing.mode},
                   {"won", result.won},
                   {"seconds", result.seconds}},
                  standing);
        // Comes after the printing, so that the battle that logged a fault is still on record.
        if (Log::FaultCount() > 0)
            throw std::runtime_error("faults were logged");
    }

    CampaignOptions options;
    Itinerary itinerary;
    /// The progress after the latest battle.
    std::optional<UserSaveData> saved;
    int battles = 0;
    int defeats = 0;
    int days = 0;
    int diamondsSpent = 0;
};

} // namespace

void RunCampaign(const CampaignOptions& options)
{
    // Outlives the campaign below, whose days all use the folder when no other was given.
    const TemporaryFolder temporary;
    CampaignOptions chosen = options;
    if (chosen.dataFolder.empty())
        chosen.dataFolder = temporary.Path().string();
    else if (std::filesystem::exists(chosen.dataFolder) && !std::filesystem::is_empty(chosen.dataFolder))
        throw std::runtime_error(fmt::format("a campaign starts from nothing, and {} is not empty", chosen.dataFolder));
    Campaign(std::move(chosen)).Run();
}

} // namespace qv
