#pragma once

#include "dev/campaign/Itinerary.h"

#include <string>

namespace qv {

class Driver;
class Hub;

/// Spends all that the player holds on getting stronger. Souls, potions and runes go as soon as they suffice. Diamonds
/// buy levels, always for whoever is furthest behind among the first hero, the first line of soldiers and the soldiers
/// that objectives ask for.
class Spending {
public:
    Spending(Driver& hands, Hub& map) : driver(hands), hub(map) {}

    void PrepareFor(Outing outing);

private:
    void UnlockSoldiers();
    void RaiseFighters(Outing outing);
    void RaiseCastleSkills(Outing outing);
    void RaiseRunes();

    void ShowSoldier(int index);
    void ShowSkillTab(int tab);
    void Press(const char* operation, int index);
    /// Presses a button, which must change `value`.
    void Change(const int& value, const char* operation, std::string argument = {});

    Driver& driver;
    Hub& hub;
};

} // namespace qv
