/*
 * Captures logger output for a test by installing a sink that appends each line to a vector, and
 * replaces it with an empty sink on destruction. A mutex guards the vector, so one thread may log
 * while another reads.
 */
#pragma once

#include "framework/logging/KVOLogController.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

/// While alive, every line the logger hands its sink, in every build (the console is silent in release builds).
class SinkLines {
public:
    SinkLines() {
        KVOLogController::setSink([this](const std::string& line, bool) {
            std::lock_guard guard(mutex_);
            lines_.push_back(line);
        });
    }
    ~SinkLines() { KVOLogController::setSink({}); }
    // The installed sink holds this object's address, so the object must stay where it was built.
    SinkLines(const SinkLines&) = delete;
    SinkLines& operator=(const SinkLines&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard guard(mutex_);
        return lines_;
    }
    bool has(const std::string& line) const {
        const auto all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    int count(const std::string& line) const {
        const auto all = lines();
        return int(std::count(all.begin(), all.end(), line));
    }
    void clear() {
        std::lock_guard guard(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
