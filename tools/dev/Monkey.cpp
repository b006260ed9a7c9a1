/*
 * Plays at random until the time is up or something is wrong. Play checks the health of the game,
 * performs one act and lets the game run on for a moment, over and over. Each scene begins a visit
 * that settles whether to try to win and when to grow restless; from then on the ways out are
 * favoured and even sought beyond the edge of the screen. The use counts steer the aim towards
 * what was used least. The choices draw on one generator in turn, so an added or reordered draw
 * changes the rest of a run with the same seed.
 */
#include "dev/Monkey.h"

#include "battle/GameManager.h"
#include "dev/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "state/GameStatic.h"

#include <span>

namespace qv {
namespace {

/// Seconds after which it has had enough of a scene, at most.
constexpr float kLongestVisit = 400;
constexpr float kShareOfBattlesToWin = 0.6f;
// The automatic player gets this long per act, after which the monkey chooses afresh.
constexpr float kAutoPlayerSeconds = 3;
constexpr float kShareOfActsDrawn = 0.05f;
/// Until it is restless it seldom takes the ways out of a scene.
constexpr std::array kWaysOut{"OnClickStart", "LoginWithGuest", "OnClickBattle", "OnClickPause"};
// Multiplies the weight of a way out while it is not restless.
constexpr float kWayOutWeight = 0.02f;
/// Buttons on the way to a way out. Once it is restless it drags them into view when they lie off the screen, as the
/// stage that is open may lie at the other end of the map.
constexpr std::array kRoadsOut{"OnClickFlag", "OnClickBoss"};
constexpr float kShareOfActsSeeking = 0.2f;

constexpr std::array kKeystrokes{"Aria",
                                 "Vương quốc",
                                 "7",
                                 " ",
                                 "\n",
                                 "\b",
                                 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b",
                                 "<color=",
                                 "(star)",
                                 "'\"\\%&{0}",
                                 "ภาษาไทย",
                                 "𝔸😀",
                                 "\xff\xc3"};

/// Buttons that do the same thing to different items are of one kind.
std::string KindOf(const Control& control)
{
    // All the buy buttons of a shop may thus share "Dialog_Shop.OnClickBuyItem". Controls without
    // a bound call are told apart by their type and the name of their object.
    const auto* button = dynamic_cast<const Button*>(&control);
    if (!button || !button->BoundCall() || !button->BoundCall().Receiver())
        return fmt::format("{} {}", control.Type().name, control.Object().name);
    const Call& call = button->BoundCall();
    return fmt::format("{}.{}", call.Receiver()->Type().name, call.OperationName());
}

bool EndsWithOneOf(std::string_view kind, std::span<const char* const> operations)
{
    // Only the end is compared, so an operation matches whatever the class of its receiver.
    return std::ranges::any_of(operations, [kind](std::string_view operation) { return kind.ends_with(operation); });
}

bool IsWayOut(std::string_view kind)
{
    return EndsWithOneOf(kind, kWaysOut);
}

bool IsOffScreen(const SceneObject& object)
{
    // Goes by the centre, so a button that shows only an edge counts as off the screen.
    return !Rect{{0, 0}, Screen::Size()}.Contains(Screen::FromWorld(object.WorldRect().Center()));
}

bool IsBattleOn()
{
    return Driver::IsShowing("game") && !GameManager::IsDecided();
}

bool IsInDebt()
{
    const auto negative = [](int amount) { return amount < 0; };
    // Looks for any amount below zero, in the single balances and then in each hero, soldier, seed
    // and item.
    return std::min({GameStatic::Diamond(), GameStatic::star, GameStatic::Potion, GameStatic::PVPCoin}) < 0 ||
           std::ranges::any_of(GameStatic::HeroPrefs, negative, &HeroPrefs::m_soul) ||
           std::ranges::any_of(GameStatic::SoldierPrefs, negative, &SoldierPrefs::m_soul) ||
           std::ranges::any_of(GameStatic::SeedPrefs, negative, &SeedPrefs::seed) ||
           std::ranges::any_of(GameStatic::ItemBagPrefs, negative, &ItemBagPrefs::m_quantity);
}

std::string WhatIsOnScreen()
{
    std::string texts;
    for (const Ref<Text>& text : Driver::VisibleTexts())
        texts += fmt::format(" \"{}\"", text->PlainText());
    const Ref<SceneObject> front = Ui::Raycast(Screen::Size() / 2.0f);
    return fmt::format("in front is {}, and the texts are{}", front ? front->Path() : "the world", texts);
}

} // namespace

Monkey::Monkey(Driver& hands, uint64_t seed, bool drawing) : driver(hands), random(~seed), draws(drawing) {}

void Monkey::Play(float seconds)
{
    // Taken at the start, so that what was logged before this call does not count against it.
    const int loggedBefore = Log::FaultCount() + Log::ErrorCount();
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end) {
        // The serial is compared and not the name, as the same scene may be entered twice in a
        // row.
        if (visit.sceneSerial != Screen::SceneSerial())
            BeginVisit();
        CheckHealth(loggedBefore);

        const double start = Time::UnscaledNow();
        // The scene is looked up before the act, so the time goes to the one where the act began,
        // even if it leads elsewhere. References into a std::map stay valid when entries are
        // added.
        double& spentHere = sceneSeconds[World::Current().SceneName()];
        Act();
        // Sometimes the next act comes at once, while a dialog is still on its way.
        driver.Wait(Chance(0.3f) ? Time::kStep : random.Range(0.0f, 0.8f));
        spentHere += Time::UnscaledNow() - start;
        // Chance comes first so that it is drawn with or without drawing, which keeps the random
        // sequence the same for both.
        if (Chance(kShareOfActsDrawn) && draws)
            driver.GetWindow().Draw();
    }
}

Json Monkey::Report() const
{
    Json::Object scenes;
    for (const auto& [scene, seconds] : sceneSeconds)
        scenes.emplace_back(scene, static_cast<int>(seconds));
    return Json::Object{{"seconds", scenes}, {"uses", Json::Object(uses.begin(), uses.end())}};
}

void Monkey::BeginVisit()
{
    visit.sceneSerial = Screen::SceneSerial();
    visit.wantsToWin = Chance(kShareOfBattlesToWin) && World::Current().SceneName() == "game";
    // A visit that is to be won gets the full 400 s of patience, any other between 0 and 200 s.
    visit.restlessAt = Time::UnscaledNow() + (visit.wantsToWin ? kLongestVisit : random.Range(0.0f, kLongestVisit / 2));
}

bool Monkey::IsRestless() const
{
    return Time::UnscaledNow() >= visit.restlessAt;
}

void Monkey::Act()
{
    if (visit.wantsToWin && !IsRestless() && IsBattleOn() && Chance(0.5f)) {
        (void)AutoPlayer(driver, {.line = random.Range(1, 4)}).Play(kAutoPlayerSeconds);
        return;
    }
    // When there is nothing to seek, an ordinary act follows instead.
    if (IsRestless() && Chance(kShareOfActsSeeking) && SeekWayOut())
        return;
    if (TextField::Focused() && Chance(0.5f)) {
        TypeSomething();
        return;
    }
    // Of these acts 70% use a control, 15% tap anywhere, 11% flick, 2% turn the wheel, 1% type and
    // 1% leave the window.
    const float roll = random.Value();
    if (roll < 0.7f) {
        UseControl();
    } else if (roll < 0.85f) {
        driver.Tap(AnyPoint());
    } else if (roll < 0.96f) {
        Flick(AnyPoint());
    } else if (roll < 0.98f) {
        Input::FeedMove(AnyPoint());
        Input::FeedWheel(random.Range(-10.0f, 10.0f));
    } else if (roll < 0.99f) {
        TypeSomething();
    } else {
        GoAway();
    }
}

void Monkey::CheckHealth(int loggedBefore) const
{
    const auto fail = [](std::string_view what) {
        throw std::runtime_error(fmt::format("after {:.0f} s, in the scene \"{}\", {}; {}", Time::UnscaledNow(),
                                             World::Current().SceneName(), what, WhatIsOnScreen()));
    };
    // Here nothing from outside can fail, so an error is as much a defect as a fault.
    if (Log::FaultCount() + Log::ErrorCount() > loggedBefore)
        fail("a fault or an error was logged");
    if (IsInDebt())
        fail("the player has spent what was not there");
    // With at most 400 s of patience and 600 s to get out, no visit may last longer than 1000 s.
    if (Time::UnscaledNow() > visit.restlessAt + kSecondsToGetOut)
        fail("there is no way out");
}

std::optional<Monkey::Aim> Monkey::TakeAim()
{
    std::map<std::string, std::vector<Ref<Control>>> kinds;
    for (const Ref<Control>& control : World::Current().FindAll<Control>()) {
        if (control->IsLive() && control->interactable && Ui::IsVisible(control->Object()))
            kinds[KindOf(*control)].push_back(control);
    }

    // A weighted draw without putting back: each gets a random waiting time, and the first that is not covered wins.
    std::multimap<float, Aim> queue;
    for (const auto& [kind, controls] : kinds) {
        // Looked up with find, as operator[] would enter kinds in the report that were never used.
        const auto used = uses.find(kind);
        // A kind never used weighs about 3.2, one used once 1, and one used four times 0.5.
        float weight = 1 / std::sqrt(used == uses.end() ? 0.1f : static_cast<float>(used->second));
        // Once it is restless a way out weighs 1 however often it was used, so that past uses
        // cannot hold it back.
        if (IsWayOut(kind))
            weight = IsRestless() ? 1 : weight * kWayOutWeight;
        for (const Ref<Control>& control : controls) {
            // The wait grows with the number of controls of the kind: each of ten alike waits ten
            // times as long on average, so the soonest of them comes about as early as a single
            // button would. The lower bound of the range keeps the logarithm finite.
            const float wait = -std::log(random.Range(1e-6f, 1.0f)) * static_cast<float>(controls.size()) / weight;
            const Vec2 point = Screen::FromWorld(PointIn(control->Object().WorldRect()));
            queue.emplace(wait, Aim{control, kind, point});
        }
    }
    for (const auto& [wait, aim] : queue) {
        // The point was chosen at random within the control, so a partly covered one may be passed
        // over in one draw and hit in another.
        if (Rect{{0, 0}, Screen::Size()}.Contains(aim.point) && Ui::ControlAt(aim.point) == aim.control)
            return aim;
    }
    return std::nullopt;
}

void Monkey::UseControl()
{
    const std::optional<Aim> aim = TakeAim();
    if (!aim)
        return;
    ++uses[aim->kind];
    // Controls other than buttons are mostly dragged across, and otherwise tapped like buttons.
    if (!aim->control.As<Button>() && Chance(0.7f)) {
        Flick(aim->point);
        return;
    }
    // Further taps go to the same point without a new aim, and may land on whatever has opened
    // there meanwhile.
    for (int taps = Chance(0.15f) ? random.Range(2, 6) : 1; taps > 0; --taps)
        driver.Tap(aim->point);
}

bool Monkey::SeekWayOut()
{
    // The map is dragged where nothing stands on it; a dialog in front would be in the way.
    if (Ui::Raycast(Screen::Size() / 2.0f))
        return false;
    std::vector<Ref<Button>> roads;
    for (const Ref<Button>& button : World::Current().FindAll<Button>()) {
        const std::string kind = KindOf(*button);
        // Only those off the screen are of interest, as UseControl can aim at the others.
        if (button->IsLive() && button->interactable && IsOffScreen(button->Object()) &&
            (IsWayOut(kind) || EndsWithOneOf(kind, kRoadsOut)))
            roads.push_back(button);
    }
    if (roads.empty())
        return false;
    const Ref<Button> road = roads.at(random.Range(0, static_cast<int>(roads.size())));
    ++uses[KindOf(*road)];
    // Press throws if the button cannot be brought into reach, which ends the run.
    driver.Press(road);
    return true;
}

void Monkey::Flick(Vec2 from)
{
    const Vec2 to = AnyPoint();
    const int steps = random.Range(1, 30);
    // The first step of the loop takes in the press. The release at the end gets no step of its
    // own and is seen by whichever step comes next.
    Input::FeedButton(true, from);
    for (int step = 1; step <= steps; ++step) {
        driver.Step();
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    driver.Step();
    Input::FeedButton(false, to);
}

void Monkey::TypeSomething()
{
    // The upper end of the range is exclusive, so the size itself is never used as an index.
    driver.Type(kKeystrokes.at(random.Range(0, static_cast<int>(kKeystrokes.size()))));
}

void Monkey::GoAway()
{
    World::Current().NotifyFocus(false);
    Engine::Current().SetPaused(true);
    // The clock jumps while the game is paused, by anything from two hours back to 49 hours ahead,
    // so the game finds the new time on its return.
    if (Chance(0.3f))
        WallClock::Simulate(WallClock::Now() + std::chrono::hours(random.Range(-2, 50)));
    Engine::Current().SetPaused(false);
    World::Current().NotifyFocus(true);
}

Vec2 Monkey::PointIn(const Rect& area)
{
    const float across = random.Value();
    const float up = random.Value();
    return area.At({across, up});
}

Vec2 Monkey::AnyPoint()
{
    return PointIn({{0, 0}, Screen::Size()});
}

} // namespace qv
