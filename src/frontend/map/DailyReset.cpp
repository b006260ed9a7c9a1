#include "frontend/map/DailyReset.h"

#include "arena/protocol/GameServer.h"
#include "engine/scene/Schema.h"
#include "frontend/map/SceneWidget.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// The hero who joins a player who comes back on another day.
constexpr int kReturnGiftHero = 2;

} // namespace

Routine DailyReset::VIPCoroutine()
{
    if (isGotTime)
        co_return;
    const DateTime localTime = WallClock::Now();
    auto date = GameServer::GetDate();
    co_await date;
    if (date.Failed())
        co_return;

    const DateTime today = date ? *date : localTime;
    isGotTime = true;
    ResetDay(today);
    PayVip(today);
    // In the same step as the dates that say it has been paid.
    DataManager::SaveGame();
}

void DailyReset::ResetDay(DateTime today)
{
    if (GameStatic::DayViking != 0 && GameStatic::DayViking != today.Day()) {
        GameStatic::HeroPrefs.at(kReturnGiftHero).m_unlock = 1;
        std::ranges::fill(GameStatic::DailyAchievementPrefs, DailyAchievementPrefs());
    }
    GameStatic::DayViking = today.Day();
}

void DailyReset::PayVip(DateTime today)
{
    if (GameStatic::Vip <= 0 && GameStatic::vipExpire <= 0)
        return;
    const DateTime counted = GameStatic::DayVipPurchase;
    if (today.Date() == GameStatic::DayVIP.Date() && today.Date() == counted.Date())
        return;

    // Restored progress has no date, and a date in the future must not lengthen the card.
    const bool countable = counted.IsSet() && counted < today;
    const int days = countable ? static_cast<int>(duration_cast<std::chrono::days>(today - counted).count()) : 0;
    GameStatic::vipExpire = std::max(GameStatic::vipExpire - days, 0);
    SceneWidget::VIPReward(days > 0);
    DataManager::SaveDayVIP(today);
}

REGISTER_COMPONENT(DailyReset);

} // namespace qv
