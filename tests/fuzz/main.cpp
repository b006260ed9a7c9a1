// qelvarn-fuzz --target=NAME [libFuzzer's options] CORPUS_FOLDER. The target's seeds are put into the folder first.

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzTarget.h"

namespace {

using namespace qv;

std::unique_ptr<FuzzTarget> target;

// Turns a logged fault into an abort, which libFuzzer reports as a crash and keeps the input of;
// messages of other levels are dropped.
void AbortOnFault(Log::Level level, std::string_view message)
{
    if (level != Log::Level::Fault)
        return;
    fmt::print(stderr, "fault: {}\n", message);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv)
{
    const std::vector<std::string> arguments(*argv, *argv + *argc);
    // The sink is set before any target is made, so a fault during its construction aborts too.
    Log::SetSink(AbortOnFault);
    std::string names;
    for (const auto& [name, make] : FuzzTarget::All()) {
        names += " " + name;
        // The first match wins, but the loop runs on so that the message below can list all the
        // names.
        if (!target && std::ranges::count(arguments, "--target=" + name) != 0)
            target = make();
    }
    if (!target) {
        fmt::print(stderr, "name one of these with --target=NAME:{}\n", names);
        std::exit(EXIT_FAILURE);
    }

    if (const std::filesystem::path corpus = arguments.back(); std::filesystem::is_directory(corpus)) {
        // Numbers start at 1 and repeat on each run, so seed-1 is replaced rather than joined by a
        // copy.
        for (int number = 0; const std::string& seed : target->Seeds())
            Files::Replace(corpus / fmt::format("seed-{}", ++number), seed);
    }
    // The game must end before the statics that it has made.
    return std::atexit([] { target.reset(); });
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    target->Run({bytes, size});
    return 0;
}
