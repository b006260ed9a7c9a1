#pragma once

#include "engine/base/Log.h"

#include <string>

namespace qv {

/// Collects the log while it lives, for a test that expects a message. Faults do not fail the test meanwhile.
class CapturedLog {
public:
    CapturedLog()
    {
        previous = Log::SetSink([this](Log::Level level, std::string_view message) {
            text.append(message).append("\n");
            faults += level == Log::Level::Fault ? 1 : 0;
        });
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { Log::SetSink(std::move(previous)); }

    std::string text;
    int faults = 0;

private:
    Log::Sink previous;
};

} // namespace qv
