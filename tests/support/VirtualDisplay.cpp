// Built on its own: the X headers define names such as None and Status that would reach other files of a unity build.
#include "support/VirtualDisplay.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStartMilliseconds = 10'000;
constexpr auto kLookInterval = 50ms;

/// The display number that the server writes to `descriptor` once it takes connections.
std::string ReadDisplayNumber(int descriptor)
{
    std::string number;
    for (char letter = 0; letter != '\n';) {
        pollfd ready{descriptor, POLLIN, 0};
        if (poll(&ready, 1, kStartMilliseconds) != 1 || read(descriptor, &letter, 1) != 1)
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        if (letter != '\n')
            number += letter;
    }
    return number;
}

/// The top-level window whose owner says that it is `process`, or None.
Window WindowOf(Display* display, pid_t process)
{
    const Atom ownerAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0)
        return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], ownerAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                               &data) == Success &&
            data && format == 32 && items == 1 && *reinterpret_cast<unsigned long*>(data) == unsigned(process))
            found = children[i];
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

/// Runs in a process of its own, so that what the X library keeps until the end is nobody's concern.
bool SendClose(const std::string& name, pid_t process, Clock::time_point deadline)
{
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        return false;
    Window window = None;
    while ((window = WindowOf(display, process)) == None && Clock::now() < deadline)
        std::this_thread::sleep_for(kLookInterval);
    if (window != None) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != None;
}

} // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot start Xvfb");
    // Made before the fork, after which only plain system calls are safe.
    const std::string descriptor = std::to_string(ends[1]);
    const std::string depth = screen + "x24";
    if ((server = fork()) < 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error("cannot start Xvfb");
    }
    if (server == 0) {
        close(ends[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp",
               nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    try {
        name = ":" + ReadDisplayNumber(ends[0]);
    } catch (...) {
        close(ends[0]);
        Stop();
        throw;
    }
    close(ends[0]);
}

VirtualDisplay::~VirtualDisplay()
{
    Stop();
}

void VirtualDisplay::Stop()
{
    if (server <= 0)
        return;
    // Ended this way it removes its lock file and socket.
    kill(server, SIGTERM);
    waitpid(std::exchange(server, 0), nullptr, 0);
}

bool VirtualDisplay::CloseWindowOf(pid_t process, std::chrono::milliseconds limit) const
{
    const Clock::time_point deadline = Clock::now() + limit;
    const pid_t client = fork();
    if (client < 0)
        return false;
    if (client == 0)
        _exit(SendClose(name, process, deadline) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = -1;
    waitpid(client, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace qv
