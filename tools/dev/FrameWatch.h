#pragma once

#include <string>
#include <vector>

namespace qv {

class Game;
class Window;

/// Prepares a frame after every step, as the game does. It logs how long each scene took to load and every frame that
/// was slow, and logs a fault for whatever is loaded in the middle of a fight. There is one at a time.
class FrameWatch {
public:
    explicit FrameWatch(Window& target);
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;
    ~FrameWatch();

    void Step(Game& game);

private:
    Window& window;
    /// Since the last frame.
    std::vector<std::string> loads;
    int drawnScene = -1;
};

} // namespace qv
