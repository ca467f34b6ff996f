#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Keeps every log line of the process while alive, and still writes each to standard error.
class LogRecorder {
public:
    explicit LogRecorder(bool echo = true);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// Keeps a line that did not come through the log, such as the framework's own lines in a release build.
    void keep(std::string line);
    bool contains(std::string_view fragment) const;
    std::vector<std::string> lines() const;

private:
    void record(platform::LogLevel level, std::string_view text);

    bool echo_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace app
