/*
 * Starts a child program with its output led into a pipe, and follows it until it ends or is
 * killed. The constructor forks and execs, and wait() polls for the end while output() empties the
 * pipe into a growing buffer. status_ is set once, when the child is reaped, and from then on no
 * signal goes to the pid, which the system may give to another process.
 */
#include "tests/app/Subprocess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Subprocess::Subprocess(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::optional<std::string>>& environment) {
    int fds[2];
    // O_CLOEXEC closes both pipe ends at exec, but the dup2 copies on standard output and error
    // stay open. If no pipe can be made, pid_ and pipe_ stay -1 and wait() answers none at once.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        for (const auto& [name, value] : environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    pipe_ = fds[0];
    ::fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

Subprocess::~Subprocess() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) ::close(pipe_);
}

void Subprocess::signal(int number) {
    if (pid_ > 0 && !status_) ::kill(pid_, number);
}

std::string Subprocess::output() {
    char buffer[4096];
    ssize_t got = 0;
    while (pipe_ >= 0 && (got = ::read(pipe_, buffer, sizeof buffer)) > 0) output_.append(buffer, std::size_t(got));
    return output_;
}

// A zero limit still checks the child once, because the clock is read after waitpid.
std::optional<int> Subprocess::wait(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!status_ && pid_ > 0) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // An exit code stays as it is and a signal turns negative: exit 3 gives 3, SIGKILL
            // gives -9.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        // Emptying the pipe on each round matters: a child that fills it would block in its write
        // and never end.
        output();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    output();
    return status_;
}

Finished runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& environment,
                    std::chrono::milliseconds limit) {
    Subprocess process(program, args, environment);
    const auto code = process.wait(limit);
    return {code, process.output()};
}

} // namespace testing_support
