// The command line. It is all here, because the library that reads it is slow to compile.

#include "dev/Battles.h"
#include "dev/Bench.h"
#include "dev/ContentCheck.h"
#include "dev/Monkey.h"
#include "dev/Playthrough.h"
#include "dev/Script.h"
#include "dev/Sheet.h"
#include "dev/campaign/Campaign.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

namespace {

using namespace qv;

constexpr const char* kFramesHelp = "Prepare every frame: log the slow ones, and fail if a fight has to load anything";

// The options are bound by reference and filled in during parsing, so the struct must outlive this
// call; the callers pass static ones.
void AddStartOptions(CLI::App& command, StartOptions& options)
{
    command.add_option("--data-dir", options.dataFolder, "The player's folder (default: a temporary one)");
    // The default shown in the help is read from the struct at this moment, so a caller must set
    // its own defaults before calling.
    command.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    command.add_option("--now", options.now, "The wall clock at the start, such as 2030-03-14T09:00:00");
    command.add_option("--language", options.language, "The system language")->check(CLI::IsMember({"en", "vi"}));
    command.add_option("--size", options.size, "The screen")->capture_default_str();
    command.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    command.add_option("--progress", options.progressFile, "A UserSaveData document to lay over the progress");
    command.add_flag("--frames", options.frames, kFramesHelp);
}

Script ReadScript(const std::string& file)
{
    // A lone dash reads standard input to its end; the second field then holds "script" in place
    // of a file name.
    if (file == "-")
        return {std::string(std::istreambuf_iterator<char>(std::cin), {}), "script"};
    if (const std::optional<std::string> text = Files::Read(file))
        return {*text, file};
    // The exception passes through the parser up to main, which prints it and exits with a
    // failure.
    throw std::runtime_error(fmt::format("there is no file {}", file));
}

void AddDrive(CLI::App& cli)
{
    // Static, because the parser keeps references to these and the callback runs inside
    // CLI11_PARSE, after this function has returned. The other commands hold their options the
    // same way.
    static StartOptions options;
    static std::string file;
    CLI::App& command = *cli.add_subcommand("drive", "Play the game by a script");
    AddStartOptions(command, options);
    command.add_option("script", file, "The script, or - for standard input")->required();
    // The help text is built from the command table itself, so an entry added to ScriptCommands
    // appears here without further work.
    std::string usage = "Commands of a script:";
    for (const ScriptCommand& entry : ScriptCommands())
        usage += fmt::format("\n  {} {}", entry.name, entry.usage);
    command.footer(usage);
    // The script is read before the playthrough is built, so a wrong file name fails before any
    // game starts.
    command.callback([] {
        const Script script = ReadScript(file);
        Playthrough playthrough(options);
        script.Run(playthrough.GetDriver());
        playthrough.Finish();
    });
}

void AddMonkey(CLI::App& cli)
{
    // A fixed date, so that a seed repeats its run.
    static StartOptions options{.now = "2030-03-14T09:00:00"};
    static float seconds = 600;
    static bool draw = false;
    CLI::App& command = *cli.add_subcommand("monkey", "Tap, drag and type at random");
    AddStartOptions(command, options);
    // Zero and negative lengths are refused while parsing, before a playthrough exists.
    command.add_option("--seconds", seconds, "Of game time")->capture_default_str()->check(CLI::PositiveNumber);
    command.add_flag("--draw", draw, "Draw a frame now and then");
    command.callback([] {
        Playthrough playthrough(options);
        // The monkey gets the same seed as the game, so one number fixes both.
        Monkey monkey(playthrough.GetDriver(), options.seed, draw);
        monkey.Play(seconds);
        // Finish comes before the report, so if it throws, no report is printed.
        playthrough.Finish();
        fmt::print("{}\n", monkey.Report().Dump());
    });
}

void AddSheet(CLI::App& cli)
{
    static SheetOptions options;
    CLI::App& command = *cli.add_subcommand("sheet", "Draw a contact sheet of art, or a film strip");
    command.add_option("name", options.name, "A folder or file of art, soldiers/viking@run,attack or a template")
        ->required();
    command.add_option("output", options.outputFile, "The PNG file to write")->required();
    command.add_option("--seconds", options.seconds, "How long to film a template")->capture_default_str();
    command.callback([] { DrawSheet(options); });
}

void AddBattles(CLI::App& cli)
{
    static BattlesOptions options;
    CLI::App& command = *cli.add_subcommand("battles", "Have the automatic player fight ranges of battles");
    // This shapes only options added after it, so it must stay above them; it stands in for
    // capture_default_str on each one.
    command.option_defaults()->always_capture_default();
    command.add_option("--stages", options.stages, "Such as 3, 1-60 or 1,5-7");
    command.add_option("--modes", options.modes, "The star modes");
    command.add_option("--seeds", options.seeds, "The random seeds");
    command.add_option("--player", options.player, "Who plays")->check(CLI::IsMember({"auto", "idle"}));
    command.add_option("--hero", options.hero, "The hero's id");
    command.add_option("--line", options.line, "The line of soldiers to upgrade to")->check(CLI::Range(1, 3));
    // Both ends are allowed, and a negative number lowers the levels below the reference.
    command.add_option("--levels", options.levels, "Added to the reference levels")->check(CLI::Range(-60, 60));
    command.add_flag("--must-win", options.mustWin, "Stop at the first seed that wins, and fail if none does");
    command.add_option("--jobs", options.jobs, "Battles at a time; 0 for one a processor");
    command.add_flag("--frames", options.frames, kFramesHelp);
    command.callback([] { RunBattles(options); });
}

void AddCampaign(CLI::App& cli)
{
    // This command takes its own few options instead of those of AddStartOptions, so a start scene
    // or a clock cannot be given here.
    static CampaignOptions options;
    CLI::App& command = *cli.add_subcommand("campaign", "Play from a new save to the last stage, over simulated days");
    command.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    command.add_option("--videos", options.videos, "The gift's videos watched each day")->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "An empty folder for the save (default: a temporary one)");
    command.callback([] { RunCampaign(options); });
}

void AddBench(CLI::App& cli)
{
    static int units = 300;
    CLI::App& command = *cli.add_subcommand("bench", "Measure a battle that is held at a number of units");
    // The lower bound of 2 leaves one unit for each side; the default of 300 means 150 against
    // 150.
    command.add_option("--units", units, "Half of them on each side")
        ->capture_default_str()
        ->check(CLI::Range(2, 10000));
    command.callback([] { RunBench(units); });
}

int Run(int argc, char** argv)
{
    CLI::App cli("Plays, checks and measures Qelvarn without a person.", "qelvarn-dev");
    // Exactly one subcommand must be given; none, or two, is a parse error.
    cli.require_subcommand(1);
    // The flag belongs to the program and not to a subcommand, so it is written before the
    // subcommand's name.
    cli.add_flag_callback(
        "--debug-log", [] { Log::ShowDebug(true); }, "Also print the game's debug log");
    AddDrive(cli);
    AddMonkey(cli);
    AddSheet(cli);
    AddBattles(cli);
    AddCampaign(cli);
    AddBench(cli);
    cli.add_subcommand("check-content", "Load all content and check its rules")->callback(ContentCheck::RunAll);
    // The chosen command runs in here, through its callback. The macro catches only the parser's
    // own errors and returns their exit code from Run, so the help and bad arguments never reach
    // the fault count below.
    CLI11_PARSE(cli, argc, argv);
    // A command that ran to its end still fails if anything logged a fault on the way.
    if (Log::FaultCount() > 0)
        throw std::runtime_error(fmt::format("faults were logged: {}", Log::FaultCount()));
    return EXIT_SUCCESS;
}

} // namespace

// The benchmark reports allocations.

void* operator new(size_t size)
{
    ++qv::allocationCount;
    // malloc may return null for 0 bytes, which would look like a lack of memory, so a request for
    // 0 asks for 1.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

// This form reports failure by returning null instead of throwing, but it counts and allocates
// like the one above.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    ++qv::allocationCount;
    return std::malloc(std::max<size_t>(size, 1));
}

// Both forms of new take their memory from malloc, so it must go back through free, which accepts
// null.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The compiler may call this form when it knows the size; free does not need it.
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Standard output is buffered, so it is flushed first to put what the command printed
        // ahead of the error.
        std::fflush(stdout);
        std::fprintf(stderr, "qelvarn-dev: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
