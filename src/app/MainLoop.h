#pragma once

namespace qv {

class Game;
class Window;

/// Steps and draws the game in real time, until the window is closed, the game asks to quit or the process is told to
/// end.
void RunMainLoop(Game& game, Window& window);

} // namespace qv
