#pragma once

namespace qv {

class Game;
class Window;

/// Steps and draws the game in real time, until the window is closed or the process is told to end.
void RunMainLoop(Game& game, Window& window);

} // namespace qv
