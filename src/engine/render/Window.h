#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qv {

/// The game's window: it shows the current world and feeds Input. There is at most one.
class Window {
public:
    struct Options {
        std::string title;
        /// In points; without them the window takes the largest 16:9 size that fits the screen, up to 1280 x 720, and
        /// opens within the screen.
        int width = 0;
        int height = 0;
        /// Draws the same pixels without a display; for screenshots.
        bool offscreen = false;
    };

    /// What has happened since the last Poll.
    struct Events {
        bool closed = false;
        std::optional<bool> focused;
        std::optional<bool> minimized;
    };

    struct FrameStats {
        int drawCalls = 0;
        /// From the scene to the finished vertices.
        double prepareMs = 0;
        /// The pictures that had to be rasterised for this frame.
        int rasterised = 0;
    };

    /// Throws std::runtime_error with one clear line when there is no display to draw on.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands pointer and keys to Input. With nothing to report, it waits up to that long for something.
    Events Poll(int waitMilliseconds = 0);
    bool IsMinimized() const;
    /// Where it is on its display, in points from the display's upper left corner.
    Rect Placement() const;

    /// Draws the world and shows it. It waits for the display where that is possible, but do not rely on it.
    void Draw();
    /// All of Draw up to where the graphics device takes over; for measuring.
    FrameStats Prepare();
    /// Draws the world into a PNG file; throws std::runtime_error when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

} // namespace qv
