#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

namespace qv {

/// An X server of its own on a free display, without a window manager, for as long as this lives.
class VirtualDisplay {
public:
    /// Of one screen of that many pixels, such as "1280x720". Throws when the server cannot be started.
    explicit VirtualDisplay(const std::string& screen = "1280x720");
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Such as ":3", for DISPLAY.
    const std::string& Name() const { return name; }

    /// Asks the window of that process to close, with the message that a window manager sends when its close button is
    /// clicked. False when the process shows no window within `limit`.
    bool CloseWindowOf(pid_t process, std::chrono::milliseconds limit) const;

private:
    void Stop();

    pid_t server = 0;
    std::string name;
};

} // namespace qv
