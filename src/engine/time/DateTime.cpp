/*
 * Converts between calendar dates and seconds counted from 0001-01-01, reads and writes them as
 * text, and tells the present time. Parse moves a scanner once over the text, checks its failure
 * flag at the end and builds a DateTime from the numbers. The wall clock reads either the
 * machine's local time or a simulated start advanced by the steps since Simulate was called.
 */
#include "engine/time/DateTime.h"

#include "engine/base/Parse.h"
#include "engine/time/Time.h"

#include <ctime>

#include <fmt/format.h>

namespace qv {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / chrono::January / 1;

chrono::year_month_day CalendarDay(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

/// Takes a text apart from its front.
struct DateScanner {
    // An empty word matches without consuming anything, and a miss leaves the text as it was, so
    // callers can try one word after another.
    bool Skip(std::string_view word)
    {
        const bool found = rest.starts_with(word);
        rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    std::string_view Digits()
    {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    // After a failure this returns `low`, which keeps the later arithmetic in range while the scan
    // runs on. `good` never turns true again, so Parse can check it once. The -1 for digits that
    // do not parse lies below each `low` used here.
    int Number(int low, int high)
    {
        const int number = ParseInt(Digits()).value_or(-1);
        good = good && number >= low && number <= high;
        return good ? number : low;
    }

    int NumberAfter(std::string_view separator, int low, int high)
    {
        good = good && Skip(separator);
        return Number(low, high);
    }

    TimeSpan TimeOfDay()
    {
        int hour = Number(0, 23);
        const int minute = NumberAfter(":", 0, 59);
        const int second = Skip(":") ? Number(0, 59) : 0;
        if (Skip("."))
            Digits();
        // 12 AM becomes 0 and 12 PM becomes 12, while 3 PM becomes 3 + 12 = 15.
        if (Skip(" AM")) {
            hour %= 12;
        } else if (Skip(" PM")) {
            hour = hour % 12 + 12;
        } else if (!Skip("Z") && (Skip("+") || Skip("-"))) {
            // The offset is passed over without shifting the hour: "09:00+02:00" reads as 09:00.
            Digits();
            Skip(":");
            Digits();
        }
        return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    }

    std::string_view rest;
    bool good = true;
};

std::optional<DateTime> simulatedStart;
int64_t stepsAtStart = 0;

/// The clock to the second, and how far into that second it is.
struct ClockReading {
    DateTime time;
    chrono::duration<double> intoTheSecond;
};

ClockReading ReadClock()
{
    if (simulatedStart) {
        // If there were 50 steps per second, 125 steps would give 2 whole seconds and 0.5 of the
        // next.
        const int64_t steps = Time::Steps() - stepsAtStart;
        return {*simulatedStart + TimeSpan(steps / Time::kStepsPerSecond),
                chrono::duration<double>(static_cast<double>(steps % Time::kStepsPerSecond) / Time::kStepsPerSecond)};
    }
    const auto now = chrono::system_clock::now();
    const auto second = chrono::floor<chrono::seconds>(now);
    const std::time_t whole = chrono::system_clock::to_time_t(second);
    std::tm parts{};
    localtime_r(&whole, &parts);
    // A tm counts years from 1900 and months from 0.
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec},
            now - second};
}

} // namespace

// Nothing is checked here: a day past the end of its month runs on into the next, so 30 February
// 2030 becomes 2 March. Parse rejects such dates beforehand.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceYearOne(chrono::sys_days(CalendarDay(year, month, day)) - kYearOne + chrono::hours(hour) +
                   chrono::minutes(minute) + chrono::seconds(second))
{
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    constexpr int kLastYear = 9999;
    DateScanner scanner{Trimmed(text)};
    const bool monthFirst = text.find('/') != std::string_view::npos;
    int year = monthFirst ? 0 : scanner.Number(1, kLastYear);
    // For "3/14/2030" the empty separator lets the month be read at the very front; the year then
    // comes last.
    const int month = scanner.NumberAfter(monthFirst ? "" : "-", 1, 12);
    const int day = scanner.NumberAfter(monthFirst ? "/" : "-", 1, 31);
    if (monthFirst)
        year = scanner.NumberAfter("/", 1, kLastYear);
    const TimeSpan time = scanner.Skip("T") || scanner.Skip(" ") ? scanner.TimeOfDay() : TimeSpan();
    // "2030-02-30" passes the number ranges and fails only at ok(). Text left over after the date
    // or time also makes the parse fail.
    if (!scanner.good || !scanner.rest.empty() || !CalendarDay(year, month, day).ok())
        return std::nullopt;
    return DateTime(year, month, day) + time;
}

std::string DateTime::ToText() const
{
    const chrono::hh_mm_ss time(TimeOfDay());
    return fmt::format("{}T{:02}:{:02}:{:02}", ToDateText(), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string DateTime::ToDateText() const
{
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

chrono::year_month_day DateTime::Calendar() const
{
    return kYearOne + chrono::floor<chrono::days>(sinceYearOne);
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

DateTime WallClock::Now()
{
    return ReadClock().time;
}

chrono::duration<double> WallClock::Since(DateTime earlier)
{
    // Both parts must come from one reading: with two, a second could turn over in between and the
    // result would jump.
    const ClockReading now = ReadClock();
    return chrono::duration<double>(now.time - earlier) + now.intoTheSecond;
}

void WallClock::Simulate(std::optional<DateTime> now)
{
    simulatedStart = now;
    // Counting from the present step makes the simulated clock read exactly `now` at first.
    stepsAtStart = Time::Steps();
}

} // namespace qv
