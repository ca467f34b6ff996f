#pragma once

#include <optional>
#include <string>
#include <utility>

namespace testing_support::x11 {

bool hasDisplay();

/// Held by a test while its windows are on the screen: windows of parallel tests would overlap there,
/// and clicks and screenshots would reach the wrong one.
class ScreenLock {
public:
    ScreenLock();
    ~ScreenLock();
    ScreenLock(const ScreenLock&) = delete;
    ScreenLock& operator=(const ScreenLock&) = delete;

private:
    int fd_ = -1;
};
/// Runs a shell command and answers what it printed, or none when it failed.
std::optional<std::string> shell(const std::string& command);
std::optional<std::pair<int, int>> windowSize(const std::string& window);
std::optional<std::pair<int, int>> windowPosition(const std::string& window);
/// Saves what the screen shows of the window as a PNG (the screen, since a window drawn by the graphics
/// driver may read back blank on its own).
bool captureWindow(const std::string& window, const std::string& file);
/// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW); false when the
/// display or the X library cannot be reached.
bool closeWindow(const std::string& window);
/// The Mulver window of that process, waiting for it to appear.
std::optional<std::string> findWindow(int pid);

} // namespace testing_support::x11
