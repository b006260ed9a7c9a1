#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"

#include <functional>

// Two ways to read the date and time from the web. A failed request, or a reply that is no date, is reported only
// after five real seconds. The callbacks may be empty.

namespace qv::EzTime {

/// Records the result in GameStatic, and reports whether there was one.
Routine GetServerTime(std::function<void(bool)> callback);
/// Reports the time, which is unset after a failure.
Routine GetServerTime(std::function<void(DateTime)> callback);

} // namespace qv::EzTime

namespace qv {

/// Remembers how far the local clock is from the server's.
struct EZ_Time {
    static Routine GetServerTime(std::string url, std::function<void(bool)> callback);
    static DateTime ConvertLocalToServerTime(DateTime localTime) { return localTime - LocalTimeMinusServerTime; }

    /// The time last read; the local time after a failure.
    static inline DateTime myDateTime;
    static inline TimeSpan LocalTimeMinusServerTime{};
    static inline bool noInternet = false;
    /// False while a read is under way.
    static inline bool isReady = false;
};

} // namespace qv
