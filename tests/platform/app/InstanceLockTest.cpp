/*
 * Checks that a data folder has one holder at a time, both within a process and between processes.
 * An occupied folder gives an empty result, while a folder that cannot be made throws AppError, so
 * callers can tell the two apart.
 */
#include "platform/app/InstanceLock.h"
#include "platform/app/AppError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

struct InstanceLockTest : testing::Test {
    std::filesystem::path folder;
    InstanceLockTest() {
        char pattern[] = "/tmp/mulver-lock-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~InstanceLockTest() override { std::filesystem::remove_all(folder); }
};

/// Whether another process can take the lock now.
bool otherProcessGetsLock(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        bool got = false;
        try {
            // An exception counts as not getting the lock; it must not escape into the copied test
            // run. The child leaves through _exit, which skips destructors and exit handlers, so
            // it cannot delete the parent's folder.
            got = InstanceLock::acquire(folder).has_value();
        } catch (...) {}
        ::_exit(got ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal counts as a failure, not as a lock taken.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(InstanceLockTest, OneHolderPerFolderUntilItLetsGo) {
    auto first = InstanceLock::acquire(folder / "data");
    ASSERT_TRUE(first) << "the folder is made when missing";
    // Asked from the same process, where a lock owned by the whole process would wrongly be
    // granted again.
    EXPECT_FALSE(InstanceLock::acquire(folder / "data"));
    EXPECT_FALSE(otherProcessGetsLock(folder / "data"));
    EXPECT_TRUE(InstanceLock::acquire(folder / "other")) << "another folder is another game";

    first.reset();
    EXPECT_TRUE(otherProcessGetsLock(folder / "data"));
    // Also shows that the child's lock went away with the child.
    EXPECT_TRUE(InstanceLock::acquire(folder / "data"));
}

TEST_F(InstanceLockTest, AFolderThatCannotBeMadeIsAnError) {
    // A plain file stands where a parent folder is needed, so creating "data" below it must fail.
    std::ofstream(folder / "file") << "x";
    try {
        (void)InstanceLock::acquire(folder / "file" / "data");
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_NE(std::string(error.what()).find("data folder"), std::string::npos) << error.what();
    }
}
