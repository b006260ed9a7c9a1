/*
 * Keeps the cycle of daily rewards in memory and in the preference store, with the ticks in the
 * shared `GameStatic::DailyLogin`. Load gives that list its thirty entries, which Claim then
 * indexes. Claim changes memory only, so its result lasts no longer than the run unless Save
 * follows.
 */
#include "frontend/rewards/LoginCalendar.h"

#include "engine/io/Preferences.h"
#include "state/Encryption.h"
#include "state/GameStatic.h"
#include "state/StoredArrays.h"

namespace qv {
namespace {

constexpr std::string_view kCountKey = "DaysCount";
constexpr std::string_view kDateKey = "LastLoginDateTime";

std::string TicksKey()
{
    return EncryptString("DailyLogin");
}

} // namespace

void LoginCalendar::Load()
{
    // A stored 45 becomes 29 and a negative count 0, so the index is valid in Claim.
    _daysCount = std::clamp(Preferences::GetInt(kCountKey), 0, kDayCount - 1);
    _dailyLoginDateTime = DateTime::Parse(Preferences::GetString(kDateKey)).value_or(DateTime());
    if (Preferences::HasKey(TicksKey()))
        GameStatic::DailyLogin = LoadIntArray(TicksKey());
    GameStatic::DailyLogin.resize(kDayCount);
}

void LoginCalendar::Save() const
{
    Preferences::SetInt(kCountKey, _daysCount);
    Preferences::SetString(kDateKey, _dailyLoginDateTime.ToDateText());
    StoreIntArray(TicksKey(), GameStatic::DailyLogin);
}

void LoginCalendar::Delete()
{
    Preferences::DeleteKey(kCountKey);
    Preferences::DeleteKey(kDateKey);
    Preferences::DeleteKey(TicksKey());
}

void LoginCalendar::Claim(DateTime now)
{
    GameStatic::DailyLogin.at(_daysCount) = 1;
    _dailyLoginDateTime = now;
    // Claiming index 29 brings the count to 30, which clears all ticks, that day's included.
    if (++_daysCount == kDayCount) {
        _daysCount = 0;
        std::ranges::fill(GameStatic::DailyLogin, 0);
    }
}

} // namespace qv
