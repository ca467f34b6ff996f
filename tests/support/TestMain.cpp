#include "tests/support/LogCapture.h"
#include "tests/support/TestState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace testing_support {
namespace {

// Never destroyed: a worker may still log while the test program exits.
std::mutex& mutex = *new std::mutex;
std::vector<LoggedLine>& recorded = *new std::vector<LoggedLine>;
std::vector<std::string>& expected = *new std::vector<std::string>;
// Counts the tests begun, so that a `LogSince` of an earlier test reads nothing.
std::uint64_t testNumber = 0;

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> all;
    return all;
}

bool isExpected(const std::string& text) {
    return std::any_of(expected.begin(), expected.end(),
                       [&](const std::string& e) { return text.find(e) != std::string::npos; });
}

/// Records every line; an error or exception line that no `ExpectLog` covers fails the running test.
void record(platform::LogLevel level, std::string_view text) {
    bool fail = false;
    {
        std::lock_guard lock(mutex);
        recorded.push_back({level, std::string(text)});
        const bool serious = level == platform::LogLevel::Error || level == platform::LogLevel::Exception;
        fail = serious && !isExpected(recorded.back().text);
    }
    if (fail) ADD_FAILURE() << "unexpected log line: " << text;
}

using RecordFunction = void (*)(platform::LogLevel, std::string_view);

/// Every test starts with an empty log recorded here and the process-wide state put back; a test that leaves
/// a log sink of its own behind fails, since the tests after it would log into it unseen.
class IsolateEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        {
            std::lock_guard lock(mutex);
            recorded.clear();
            expected.clear();
            ++testNumber;
        }
        platform::setLogSink(record);
        resetProcessState();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        const platform::LogSink left = platform::setLogSink(record);
        const RecordFunction* function = left.target<RecordFunction>();
        if (!function || *function != &record)
            ADD_FAILURE() << "the test left a log sink of its own installed; restore the one it replaced";
    }
};

} // namespace

BeforeEachTest::BeforeEachTest(void (*reset)()) { resets().push_back(reset); }

void resetProcessState() {
    for (auto* reset : resets()) reset();
}

std::vector<LoggedLine> loggedLines() {
    std::lock_guard lock(mutex);
    return recorded;
}

bool logged(std::string_view fragment) {
    std::lock_guard lock(mutex);
    return std::any_of(recorded.begin(), recorded.end(),
                       [&](const LoggedLine& l) { return l.text.find(fragment) != std::string::npos; });
}

LogSince::LogSince() {
    std::lock_guard lock(mutex);
    start_ = recorded.size();
    test_ = testNumber;
}

std::vector<LoggedLine> LogSince::lines() const {
    std::lock_guard lock(mutex);
    if (test_ != testNumber || start_ > recorded.size()) return {};
    return {recorded.begin() + std::ptrdiff_t(start_), recorded.end()};
}

std::vector<std::string> LogSince::texts(platform::LogLevel level) const {
    std::vector<std::string> found;
    for (const LoggedLine& line : lines())
        if (line.level == level) found.push_back(line.text);
    return found;
}

int LogSince::count(std::string_view fragment) const {
    const auto all = lines();
    return int(std::count_if(all.begin(), all.end(),
                             [&](const LoggedLine& l) { return l.text.find(fragment) != std::string::npos; }));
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

int ExpectLog::count() const { return since_.count(fragment_); }

} // namespace testing_support

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::setLogSink(testing_support::record);
    testing::UnitTest::GetInstance()->listeners().Append(new testing_support::IsolateEachTest);
    return RUN_ALL_TESTS();
}
