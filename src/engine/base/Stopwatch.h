#pragma once

#include <chrono>

namespace qv {

/// Real time since it was made. For measuring, never for the rules.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

} // namespace qv
