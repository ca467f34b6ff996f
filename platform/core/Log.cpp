/*
 * Passes each message to the installed sink or, when that is empty, to standard error behind a
 * level prefix.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace platform {
namespace {

// Never destroyed: a worker may still log while the process exits.
std::mutex& sinkMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

LogSink& currentSink() {
    static auto* sink = new LogSink;
    return *sink;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "D: ";
    case LogLevel::Info: return "I: ";
    case LogLevel::Warning: return "W: ";
    case LogLevel::Error: return "E: ";
    case LogLevel::Exception: return "EXC: ";
    }
    return "";
}

} // namespace

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

void log(LogLevel level, std::string_view text) {
    LogSink sink;
    {
        std::lock_guard lock(sinkMutex());
        // Copied under the lock and called after its release, so a sink may itself log or install
        // another sink without a deadlock. A sink just replaced can still receive a message
        // already under way.
        sink = currentSink();
    }
    if (sink) {
        sink(level, text);
        return;
    }
    std::string line = prefix(level);
    line.append(text);
    line.push_back('\n');
    std::fputs(line.c_str(), stderr);
}

} // namespace platform
