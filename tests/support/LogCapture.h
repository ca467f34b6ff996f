#pragma once

#include "platform/core/Log.h"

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

/// While alive, error and exception lines containing `fragment` are expected and do not fail the test.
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
};

} // namespace testing_support
