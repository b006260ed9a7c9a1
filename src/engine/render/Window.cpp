/*
 * Opens the SDL window and its OpenGL renderer, turns SDL events into Input calls and a summary
 * for the caller, and presents frames or saves them as PNG. Everything with a lifetime sits in
 * Parts, which starts SDL first and shuts it down last. Measure keeps the pixel size and the
 * pixels per point that both drawing and pointer positions rely on; it runs at opening, on a size
 * change and before each frame. Failures to open, draw or save are thrown as std::runtime_error.
 */
#include "engine/render/Window.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr glm::ivec2 kLargestFirstSize{1280, 720};
constexpr const char* kNoDisplay = "there is no display to draw on";

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a runtime folder or a socket handed down no Wayland display can be reached, and asking for one prints a
/// line of its own.
bool WaylandIsOutOfReach()
{
    // An absolute path in WAYLAND_DISPLAY names the socket by itself, so it works without the
    // runtime folder; a bare name such as wayland-0 is looked up inside that folder.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return !std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_SOCKET") && !(display && display[0] == '/');
}

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen)
    {
        // Override priority is needed to win against a driver set in the environment, which beats
        // a hint of normal priority.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A driver chosen through the hint or the environment is respected; the list is narrowed
        // only when the choice is SDL's own.
        const bool narrowed = !offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && WaylandIsOutOfReach();
        if (narrowed)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Otherwise SDL turns SIGINT and SIGTERM into SDL_QUIT events, which end nothing unless
        // somebody polls for them.
        if (offscreen)
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Where only the drivers left to try have failed, SDL's word for it says nothing more.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (narrowed)
                throw std::runtime_error(kNoDisplay);
            Fail(kNoDisplay);
        }
        // Left to itself, SDL falls back on a driver whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Offscreen passes when a hint asked for it, as the constructor does itself above. Dummy
        // is refused even when asked for by name.
        if (driver == "dummy" || (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            // The destructor does not run for an object whose constructor throws, so SDL has to be
            // shut down here.
            SDL_Quit();
            throw std::runtime_error(kNoDisplay);
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Gives a window that was opened hidden the largest size of the first one's shape that fits the usable part of its
/// display, frame and all, no smaller than the least, and centres it there.
void FitToDisplay(SDL_Window* window)
{
    SDL_Rect usable{};
    // The index is negative when SDL cannot tell the display; the first one is used then. Without
    // usable bounds the window keeps the size and place it was created with.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0)
        return;
    glm::ivec2 frame{};
    int top = 0;
    int left = 0;
    // SDL reports top, left, bottom and right, so frame first holds the right and bottom edges,
    // and the sum below makes it the frame's whole width and height.
    if (SDL_GetWindowBordersSize(window, &top, &left, &frame.y, &frame.x) != 0)
        top = left = frame.x = frame.y = 0;
    frame += glm::ivec2(left, top);
    const glm::ivec2 room = glm::ivec2(usable.w, usable.h) - frame;
    // The room's height is turned into the width that goes with it at 16:9. With 1280 x 650 of
    // room, 650 * 1280 / 720 gives 1155, and the height becomes 649. The least width comes last
    // and so wins over the room: 480 gives 270.
    const int width = std::max(
        std::min({kLargestFirstSize.x, room.x, room.y * kLargestFirstSize.x / kLargestFirstSize.y}), kLeastWidth);
    const glm::ivec2 size{width, width * kLargestFirstSize.y / kLargestFirstSize.x};
    SDL_SetWindowSize(window, size.x, size.y);
    // SDL positions the content, not the frame, hence the left and top edges at the end. With that
    // 1280 x 650 of room and a title bar of 30, the corner is 62, 30 from the usable area's. The
    // clamp to 0 keeps a window larger than the room from starting above or left of it.
    const glm::ivec2 corner = glm::ivec2(usable.x, usable.y) + glm::max((room - size) / 2, 0) + glm::ivec2(left, top);
    SDL_SetWindowPosition(window, corner.x, corner.y);
}

SDL_Window* Open(const Window::Options& options)
{
    // One missing dimension is enough to have both chosen. The window then stays hidden until it
    // has been fitted, so that it does not visibly jump.
    const bool fits = options.width <= 0 || options.height <= 0;
    const glm::ivec2 size = fits ? kLargestFirstSize : glm::ivec2(options.width, options.height);
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fits ? SDL_WINDOW_HIDDEN : 0));
    if (!window)
        Fail("cannot open a window");
    // Offscreen, a size below the least is kept as asked for, such as 320 x 180.
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    if (fits) {
        FitToDisplay(window);
        SDL_ShowWindow(window);
    }
    return window;
}

SDL_Renderer* OpenDevice(SDL_Window* window, bool offscreen)
{
    // Offscreen there is no display refresh to wait for, so vertical sync is left out.
    SDL_Renderer* device =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!device)
        Fail("cannot draw with OpenGL");
    return device;
}

void FeedKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    // SDL sends no text input for these keys, so they are passed on as single characters. Holding
    // backspace goes on deleting, while a held Enter counts once.
    if (key == SDLK_BACKSPACE) {
        Input::FeedText({&Input::kBackspace, 1});
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && event.repeat == 0) {
        Input::FeedText({&Input::kEnter, 1});
    }
}

} // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : video(options.offscreen), window(Open(options), SDL_DestroyWindow),
          device(OpenDevice(window.get(), options.offscreen), SDL_DestroyRenderer), renderer(*device)
    {
        Measure();
    }

    void Measure()
    {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        SDL_GetRendererOutputSize(device.get(), &pixels.x, &pixels.y);
        // Pointer events come in points and drawing is in pixels. A window 1280 points wide with
        // 2560 pixels gives 2, so x = 100 becomes pixel 200. The lower bound of 1 avoids dividing
        // by zero.
        pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
        Screen::SetWindowSize(pixels);
    }

    Vec2 ToScreen(int x, int y) const { return Screen::FromWindow(Vec2(x, y) * pixelsPerPoint); }

    FrameStats Prepare(bool complete)
    {
        Measure();
        return renderer.Prepare(Screen::WindowArea().Size(), complete);
    }

    void Handle(const SDL_Event& event, Events& events);
    void Handle(const SDL_WindowEvent& event, Events& events);

    // The order of these members matters: each is built from those above it, and destruction runs
    // backwards, so that the renderer, the device and the window are gone before SDL quits.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device;
    Renderer renderer;
    glm::ivec2 pixels;
    Vec2 pixelsPerPoint;
    bool minimized = false;
};

void Window::Parts::Handle(const SDL_Event& event, Events& events)
{
    // SDL reports the first touch as the left mouse button.
    switch (event.type) {
    case SDL_QUIT:
        events.closed = true;
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window, events);
        break;
    case SDL_MOUSEMOTION:
        Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const Vec2 point = ToScreen(event.button.x, event.button.y);
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        // A press counts only within the screen, but a release is passed on from anywhere, or a
        // press that is dragged outside would never end.
        if (event.button.button == SDL_BUTTON_LEFT && (!pressed || Rect{{}, Screen::Size()}.Contains(point)))
            Input::FeedButton(pressed, point);
        break;
    }
    case SDL_MOUSEWHEEL:
        Input::FeedWheel(event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    case SDL_KEYDOWN:
        FeedKey(event.key);
        break;
    // The device has lost the contents of its textures.
    case SDL_RENDER_DEVICE_RESET:
        renderer.Invalidate();
        break;
    default:
        break;
    }
}

void Window::Parts::Handle(const SDL_WindowEvent& event, Events& events)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        events.focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Measure();
    // Read from the window's flags rather than from the event, so hidden and minimized count
    // alike.
    const bool unseen = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    // The exchange stores the new state and returns the old one, so the caller hears of changes
    // only; after several in one Poll the last one stands.
    if (unseen != std::exchange(minimized, unseen))
        events.minimized = unseen;
}

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

Window::Events Window::Poll(int waitMilliseconds)
{
    // With a null event SDL waits but leaves what arrives in the queue, for the loop below to
    // take.
    if (waitMilliseconds > 0)
        SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        parts->Handle(event, events);
    return events;
}

Rect Window::Placement() const
{
    glm::ivec2 corner;
    glm::ivec2 size;
    SDL_GetWindowPosition(parts->window.get(), &corner.x, &corner.y);
    SDL_GetWindowSize(parts->window.get(), &size.x, &size.y);
    return {Vec2(corner), Vec2(corner + size)};
}

bool Window::IsMinimized() const
{
    return parts->minimized;
}

Window::FrameStats Window::Prepare()
{
    return parts->Prepare(false);
}

void Window::Draw()
{
    Prepare();
    parts->renderer.Submit(Screen::WindowArea());
    SDL_RenderPresent(parts->device.get());
}

void Window::SaveScreenshot(const std::filesystem::path& file)
{
    parts->Prepare(true);
    parts->renderer.Submit(Screen::WindowArea());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, parts->pixels.x, parts->pixels.y, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    // The pixels are read without presenting first, because the back buffer's contents are
    // undefined after a present. The surface's own pitch is passed since its rows may be padded.
    if (!picture ||
        SDL_RenderReadPixels(parts->device.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0)
        Fail("cannot read the screen");
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        Fail(fmt::format("cannot write {}", file.string()));
}

} // namespace qv
