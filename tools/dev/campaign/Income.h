#pragma once

#include "engine/time/DateTime.h"

namespace qv {

class BaseAchievement;
class Driver;
class Hub;

/// Collects what the world map gives away during one sitting.
class Income {
public:
    Income(Driver& hands, Hub& map, int videos) : driver(hands), hub(map), videosLeft(videos) {}

    /// Takes all that is due; the gift's video can be watched once for each visit to the map.
    void Collect();

private:
    void ClaimCalendar();
    void WatchGift();
    void OpenFreeChests();
    void ClaimAchievement(const BaseAchievement& achievement);
    void AcceptReward();

    Driver& driver;
    Hub& hub;
    int videosLeft;
    bool calendarClaimed = false;
    DateTime nextChestVisit;
};

} // namespace qv
