#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// Takes std::chrono::hours and the like; `duration_cast<std::chrono::days>(span).count()` gives its whole days.
using TimeSpan = std::chrono::seconds;

/// A reading of a wall clock, to the second and without a zone. The default is "unset", which is also the earliest
/// date, 0001-01-01, and so lies long before any other.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2030-03-14", alone or followed by "T" or a space and "09:00" or "09:00:00" (a fraction and a zone are
    /// skipped); also "3/14/2030" in place of the date, and "AM" or "PM" after the time.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2030-03-14T09:00:00".
    std::string ToText() const;
    /// "2030-03-14", which reads back as midnight.
    std::string ToDateText() const;

    bool IsSet() const { return sinceYearOne != TimeSpan::zero(); }
    int Year() const;
    int Month() const;
    /// The day of the month, from 1.
    int Day() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return sinceYearOne - std::chrono::floor<std::chrono::days>(sinceYearOne); }

    auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne - span); }

private:
    explicit DateTime(TimeSpan span) : sinceYearOne(span) {}

    std::chrono::year_month_day Calendar() const;

    TimeSpan sinceYearOne{};
};

/// The machine's clock, or a simulated one that advances with the steps and whose zone is UTC.
namespace WallClock {

/// The local time.
DateTime Now();
/// The time since `earlier`, to a fraction of a second: the part of the present second that has passed counts too.
std::chrono::duration<double> Since(DateTime earlier);

/// Sets the simulated clock; without a time, the machine's counts again.
void Simulate(std::optional<DateTime> now);

} // namespace WallClock
} // namespace qv
