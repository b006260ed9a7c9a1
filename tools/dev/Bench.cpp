/*
 * Measures what a held battle costs and prints the figures as one JSON line. A single battle goes
 * through fixed phases: a warm-up, timed steps with a count of allocations, frames prepared for
 * drawing, and last the sound. The fight is topped up before every step in all of them, so the
 * load stays comparable, and each phase relies on the ones before it having filled the pools and
 * caches.
 */
#include "dev/Bench.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "dev/BattleSetup.h"
#include "dev/Playthrough.h"
#include "dev/ProcessorTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Stopwatch.h"
#include "engine/render/Window.h"

#include <numeric>

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kStage = 9;
/// A pool goes on growing until it outlasts its longest-lived copy.
constexpr int kWarmUpSteps = 300 * Time::kStepsPerSecond;
constexpr int kMeasuredSteps = 30 * Time::kStepsPerSecond;
constexpr int kMeasuredFrames = 5 * Time::kStepsPerSecond;

double Mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sorts its own copy, so the caller's values keep their order. 200 values give index 198, the
// second largest. There must be at least one.
double Percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

// Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

} // namespace

void RunBench(int units)
{
    Playthrough playthrough({});
    Driver& driver = playthrough.GetDriver();
    ReferenceBattle{.stage = kStage}.Load();
    driver.UntilScene("game");

    HeldFight fight(units);
    const auto step = [&] {
        fight.Hold();
        driver.Step();
    };

    for (int i = 0; i < kWarmUpSteps; ++i)
        step();
    // Both lists get their full size before the allocation count is read, so that they add nothing
    // to it.
    std::vector<double> milliseconds(kMeasuredSteps);
    std::vector<double> processorMs(kMeasuredSteps);
    const uint64_t allocationsBefore = allocationCount;
    for (size_t i = 0; i < milliseconds.size(); ++i) {
        // Read before the stopwatch starts and again after it is read, so the wall time does not
        // include the cost of asking for processor time.
        const double processorBefore = ProcessorMs();
        const Stopwatch stopwatch;
        step();
        milliseconds[i] = stopwatch.Milliseconds();
        processorMs[i] = ProcessorMs() - processorBefore;
    }
    const auto allocations = static_cast<double>(allocationCount - allocationsBefore);
    // Once a battle is decided, the figures would no longer be those of a fight at full strength.
    if (GameManager::IsDecided())
        throw std::runtime_error("the battle ended during the measurement");

    // The first frames rasterise the art and the glyphs.
    for (int i = 0; i < kMeasuredFrames; ++i) {
        step();
        driver.GetWindow().Prepare();
    }
    int drawCalls = 0;
    double prepareMs = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        step();
        const Window::FrameStats frame = driver.GetWindow().Prepare();
        // The worst frame counts for draw calls, whereas the preparing time is summed here and
        // averaged over the frames below.
        drawCalls = std::max(drawCalls, frame.drawCalls);
        prepareMs += frame.prepareMs;
    }

    // Last, so that the mixer has no part in the figures above.
    Audio::OpenLoopback();
    SoundManager::PlayMusic("PVPMode");
    float soundPeak = 0;
    // The peak is the largest sample by absolute value, so troughs count as much as crests.
    for (int i = 0; i < kMeasuredSteps; ++i) {
        step();
        for (const float sample : Audio::RenderStep())
            soundPeak = std::max(soundPeak, std::abs(sample));
    }

    const Json line(Json::Object{{"units", units},
                                 {"stepMeanMs", Rounded(Mean(milliseconds))},
                                 {"stepP99Ms", Rounded(Percentile99(milliseconds))},
                                 {"stepProcessorMeanMs", Rounded(Mean(processorMs))},
                                 {"stepProcessorP99Ms", Rounded(Percentile99(processorMs))},
                                 {"allocationsPerStep", Rounded(allocations / kMeasuredSteps)},
                                 {"drawCalls", drawCalls},
                                 {"drawPrepareMs", Rounded(prepareMs / kMeasuredFrames)},
                                 {"soundPeak", Rounded(soundPeak)},
                                 {"stolenVoices", Audio::StolenVoices()}});
    fmt::print("{}\n", line.Dump());
}

} // namespace qv
