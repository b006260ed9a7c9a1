#pragma once

#include "engine/time/DateTime.h"

namespace qv {

/// How far the player is in the cycle of daily rewards. It keeps its own entries in the preference store; which days
/// are ticked is `GameStatic::DailyLogin`.
class LoginCalendar {
public:
    static constexpr int kDayCount = 30;

    /// What is missing or damaged counts as never claimed.
    void Load();
    void Save() const;
    static void Delete();

    /// On any date but that of the last claim, also an earlier one.
    bool CanClaim(DateTime now) const { return now.Date() != _dailyLoginDateTime.Date(); }
    /// The index of the day that the next claim pays.
    int NextDay() const { return _daysCount; }
    /// Ticks that day; after the last one the cycle starts again.
    void Claim(DateTime now);

private:
    int _daysCount = 0;
    DateTime _dailyLoginDateTime;
};

} // namespace qv
