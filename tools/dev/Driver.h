#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>

namespace qv {

class Button;
class FrameWatch;
class Game;
class Text;
class Window;

/// Picks buttons by what they are bound to.
struct ButtonQuery {
    /// "OnClickBattle", or with the receiver's class "Dialog_Shop.OnClickBuyItem".
    std::string operation;
    /// A number or a text without its quotes; empty for any.
    std::string argument;
    /// The name of the button's object or of one above it; empty for anywhere.
    std::string under;

    std::string ToText() const;
};

/// A player's eyes and hands: it runs the game, reads the screen and works the real pointer and keyboard. Points are
/// screen points, and times are seconds of steps, paused or not. What cannot be done throws std::runtime_error.
class Driver {
public:
    static constexpr float kDefaultLimit = 30;

    explicit Driver(Game& driven, Vec2 windowPixels = {1280, 720});
    ~Driver();

    /// Takes real time while a request is out on the network.
    void Step();
    void Wait(float seconds);
    /// Steps until `condition` holds; false when it still does not after `limit`.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float limit = kDefaultLimit);
    void UntilScene(std::string_view scene, float limit = kDefaultLimit);
    /// The first visible text that contains `part`, once there is one.
    Ref<Text> UntilText(std::string_view part, float limit = kDefaultLimit);
    /// Until no button matches, as when its window has closed.
    void UntilGone(const ButtonQuery& query, float limit = kDefaultLimit);

    /// Whether that scene is loaded and no curtain covers it.
    static bool IsShowing(std::string_view scene);
    /// Whether the object, or one above it, has that name.
    static bool IsUnder(const SceneObject& object, std::string_view name);
    /// Active and on screen, covered or not; in the order of the hierarchy.
    static std::vector<Ref<Text>> VisibleTexts();
    /// The active, enabled buttons that match, on screen or not.
    static std::vector<Ref<Button>> FindButtons(const ButtonQuery& query);
    /// A point at which a press would now reach the button.
    static std::optional<Vec2> ReachablePoint(const Button& button);

    /// Waits a few seconds for exactly one matching button to be in reach, dragging it into view if need be, and
    /// clicks it.
    void Press(const ButtonQuery& query);
    void Press(Ref<Button> button);
    /// Clicks the first matching button that is in reach now, in two steps; false when there is none.
    bool TryPress(const ButtonQuery& query);
    bool TryClick(Ref<Button> button);
    void Tap(Vec2 point);
    /// Comes to rest before it lets go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

    /// A window without a display, made at the first call.
    Window& GetWindow();
    /// Has a FrameWatch make every step from now on.
    void WatchFrames();

private:
    void PressOneOf(const std::function<std::vector<Ref<Button>>()>& find, const std::string& name);
    bool DragIntoView(const Button& button);

    Game& game;
    Vec2 windowSize;
    std::unique_ptr<Window> window;
    std::unique_ptr<FrameWatch> frameWatch;
};

} // namespace qv
