/*
 * Plays the game from outside by feeding pointer and text events and stepping it. Every wait,
 * click and drag comes down to Step, so the game moves on only while one of these calls runs.
 * Press looks for its button anew at each step, asks the UI's own hit test whether a click would
 * land, drags a list or the map when the button is out of reach, and clicks once it rests. An
 * event is fed before the step that is to see it, and each press of the pointer is followed by its
 * release.
 */
#include "dev/Driver.h"

#include "app/Game.h"
#include "dev/FrameWatch.h"
#include "engine/net/Web.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frontend/Dialog_Loading.h"

#include <thread>

namespace qv {
namespace {

constexpr int kStepsToFindButton = 5 * Time::kStepsPerSecond;
/// How long a button that is moving gets to come to rest; some never do.
constexpr int kStepsToSettle = Time::kStepsPerSecond;
// Screen pixels that a button's centre may move between two looks and still count as resting.
constexpr float kRestingPixels = 0.25f;
constexpr int kMostDragsToButton = 60;
constexpr int kDragSteps = 12;
constexpr int kDragRestSteps = 10;
/// The longest drag, as a share of what is dragged.
constexpr float kDragShare = 0.4f;

/// The first point of a grid over `area` that suits, trying the middle first.
std::optional<Vec2> FindPoint(const Rect& area, const std::function<bool(Vec2)>& suits)
{
    // With five fractions each way, up to 25 points are tried: the middle row first, from (0.5,
    // 0.5) to (0.3, 0.5) and outwards, then the other rows.
    static constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    // Points outside the screen are passed over, so an area that is cut off by the edge can still
    // be hit on the part that shows.
    const Rect screen{{0, 0}, Screen::Size()};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            if (const Vec2 point = area.At({x, y}); screen.Contains(point) && suits(point))
                return point;
        }
    }
    return std::nullopt;
}

Rect ScreenRect(const SceneObject& object)
{
    const Rect world = object.WorldRect();
    return {Screen::FromWorld(world.min), Screen::FromWorld(world.max)};
}

// Climbs through all parents, as a canvas that is not in the world may itself hang below one that
// is.
bool IsOnWorldCanvas(const SceneObject& object)
{
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return (canvas && canvas->IsInWorld()) || (object.Parent() && IsOnWorldCanvas(*object.Parent()));
}

bool Matches(const Button& button, const ButtonQuery& query)
{
    // Both the call and its receiver must be there before the tests below read the operation and
    // the receiver's type.
    const Call& call = button.BoundCall();
    if (!button.IsLive() || !button.interactable || !call || !call.Receiver())
        return false;
    // In "Dialog_Shop.OnClickBuyItem" the dot is at 11, which leaves "OnClickBuyItem" from 12 on.
    // Without a dot, npos + 1 wraps round to 0 and the whole text is the operation.
    const size_t dot = query.operation.find('.');
    const std::string_view operation = query.operation;
    if (call.OperationName() != operation.substr(dot + 1))
        return false;
    if (dot != std::string::npos && call.Receiver()->Type().name != operation.substr(0, dot))
        return false;
    // A text is compared without its quotes and anything else as it is dumped, so "3" matches both
    // the number 3 and the text "3".
    const Json& argument = call.Argument();
    if (!query.argument.empty() && query.argument != (argument.IsString() ? argument.AsString() : argument.Dump()))
        return false;
    return query.under.empty() || Driver::IsUnder(button.Object(), query.under);
}

/// The paths of some buttons, and of what covers them.
std::string Listed(const std::vector<Ref<Button>>& buttons)
{
    std::string list;
    for (const Ref<Button>& button : buttons) {
        list += (list.empty() ? "" : ", ") + button->Object().Path();
        if (Driver::ReachablePoint(*button))
            continue;
        // The centre stands for the whole button here, so the cover named is what lies over its
        // middle.
        const Ref<SceneObject> cover = Ui::Raycast(ScreenRect(button->Object()).Center());
        list += cover && Ui::IsVisible(button->Object()) ? " (behind " + cover->Path() + ")" : " (out of sight)";
    }
    return list;
}

} // namespace

std::string ButtonQuery::ToText() const
{
    // Gives, for instance, "OnClickBuyItem 3 in Dialog_Shop", with the empty parts left out.
    return operation + (argument.empty() ? "" : " " + argument) + (under.empty() ? "" : " in " + under);
}

Driver::Driver(Game& driven, Vec2 windowPixels) : game(driven), windowSize(windowPixels) {}

// Defined here because the owned pointers need the complete Window and FrameWatch, which the
// header only declares.
Driver::~Driver() = default;

void Driver::Step()
{
    // Steps otherwise run as fast as they can, and a limit counted in steps could pass before an
    // answer had any real time to arrive.
    if (Web::IsWaitingForNetwork())
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
    if (frameWatch)
        frameWatch->Step(game);
    else
        game.Step();
}

void Driver::Wait(float seconds)
{
    // Rounded to whole steps, so a wait of less than half a step does nothing.
    for (int left = RoundToInt(seconds * Time::kStepsPerSecond); left > 0; --left)
        Step();
}

bool Driver::Until(const std::function<bool()>& condition, float limit)
{
    // The condition is tested before the first step and again after the last; with a limit of 0 it
    // is tested once and nothing moves.
    for (int left = RoundToInt(limit * Time::kStepsPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::UntilScene(std::string_view scene, float limit)
{
    if (Until([scene] { return IsShowing(scene); }, limit))
        return;
    const std::string& loaded = World::Current().SceneName();
    // If even the loaded scene does not count as showing, a load is pending or the loading dialog
    // is still up, and the message says so.
    throw std::runtime_error(
        fmt::format("after {} s the scene is \"{}\"{}", limit, loaded, IsShowing(loaded) ? "" : ", behind a curtain"));
}

Ref<Text> Driver::UntilText(std::string_view part, float limit)
{
    Ref<Text> found;
    const auto appears = [&found, part] {
        for (const Ref<Text>& text : World::Current().FindAll<Text>()) {
            // Once one is found the rest are passed over, which keeps the first in the order of
            // FindAll.
            if (!found && text->IsLive() && text->PlainText().find(part) != std::string::npos &&
                Ui::IsVisible(text->Object()))
                found = text;
        }
        return static_cast<bool>(found);
    };
    if (!Until(appears, limit))
        throw std::runtime_error(fmt::format("after {} s no visible text contains \"{}\"", limit, part));
    return found;
}

void Driver::UntilGone(const ButtonQuery& query, float limit)
{
    if (!Until([&query] { return FindButtons(query).empty(); }, limit))
        throw std::runtime_error(fmt::format("after {} s a button is still bound to {}", limit, query.ToText()));
}

bool Driver::IsShowing(std::string_view scene)
{
    const World& world = World::Current();
    return world.SceneName() == scene && !world.IsLoadPending() && !world.FindFirst<Dialog_Loading>();
}

bool Driver::IsUnder(const SceneObject& object, std::string_view name)
{
    return object.name == name || (object.Parent() && IsUnder(*object.Parent(), name));
}

std::vector<Ref<Text>> Driver::VisibleTexts()
{
    std::vector<Ref<Text>> texts = World::Current().FindAll<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) {
        return !text->IsLive() || text->PlainText().empty() || !Ui::IsVisible(text->Object());
    });
    return texts;
}

std::vector<Ref<Button>> Driver::FindButtons(const ButtonQuery& query)
{
    std::vector<Ref<Button>> buttons = World::Current().FindAll<Button>();
    std::erase_if(buttons, [&query](const Ref<Button>& button) { return !Matches(*button, query); });
    return buttons;
}

std::optional<Vec2> Driver::ReachablePoint(const Button& button)
{
    if (!button.IsLive() || !button.interactable)
        return std::nullopt;
    // The hit test must return this very button, so one that is partly covered still yields a
    // point where it lies free.
    return FindPoint(ScreenRect(button.Object()),
                     [&button](Vec2 point) { return Ui::ControlAt(point).Get() == &button; });
}

void Driver::Press(const ButtonQuery& query)
{
    PressOneOf([&query] { return FindButtons(query); }, query.ToText());
}

void Driver::Press(Ref<Button> button)
{
    // The name is read at once, so the button must exist when this is called. If it goes away
    // during the wait, the list turns empty and the press fails as for a button that is not there.
    PressOneOf([button] { return std::vector(button ? 1 : 0, button); },
               std::string(button->BoundCall().OperationName()));
}

void Driver::PressOneOf(const std::function<std::vector<Ref<Button>>()>& find, const std::string& name)
{
    std::optional<Vec2> lastPlace;
    int stepsInReach = 0;
    int drags = 0;
    // Steps in reach extend the limit by up to a second, so a button that first comes into reach
    // after 4.9 s still has its full time to settle.
    for (int waited = 0; waited <= kStepsToFindButton + stepsInReach; ++waited) {
        const std::vector<Ref<Button>> matches = find();
        std::vector<Ref<Button>> inReach = matches;
        std::erase_if(inReach, [](const Ref<Button>& button) { return !ReachablePoint(*button); });
        // Only buttons in reach count as rivals: a second match behind a dialog does no harm.
        if (inReach.size() > 1)
            throw std::runtime_error(fmt::format("several buttons match {}: {}", name, Listed(inReach)));

        if (!inReach.empty()) {
            const Vec2 place = ScreenRect(inReach.front()->Object()).Center();
            // The first look has no earlier place to compare with, so a button is seen at least
            // twice before it counts as resting.
            const bool resting = lastPlace && Distance(*lastPlace, place) < kRestingPixels;
            lastPlace = place;
            stepsInReach = std::min(stepsInReach + 1, kStepsToSettle);
            // A button that never rests is clicked anyway once it has had its time. When the click
            // fails, the loop goes on and tries again at the next look.
            if ((resting || stepsInReach == kStepsToSettle) && TryClick(inReach.front()))
                return;
        } else if (matches.size() == 1 && drags < kMostDragsToButton && DragIntoView(*matches.front())) {
            // A drag takes 24 steps (one for the press, 22 of moves, one for the release) that are
            // not counted in `waited`; the number of drags is limited instead.
            ++drags;
        }
        Step();
    }
    // Looks once more, to tell a button that is missing from one that is there but cannot be
    // reached.
    const std::vector<Ref<Button>> matches = find();
    if (matches.empty())
        throw std::runtime_error(fmt::format("no active, enabled button is bound to {}", name));
    throw std::runtime_error(fmt::format("{} is not in reach: {}", name, Listed(matches)));
}

bool Driver::TryPress(const ButtonQuery& query)
{
    // Stops at the first click that succeeds. Buttons out of reach cost no steps.
    return std::ranges::any_of(FindButtons(query), [this](const Ref<Button>& button) { return TryClick(button); });
}

bool Driver::TryClick(Ref<Button> button)
{
    const std::optional<Vec2> down = button ? ReachablePoint(*button) : std::nullopt;
    if (!down)
        return false;
    Input::FeedButton(true, *down);
    Step();
    // The button may have moved, or gone.
    const std::optional<Vec2> up = button ? ReachablePoint(*button) : std::nullopt;
    // Lets go where the button is now. If it can no longer be reached, the pointer is still
    // released, at the old point, so that it does not stay down, and the click counts as failed.
    Input::FeedButton(false, up.value_or(*down));
    Step();
    return up.has_value();
}

void Driver::Tap(Vec2 point)
{
    for (const bool held : {true, false}) {
        Input::FeedButton(held, point);
        Step();
    }
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Input::FeedButton(true, from);
    Step();
    for (int step = 1; step <= kDragSteps + kDragRestSteps; ++step) {
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / kDragSteps));
        Step();
    }
    Input::FeedButton(false, to);
    Step();
}

void Driver::Type(std::string_view text)
{
    Input::FeedText(text);
    Step();
}

bool Driver::DragIntoView(const Button& button)
{
    const Ref<ScrollView> list = button.Object().GetComponentInParent<ScrollView>();
    // Only what lies in a list or on a canvas in the world can be brought nearer by dragging.
    if (!list && !IsOnWorldCanvas(button.Object()))
        return false;
    const Rect view = list ? ScreenRect(list->Object()) : Rect{{0, 0}, Screen::Size()};
    const int axis = list && !list->IsHorizontal() ? 1 : 0;
    const float longest = view.Size()[axis] * kDragShare;
    const float way = view.Center()[axis] - ScreenRect(button.Object()).Center()[axis];
    // On a screen 1280 wide the map is dragged by 512. A button at x = 2000 is 1360 right of the
    // middle and gets a drag to the left; one at x = 1000 is 360 away and is left where it is.
    if (std::abs(way) < longest)
        return false;

    // A list is held anywhere, and the map where nothing stands on it.
    const std::optional<Vec2> grip = FindPoint(view, [&list](Vec2 point) {
        // The nearest list above the hit must be this one, as a list nested inside it would take
        // the drag for itself.
        const Ref<SceneObject> hit = Ui::Raycast(point);
        return list ? hit && hit->GetComponentInParent<ScrollView>() == list : !hit;
    });
    if (!grip)
        return false;
    Vec2 end = *grip;
    end[axis] += std::copysign(longest, way);
    Drag(*grip, end);
    return true;
}

void Driver::WatchFrames()
{
    // The watch keeps a reference to the window, so this makes the window if there is none yet.
    frameWatch = std::make_unique<FrameWatch>(GetWindow());
}

Window& Driver::GetWindow()
{
    if (!window) {
        window = std::make_unique<Window>(Window::Options{.title = "Qelvarn",
                                                          .width = RoundToInt(windowSize.x),
                                                          .height = RoundToInt(windowSize.y),
                                                          .offscreen = true});
    }
    return *window;
}

} // namespace qv
