#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace qv {

/// Asks the web for the date, once in a run of the game, and then begins the new day: the daily achievements start
/// again, the VIP card counts down and the VIP gift is paid. A request that fails is repeated on the next visit.
class DailyReset final : public Component {
public:
    /// For a new run of the game.
    static void ForgetDate() { isGotTime = false; }

    void OnStart() override { StartRoutine(VIPCoroutine()); }

private:
    static Routine VIPCoroutine();
    static void ResetDay(DateTime today);
    static void PayVip(DateTime today);

    static inline bool isGotTime = false;
};

} // namespace qv
