/*
 * Passes a message to the engine log behind a word for its severity; Info goes out at the Debug
 * level.
 */
#pragma once

#include "engine/base/Log.h"

namespace qv::DebugLog {

template <class T>
void Info(const T& message)
{
    Log::Debug("Info : {}", message);
}

template <class T>
void Warning(const T& message)
{
    Log::Warning("Warning : {}", message);
}

template <class T>
void Error(const T& message)
{
    Log::Error("Error : {}", message);
}

} // namespace qv::DebugLog
