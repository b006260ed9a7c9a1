/*
 * Counts faults and errors, then hands each message to the sink or, without one, to standard
 * error.
 */
#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace qv::Log {
namespace {

Sink currentSink;
std::atomic<int> faults;
std::atomic<int> errors;
std::atomic<bool> debugShown;

} // namespace

void Write(Level level, std::string_view message)
{
    // Indexed by Level, so the order must match the enum.
    static constexpr std::array kLabels{"debug", "info", "warning", "error", "fault"};
    if (level == Level::Fault)
        ++faults;
    else if (level == Level::Error)
        ++errors;
    // The counts are already raised here, so a sink that asks for them finds this message
    // included.
    if (currentSink)
        currentSink(level, message);
    else if (level != Level::Debug || debugShown)
        std::fputs(fmt::format("[{}] {}\n", kLabels[static_cast<size_t>(level)], message).c_str(), stderr);
}

Sink SetSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

void ShowDebug(bool show)
{
    debugShown = show;
}

int FaultCount()
{
    return faults;
}

int ErrorCount()
{
    return errors;
}

} // namespace qv::Log
