#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The log, written to standard error unless a sink takes it. A fault is a defect of the program or its content: the
/// game goes on, but every test and tool fails on one. Debug lines are the developers' running commentary: a sink
/// receives them, standard error only once they are asked for.
namespace qv::Log {

enum class Level { Debug, Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
/// Returns the sink it replaces; an empty sink means standard error.
Sink SetSink(Sink sink);
/// Whether debug lines reach standard error; off unless asked for.
void ShowDebug(bool show);
/// The number of faults since the program started.
int FaultCount();
/// The number of errors, faults aside, since the program started.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace qv::Log
