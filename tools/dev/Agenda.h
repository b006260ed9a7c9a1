#pragma once

namespace qv {

/// What the objectives that are still open ask of a player, as their rows on the battle screen tell it.
struct Agenda {
    /// Of the running battle, which began `elapsed` seconds ago.
    static Agenda Read(float elapsed);

    /// Whose kills are being counted.
    bool heroKills = false;
    bool soldierKills = false;
    bool towerKills = false;
    /// Kills or towers are wanted within a time.
    bool hurry = false;
    bool towers = false;
    /// The enemy's castle must stand a while longer, or the win would not count.
    bool tooEarlyToWin = false;
    /// The gold to have in hand, or 0, and the seconds left for that.
    int gold = 0;
    float secondsForGold = 0;
};

} // namespace qv
