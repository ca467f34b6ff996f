#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A program of this build, beside the running test program.
std::filesystem::path builtProgram(const std::string& name);

/// A child process with its standard error (and output) captured. Killed if still running at the end.
class Subprocess {
public:
    /// `environment` entries are set, or unset when their value is none.
    Subprocess(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::map<std::string, std::optional<std::string>>& environment = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    int pid() const { return pid_; }
    void signal(int number);
    /// The exit code, -signal when killed by one, or none when still running after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit);
    /// Everything written so far.
    std::string output();

private:
    int pid_ = -1;
    int pipe_ = -1;
    std::optional<int> status_;
    std::string output_;
};

/// Runs to the end (or to `limit`) and answers the exit code and output.
struct Finished {
    std::optional<int> code;
    std::string output;
};
Finished runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& environment = {},
                    std::chrono::milliseconds limit = std::chrono::seconds(20));

} // namespace testing_support
