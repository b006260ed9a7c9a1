#pragma once

#include "dev/Driver.h"
#include "engine/base/Random.h"

#include <map>

namespace qv {

class Control;
class Json;

/// Taps, drags and types at random. It mostly aims at the controls that are in reach, and prefers those it has used
/// least, which takes it into every dialog; in some battles it lends a hand to the automatic player, so that it also
/// wins. The same seeds and starting time give the same run.
class Monkey {
public:
    /// Once it has had enough of a scene, it must get out within this many seconds.
    static constexpr float kSecondsToGetOut = 600;

    /// With `drawing`, a frame is drawn after every few acts.
    Monkey(Driver& hands, uint64_t seed, bool drawing = false);

    /// Throws at the first logged fault or error, debt, or screen that it cannot leave.
    void Play(float seconds);
    /// The seconds spent in each scene, and how often each control was used.
    Json Report() const;

private:
    struct Aim {
        Ref<Control> control;
        std::string kind;
        Vec2 point;
    };

    /// What it has made up its mind to do in the present scene.
    struct Visit {
        int sceneSerial = -1;
        double restlessAt = 0;
        bool wantsToWin = false;
    };

    void BeginVisit();
    bool IsRestless() const;
    void Act();
    void CheckHealth(int loggedBefore) const;

    std::optional<Aim> TakeAim();
    void UseControl();
    /// Brings a way out that lies off the screen into view, and presses it; false when there is none.
    bool SeekWayOut();
    void Flick(Vec2 from);
    void TypeSomething();
    /// Minimises the window, for a moment or for days.
    void GoAway();

    bool Chance(float share) { return random.Value() < share; }
    Vec2 PointIn(const Rect& area);
    Vec2 AnyPoint();

    Driver& driver;
    RandomGenerator random;
    bool draws;
    Visit visit;
    std::map<std::string, int> uses;
    std::map<std::string, double> sceneSeconds;
};

} // namespace qv
