/*
 * Sends a log line to the platform console, outside release builds, and to one replaceable sink.
 * The sink is guarded by a mutex and copied out before each call, so logging and `setSink` can run
 * on different threads.
 */
#include "framework/logging/KVOLogController.h"

#include "framework/logging/KVOConst.h"
#include "platform/core/Log.h"

#include <mutex>

namespace {

// Never destroyed: a worker may still log while the process exits.
std::mutex& sinkMutex = *new std::mutex;
// Allocated on first use and, like the mutex, not freed. Callers hold `sinkMutex` while they touch
// it.
KVOLogController::Sink& sink() {
    static auto* current = new KVOLogController::Sink;
    return *current;
}

void toSink(const std::string& line) {
    // The copy lets the sink run outside the lock: a sink that itself logs would otherwise block
    // on a mutex its own thread holds. Two threads can therefore be in the sink at once, and a
    // call under way may still use the old sink after `setSink` returns.
    KVOLogController::Sink target;
    {
        std::lock_guard lock(sinkMutex);
        target = sink();
    }
    if (target) target(line, false);
}

void emit(platform::LogLevel level, const char* prefix, std::string_view text) {
    if (!KVOConst::isRelease) platform::log(level, text);
    toSink(prefix + std::string(text));
}

std::string describe(const std::exception_ptr& e) {
    try {
        // Rethrowing is how the content of an exception pointer is reached; a null pointer skips
        // it and falls to the last return.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) { return ex.what(); } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

} // namespace

void KVOLogController::logi(std::string_view logText) { emit(platform::LogLevel::Info, "I: ", logText); }
void KVOLogController::logw(std::string_view logText) { emit(platform::LogLevel::Warning, "W: ", logText); }
void KVOLogController::loge(std::string_view logText) { emit(platform::LogLevel::Error, "E: ", logText); }

void KVOLogController::logd(std::string_view logText) {
    if (KVOConst::isRelease) return;
    emit(platform::LogLevel::Debug, "D: ", logText);
}

void KVOLogController::logexc(const std::exception_ptr& e, std::optional<std::string_view> text) {
    if (!KVOConst::isRelease) {
        std::string line = text ? std::string(*text) + ": " : std::string();
        platform::log(platform::LogLevel::Exception, line + describe(e));
    }
    if (text) toSink("EXC: " + std::string(*text));
}

void KVOLogController::logexc(const std::exception& e, std::optional<std::string_view> text) {
    if (!KVOConst::isRelease) {
        std::string line = text ? std::string(*text) + ": " : std::string();
        platform::log(platform::LogLevel::Exception, line + e.what());
    }
    if (text) toSink("EXC: " + std::string(*text));
}

void KVOLogController::setSink(Sink newSink) {
    std::lock_guard lock(sinkMutex);
    sink() = std::move(newSink);
}
