/*
 * Hands an allowed link to an external program, started directly and without a shell, so the URL
 * reaches it as a single argument.
 */
#include "platform/net/XdgUrlOpener.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

bool XdgUrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) {
        logWarning("Refused to open the link: " + url);
        return false;
    }
    // posix_spawnp takes non-const argument strings, hence the copies.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        logWarning("Couldn't start " + program_ + " to open a link");
        return false;
    }
    // Waits for the child in the background so that it does not linger as a zombie; true therefore
    // means started, not opened.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

} // namespace platform
