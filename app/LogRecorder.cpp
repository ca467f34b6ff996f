/*
 * Collects log lines in memory, so that they can be searched later. The constructor makes `record`
 * the process's log sink, `keep` adds lines from elsewhere, and one mutex guards the shared list
 * for writers and readers.
 */
#include "app/LogRecorder.h"

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

const char* prefix(platform::LogLevel level) {
    switch (level) {
    case platform::LogLevel::Debug: return "D: ";
    case platform::LogLevel::Info: return "I: ";
    case platform::LogLevel::Warning: return "W: ";
    case platform::LogLevel::Error: return "E: ";
    case platform::LogLevel::Exception: return "EXC: ";
    }
    return "";
}

} // namespace

LogRecorder::LogRecorder(bool echo) : echo_(echo) {
    platform::setLogSink([this](platform::LogLevel level, std::string_view text) { record(level, text); });
}

// Removes the sink before the members go, since its lambda holds `this`.
LogRecorder::~LogRecorder() { platform::setLogSink({}); }

void LogRecorder::record(platform::LogLevel level, std::string_view text) {
    std::string line = prefix(level);
    line.append(text);
    // Printed before the lock is taken, so slow output does not hold up other threads.
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

// Stored as given: no level prefix and no echo.
void LogRecorder::keep(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

// The search covers the prefix too, so "E: " finds error lines.
bool LogRecorder::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<std::string> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

} // namespace app
