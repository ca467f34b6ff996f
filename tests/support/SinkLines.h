#pragma once

#include "framework/logging/KVOLogController.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// While alive, every line the framework's logger hands its sink ("I: ", "W: ", "E: ", "D: ", "EXC: " and the
/// text), in every build: the logger writes to the console and the test log outside release builds only.
/// Several may be alive at once (a fixture's and a test's own); each sees every line from its construction on.
class SinkLines {
public:
    SinkLines() {
        std::lock_guard guard(mutex());
        if (live().empty())
            KVOLogController::setSink([](const std::string& line, bool) {
                std::lock_guard guard(mutex());
                for (SinkLines* each : live()) each->lines_.push_back(line);
            });
        live().push_back(this);
    }
    ~SinkLines() {
        bool last = false;
        {
            std::lock_guard guard(mutex());
            std::erase(live(), this);
            last = live().empty();
        }
        if (last) KVOLogController::setSink({});
    }
    SinkLines(const SinkLines&) = delete;
    SinkLines& operator=(const SinkLines&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard guard(mutex());
        return lines_;
    }
    /// How many lines contain `fragment`.
    int count(std::string_view fragment) const {
        const auto all = lines();
        return int(std::count_if(all.begin(), all.end(),
                                 [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }
    bool has(std::string_view fragment) const { return count(fragment) > 0; }
    /// The info lines ("I: " + text) whose text is one of `texts`, in the order they were logged.
    std::vector<std::string> infoLinesAmong(const std::vector<std::string>& texts) const {
        std::vector<std::string> seen;
        for (const std::string& line : lines())
            for (const std::string& text : texts)
                if (line == "I: " + text) seen.push_back(text);
        return seen;
    }
    void clear() {
        std::lock_guard guard(mutex());
        lines_.clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<SinkLines*>& live() {
        static std::vector<SinkLines*> all;
        return all;
    }

    std::vector<std::string> lines_;
};

} // namespace testing_support
