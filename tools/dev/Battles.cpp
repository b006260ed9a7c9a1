/*
 * Plays a set of battles, each in a forked child, and prints the results in the order of the jobs.
 * The ranges are turned into jobs, of which a bounded number run at once; each child plays its
 * battle, writes one JSON line to a pipe and exits. The parent waits for whichever child ends,
 * finds its job by process id and holds the line back until the earlier jobs are done. When every
 * battle has to be won, rounds are repeated with the next seed for those still lost.
 */
#include "dev/Battles.h"

#include "battle/GameManager.h"
#include "dev/AutoPlayer.h"
#include "dev/BattleSetup.h"
#include "dev/Playthrough.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Random.h"
#include "missions/Missions.h"
#include "state/GameStatic.h"

#include <bit>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

struct Job {
    ReferenceBattle battle;
    int seed = 0;
    bool frames = false;

    // 0 before Start and after CollectOne, so that an id which the system uses again cannot match
    // a finished job.
    pid_t process = 0;
    /// The end of the pipe from which its line is read.
    int output = -1;
    // Set for a failed battle too, or the printing in order would stop at it for good.
    bool done = false;
    /// Empty when it failed.
    std::string line;

    std::string Name() const { return fmt::format("stage {} mode {} seed {}", battle.stage, battle.mode, seed); }
};

// Keeps order and repeats: "1,5-7" gives 1, 5, 6, 7, and "3,3" gives 3 twice. Empty text gives an
// empty list.
std::vector<int> ParseRange(const std::string& text)
{
    std::vector<int> numbers;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        const size_t dash = piece.find('-');
        const std::optional<int> first = ParseInt(piece.substr(0, dash));
        const std::optional<int> last = dash == std::string::npos ? first : ParseInt(piece.substr(dash + 1));
        if (!first || !last || *first > *last)
            throw std::runtime_error(fmt::format("\"{}\" is not a range such as 3, 1-10 or 1,5-7", text));
        // The counter is wider than int, so that a range up to the largest int still ends.
        for (int64_t number = *first; number <= *last; ++number)
            numbers.push_back(static_cast<int>(number));
    }
    return numbers;
}

/// Differs between two battles that have gone differently in any way that the rules can tell.
uint64_t StateHash()
{
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](auto value) {
        hash = (hash ^ std::bit_cast<uint32_t>(static_cast<float>(value))) * 1099511628211ULL;
    };
    mix(Time::Steps());
    // Tells apart battles whose random numbers have run differently. The draw moves the generator
    // on, so the hash is taken only after the fight.
    mix(Random::Value());
    mix(GameStatic::CurrentGold());
    mix(GameStatic::CurrentHpCampA());
    mix(GameStatic::CurrentHpCampB);
    mix(GameStatic::TrackingEnemiesDestroyed);
    for (const GameManager::Side* side : {&GameManager::Instance->listCampA, &GameManager::Instance->listCampB}) {
        for (const Ref<SceneObject>& unit : *side) {
            // An empty reference counts as the origin, so that the length of the list still has
            // its effect.
            const Vec3 position = unit ? unit->Position() : Vec3();
            mix(position.x);
            mix(position.y);
        }
    }
    return hash;
}

std::string Fight(const Job& job, AutoPlayer::Style style)
{
    // A fixed day, so that nothing of a battle depends on when it is run.
    Playthrough playthrough(
        {.seed = static_cast<uint64_t>(job.seed), .now = "2030-03-14T09:00:00", .frames = job.frames});
    job.battle.Load();
    const double start = Time::Now();
    const bool decided = AutoPlayer(playthrough.GetDriver(), style).Play();
    // A logged fault fails the battle, however it ended.
    if (Log::FaultCount() > 0)
        throw std::runtime_error("faults were logged");

    const float castleLeft = std::max(GameStatic::CurrentHpCampA() / GameStatic::HpCampA(), 0.0f);
    Json::Array unmet;
    for (const BaseMissionType* objective : GameManager::Instance->CurrentObjectives()) {
        if (!objective->HasComplete())
            unmet.emplace_back(objective->type);
    }
    const Json line(Json::Object{{"stage", job.battle.stage},
                                 {"mode", job.battle.mode},
                                 {"seed", job.seed},
                                 {"won", GameStatic::IsWinOrLose() == 1},
                                 {"decided", decided},
                                 {"seconds", RoundToInt(static_cast<float>(Time::Now() - start))},
                                 {"castleLevel", GameStatic::levelCampA},
                                 {"castlePercent", RoundToInt(100 * castleLeft)},
                                 {"waves", GameManager::Instance->idxWave},
                                 {"kills", GameStatic::TrackingEnemiesDestroyed},
                                 {"heroKills", GameStatic::TrackingEnemiesDestroyedByHero},
                                 {"soldierKills", GameStatic::TrackingEnemiesDestroyedBySoldier},
                                 {"towerKills", GameStatic::TrackingEnemiesDestroyedByTower},
                                 {"unmet", std::move(unmet)},
                                 {"stateHash", fmt::format("{:016x}", StateHash())}});
    return line.Dump();
}

/// The child's whole life. Its line is shorter than a pipe's buffer, so it ends without waiting for a reader.
[[noreturn]] void FightAndReport(const Job& job, AutoPlayer::Style style, int output)
{
    // Standard output is left to the parent's result lines; what is above Info goes to standard
    // error under the job's name.
    Log::SetSink([&job](Log::Level level, std::string_view message) {
        if (level > Log::Level::Info)
            fmt::print(stderr, "{}: {}\n", job.Name(), message);
    });
    try {
        const std::string line = Fight(job, style);
        // _exit skips the exit handlers and the flushing of stream buffers copied from the parent,
        // which could print the parent's pending output again. A short write counts as a failure.
        _exit(write(output, line.data(), line.size()) == std::ssize(line) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        _exit(EXIT_FAILURE);
    }
}

void Start(Job& job, AutoPlayer::Style style)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    job.process = fork();
    if (job.process < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a battle");
    if (job.process == 0)
        FightAndReport(job, style, ends[1]);
    // If the parent kept its copy of the writing end open, reading from a child that died without
    // a line would wait for ever.
    close(ends[1]);
    job.output = ends[0];
}

void CollectOne(std::vector<Job>& jobs)
{
    int status = 0;
    // wait gives whichever child has ended, or -1 on failure, which matches no job.
    const auto job = std::ranges::find(jobs, wait(&status), &Job::process);
    if (job == jobs.end())
        throw std::system_error(errno, std::generic_category(), "cannot wait for a battle");
    std::array<char, 512> buffer{};
    // The child has ended, so its line lies complete in the pipe and one read takes it, up to the
    // buffer's 512 bytes.
    const ssize_t length = read(job->output, buffer.data(), buffer.size());
    if (status == 0 && length > 0)
        job->line.assign(buffer.data(), length);
    close(job->output);
    job->process = 0;
    job->done = true;
}

void FightAll(std::vector<Job>& jobs, const BattlesOptions& options)
{
    const AutoPlayer::Style style{options.line, options.player == "idle"};
    // hardware_concurrency may return 0 when the number is not known.
    const size_t atOnce = options.jobs > 0 ? options.jobs : std::max(std::thread::hardware_concurrency(), 1U);

    size_t started = 0;
    size_t printed = 0;
    std::vector<std::string> failed;
    for (size_t finished = 0; finished < jobs.size(); ++finished) {
        // With 4 at once, four start; after one is collected, 4 started less 1 finished leaves 3
        // running, so a fifth may start.
        while (started < jobs.size() && started - finished < atOnce)
            Start(jobs[started++], style);
        CollectOne(jobs);
        // With the first and third jobs done, only the first is printed; the third waits for the
        // second.
        for (; printed < jobs.size() && jobs[printed].done; ++printed) {
            if (jobs[printed].line.empty())
                failed.push_back(jobs[printed].Name());
            else
                fmt::print("{}\n", jobs[printed].line);
        }
        // Shows results as they come, and leaves nothing in the buffer for the next children to
        // copy.
        std::fflush(stdout);
    }
    if (!failed.empty())
        throw std::runtime_error(
            fmt::format("{} of {} battles failed, first {}", failed.size(), jobs.size(), failed[0]));
}

/// One round for each seed, among the battles that no earlier seed has won.
void WinAll(std::vector<Job> jobs, const BattlesOptions& options)
{
    for (const int seed : ParseRange(options.seeds)) {
        // A fresh job drops the last round's line and done flag, which would otherwise pass for
        // this round's.
        for (Job& job : jobs)
            job = {.battle = job.battle, .seed = seed, .frames = options.frames};
        FightAll(jobs, options);
        // No line is empty here, as FightAll throws when a battle has failed.
        std::erase_if(jobs, [](const Job& job) { return Json::Parse(job.line, job.Name()).At("won").AsBool(); });
    }
    if (!jobs.empty())
        throw std::runtime_error(fmt::format("no seed won {} of the battles, first stage {} mode {}", jobs.size(),
                                             jobs[0].battle.stage, jobs[0].battle.mode));
}

} // namespace

void RunBattles(const BattlesOptions& options)
{
    // WinAll puts in the real seeds, so one job for each battle is enough here, and the 0 is never
    // played.
    const std::vector<int> seeds = options.mustWin ? std::vector{0} : ParseRange(options.seeds);
    std::vector<Job> jobs;
    for (const int stage : ParseRange(options.stages)) {
        for (const int mode : ParseRange(options.modes)) {
            // Stages up to kFirstStage are played in their first mode only; a wider range passes
            // over the others without an error.
            if (mode > 1 && stage <= Missions::kFirstStage)
                continue;
            for (const int seed : seeds)
                jobs.push_back({.battle = {stage, mode, options.hero, options.levels}, .seed = seed});
        }
    }
    if (jobs.empty())
        throw std::runtime_error("those stages do not offer those modes");
    if (options.mustWin)
        WinAll(std::move(jobs), options);
    else
        FightAll(jobs, options);
}

} // namespace qv
