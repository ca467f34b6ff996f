#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace testing_support {
namespace {

// Never destroyed: a worker may still log while the test program exits.
std::mutex& mutex = *new std::mutex;
std::vector<LoggedLine>& lines = *new std::vector<LoggedLine>;
std::vector<std::string>& expected = *new std::vector<std::string>;

bool isExpected(const std::string& text) {
    return std::any_of(expected.begin(), expected.end(),
                       [&](const std::string& e) { return text.find(e) != std::string::npos; });
}

class ClearLogAtTestStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::lock_guard lock(mutex);
        lines.clear();
    }
};

/// Records every line; an error or exception line that no `ExpectLog` covers fails the running test.
void record(platform::LogLevel level, std::string_view text) {
    bool fail = false;
    {
        std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text)});
        const bool serious = level == platform::LogLevel::Error || level == platform::LogLevel::Exception;
        fail = serious && !isExpected(lines.back().text);
    }
    if (fail) ADD_FAILURE() << "unexpected log line: " << text;
}

} // namespace

std::vector<LoggedLine> loggedLines() {
    std::lock_guard lock(mutex);
    return lines;
}

bool logged(std::string_view fragment) {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LoggedLine& l) { return l.text.find(fragment) != std::string::npos; });
}

ExpectLog::ExpectLog(std::string fragment) : fragment_(std::move(fragment)) {
    std::lock_guard lock(mutex);
    expected.push_back(fragment_);
}

ExpectLog::~ExpectLog() {
    std::lock_guard lock(mutex);
    auto it = std::find(expected.begin(), expected.end(), fragment_);
    if (it != expected.end()) expected.erase(it);
}

int ExpectLog::count() const {
    std::lock_guard lock(mutex);
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const LoggedLine& l) { return l.text.find(fragment_) != std::string::npos; }));
}

} // namespace testing_support

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::setLogSink(testing_support::record);
    testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ClearLogAtTestStart);
    return RUN_ALL_TESTS();
}
