#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

namespace qv {

/// A stage, from 1, in one of its star modes.
struct Outing {
    int stage = 1;
    int mode = 1;

    auto operator<=>(const Outing&) const = default;

    /// The ids of the soldiers to which its objectives limit the player; empty when all may be called.
    std::vector<int> ListedSoldiers() const;
    bool WantsTowerKills() const;
};

/// Chooses the battles of a player who wants to get on. That is the next stage whenever it is open. Before a star gate,
/// and to grow stronger after a defeat, it is the star that looks easiest, or at worst a battle that was won before.
class Itinerary {
public:
    /// The stages won so far.
    static int Reached();

    Outing Next() const;
    void Record(Outing outing, bool won);

private:
    std::optional<Outing> EasiestStar() const;
    int Defeats(Outing outing) const;

    std::map<Outing, int> defeats;
    int defeatsInARow = 0;
    /// The battles to fight elsewhere before the next stage is tried again.
    int detours = 0;
    /// The latest victory that dealt reward cards, as it will again.
    std::optional<Outing> paidWell;
};

} // namespace qv
