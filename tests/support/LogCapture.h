#pragma once

#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct LoggedLine {
    platform::LogLevel level;
    std::string text;
};

/// A copy of every line logged since the current test began (workers may be logging meanwhile).
std::vector<LoggedLine> loggedLines();
bool logged(std::string_view fragment);

/// The lines logged from its construction on, within the test that made it: what the test's own steps
/// provoked, not what came before. Empty once another test has begun.
class LogSince {
public:
    LogSince();
    std::vector<LoggedLine> lines() const;
    /// The texts of the lines of one level, in the order they were logged.
    std::vector<std::string> texts(platform::LogLevel level) const;
    /// How many lines contain `fragment`.
    int count(std::string_view fragment) const;

private:
    std::size_t start_;
    std::uint64_t test_;
};

/// While alive, error and exception lines containing `fragment` are expected and do not fail the test.
/// It counts the matching lines logged while it lives.
class ExpectLog {
public:
    explicit ExpectLog(std::string fragment);
    ~ExpectLog();
    ExpectLog(const ExpectLog&) = delete;
    ExpectLog& operator=(const ExpectLog&) = delete;
    /// How many lines matched so far.
    int count() const;

private:
    std::string fragment_;
    LogSince since_;
};

} // namespace testing_support
