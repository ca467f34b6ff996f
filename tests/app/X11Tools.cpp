/*
 * Finds, photographs and closes windows on an X display. Most of it runs xdotool or import through
 * shell() and reads the printed text; only closeWindow talks to the X server itself, through a
 * library loaded at run time. Windows are passed around as the decimal id that xdotool prints.
 */
#include "tests/app/X11Tools.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

// Last: the X library's macros (Bool, None, Status) would spoil the headers above.
#include <X11/Xlib.h>

namespace testing_support::x11 {

// The lock file is named after the display, so only tests on the same screen wait for each other.
// Characters other than letters and digits become underscores: ":99" gives
// "/tmp/mulver-screen-lock_99".
ScreenLock::ScreenLock() {
    const char* display = std::getenv("DISPLAY");
    std::string name = "/tmp/mulver-screen-lock";
    for (const char* c = display ? display : ""; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Waits here until the other holder lets go. O_CLOEXEC above keeps the descriptor out of
    // started programs, which would otherwise hold the lock on after the test.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

ScreenLock::~ScreenLock() {
    // Closing the descriptor releases the lock; the file itself stays for the next test.
    if (fd_ >= 0) ::close(fd_);
}

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::optional<std::string> shell(const std::string& command) {
    std::string output;
    // The tests' own xdotool and import lines, made of window ids and numbers: running them is the job.
    FILE* pipe = ::popen(command.c_str(), "r"); // NOLINT(cert-env33-c)
    if (!pipe) return std::nullopt;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // Output counts only with exit status 0, so a command that prints and then fails answers none.
    // A command that succeeds silently answers an empty string, which is still a value.
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

std::optional<std::pair<int, int>> windowSize(const std::string& window) {
    const auto geometry = shell("xdotool getwindowgeometry " + window);
    std::smatch match;
    if (!geometry || !std::regex_search(*geometry, match, std::regex(R"(Geometry: (\d+)x(\d+))"))) return std::nullopt;
    return std::pair(std::stoi(match[1]), std::stoi(match[2]));
}

// Unlike the size, a position may be negative, when the window reaches past the left or top edge,
// so the pattern allows a minus sign.
std::optional<std::pair<int, int>> windowPosition(const std::string& window) {
    const auto geometry = shell("xdotool getwindowgeometry " + window);
    std::smatch match;
    if (!geometry || !std::regex_search(*geometry, match, std::regex(R"(Position: (-?\d+),(-?\d+))")))
        return std::nullopt;
    return std::pair(std::stoi(match[1]), std::stoi(match[2]));
}

bool captureWindow(const std::string& window, const std::string& file) {
    const auto size = windowSize(window);
    const auto position = windowPosition(window);
    if (!size || !position) return false;
    // A 1024x768 window at (10, 20) gives "1024x768+10+20". The +repage below drops the offset
    // from the picture, so its pixel (0, 0) is the window's top left corner.
    const auto crop = std::to_string(size->first) + "x" + std::to_string(size->second) + "+" +
                      std::to_string(position->first) + "+" + std::to_string(position->second);
    return shell("import -window root -crop " + crop + " +repage " + file).has_value();
}

bool closeWindow(const std::string& window) {
    // The X library is opened here rather than linked: only this helper needs it.
    void* library = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    auto open = reinterpret_cast<Display* (*)(const char*)>(::dlsym(library, "XOpenDisplay"));
    auto atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(::dlsym(library, "XInternAtom"));
    auto send = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(::dlsym(library, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(Display*)>(::dlsym(library, "XFlush"));
    auto close = reinterpret_cast<int (*)(Display*)>(::dlsym(library, "XCloseDisplay"));
    bool sent = false;
    // The display is opened only when all five functions were found. The window id must be a
    // number, since stoul throws on anything else.
    if (Display* display = open && atom && send && flush && close ? open(nullptr) : nullptr) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(std::stoul(window));
        event.xclient.message_type = atom(display, "WM_PROTOCOLS", False);
        // Format 32 means that the data is read as longs, which is why l[] is filled below.
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(atom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With no event mask, the event goes to the client that made the window. Success means
        // only that it was sent; the caller still has to wait for the program to end.
        sent = send(display, event.xclient.window, False, NoEventMask, &event) != 0;
        flush(display);
        close(display);
    }
    ::dlclose(library);
    return sent;
}

std::optional<std::string> findWindow(int pid) {
    // The window may be made again once the renderer is chosen: take one that stays for a while.
    std::string candidate;
    // Counts sightings in a row of the same window. Ids A, B, B, B count 1, 1, 2, 3 and answer B;
    // a round with no usable window starts again from 0. With 150 rounds of 100 ms, the wait lasts
    // at least 15 seconds before giving up.
    int seen = 0;
    for (int attempt = 0; attempt < 150 && seen < 3; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto found = shell("xdotool search --pid " + std::to_string(pid) + " --name '^Mulver$' 2>/dev/null");
        const auto line = found ? found->substr(0, found->find('\n')) : std::string();
        if (line.empty() || !shell("xdotool getwindowgeometry " + line + " >/dev/null 2>&1")) {
            seen = 0;
            continue;
        }
        seen = line == candidate ? seen + 1 : 1;
        candidate = line;
    }
    if (seen < 3) return std::nullopt;
    return candidate;
}

} // namespace testing_support::x11
