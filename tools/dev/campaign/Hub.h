#pragma once

#include "dev/Driver.h"
#include "dev/campaign/Itinerary.h"

namespace qv {

/// A dialog of the world map, by the operations of the buttons that open and close it.
struct HubDialog {
    const char* opener;
    const char* closer;
};

/// Finds the way about the game outside a fight: through the title, the tutorial, the map's dialogs and the result
/// windows. What does not go as a player would expect throws std::runtime_error.
class Hub {
public:
    struct Result {
        bool won = false;
        int seconds = 0;
    };

    explicit Hub(Driver& hands) : driver(hands) {}

    static bool IsTutorialDone();

    /// From the title screen.
    void GoToMap();
    /// Closes any other dialog first, and does nothing if this one is open.
    void Open(const HubDialog& dialog);
    void CloseDialog();
    /// Taps whatever the tutorial points at, for as long as it does.
    void FollowTutorial();
    /// From the map through the battle and its rewards back to the map.
    Result Fight(Outing outing);

private:
    bool Appears(const ButtonQuery& query, float limit = Driver::kDefaultLimit);
    void StartBattle(Outing outing);
    void FinishBagLesson();
    void LeaveResult();
    void TakeCard();

    Driver& driver;
    const HubDialog* open = nullptr;
};

} // namespace qv
