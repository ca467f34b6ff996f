/*
 * Checks the file system wrapper that storage tests use to cause faults on purpose. Calls made
 * through files reach a real temporary folder until the planned call comes up, which then returns
 * an error or throws SimulatedKill. A plan counts all calls or those of one operation. Where a
 * look at the result must not be affected by the plan, the tests ask disk, the object underneath.
 */
#include "platform/storage/FaultInjectingFileSystem.h"

#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

class FaultInjectingFileSystemTest : public testing::Test {
protected:
    test::TemporaryFolder folder;
    PosixFileSystem disk;
    // Wraps disk, so it has to be declared after it.
    FaultInjectingFileSystem files{disk};
};

} // namespace

TEST_F(FaultInjectingFileSystemTest, PassesCallsThroughAndCountsThem) {
    ASSERT_EQ(files.writeText(folder / "a", "abc"), FileError::None);
    EXPECT_EQ(files.readText(folder / "a").value(), "abc");
    EXPECT_TRUE(files.exists(folder / "a"));
    // One write, one read and one exists() make three; the calls per operation are counted
    // separately.
    EXPECT_EQ(files.calls(), 3);
    EXPECT_EQ(files.calls(FileOperation::Write), 1);
    EXPECT_EQ(files.calls(FileOperation::Read), 1);
}

TEST_F(FaultInjectingFileSystemTest, FailsTheNthCallOnceWithTheChosenError) {
    // Without an operation all calls count: "a" is the first and passes, "b" is the second and
    // fails, and "c" passes because the fault is used up.
    files.failAt(2, FileError::DiskFull);
    EXPECT_EQ(files.writeText(folder / "a", "1"), FileError::None);
    EXPECT_EQ(files.writeText(folder / "b", "2"), FileError::DiskFull);
    EXPECT_FALSE(disk.exists(folder / "b"));
    EXPECT_EQ(files.writeText(folder / "c", "3"), FileError::None);
}

TEST_F(FaultInjectingFileSystemTest, FailsEveryCallFromTheNthOnWhenPersistent) {
    files.plan({.call = 2, .error = FileError::AccessDenied, .persistent = true});
    // The first call is let through, so its error is the real one of a missing file; the planned
    // error starts with the second.
    EXPECT_TRUE(files.readText(folder / "x").error() == FileError::NotFound);
    EXPECT_EQ(files.readText(folder / "x").error(), FileError::AccessDenied);
    EXPECT_EQ(files.writeText(folder / "x", "x"), FileError::AccessDenied);
    EXPECT_FALSE(files.exists(folder / "x"));
}

TEST_F(FaultInjectingFileSystemTest, CountsOnlyTheChosenOperation) {
    // Writes do not count here, so the fault waits for the second rename although that is the
    // fourth call overall.
    files.failAt(2, FileError::IoError, FileOperation::Rename);
    ASSERT_EQ(files.writeText(folder / "a", "a"), FileError::None);
    EXPECT_EQ(files.rename(folder / "a", folder / "b"), FileError::None);
    ASSERT_EQ(files.writeText(folder / "c", "c"), FileError::None);
    EXPECT_EQ(files.rename(folder / "c", folder / "d"), FileError::IoError);
    // The failed rename never reached the disk, so the source is still in its place.
    EXPECT_TRUE(disk.exists(folder / "c"));
}

TEST_F(FaultInjectingFileSystemTest, AKillThrowsAndEveryLaterCallThrowsToo) {
    files.killAt(1, FileOperation::Rename);
    ASSERT_EQ(files.writeText(folder / "a", "a"), FileError::None);
    EXPECT_THROW((void)files.rename(folder / "a", folder / "b"), SimulatedKill);
    EXPECT_TRUE(files.killed());
    // After a kill the wrapper behaves like a process that is gone: other operations throw too,
    // and nothing more reaches the disk until clear().
    EXPECT_THROW((void)files.exists(folder / "a"), SimulatedKill);
    EXPECT_THROW((void)files.writeText(folder / "z", "z"), SimulatedKill);
    EXPECT_FALSE(disk.exists(folder / "z"));
    files.clear();
    EXPECT_TRUE(files.exists(folder / "a"));
}

TEST_F(FaultInjectingFileSystemTest, AKilledWriteCanLeaveHalfTheFile) {
    ASSERT_EQ(files.writeText(folder / "f", "old content"), FileError::None);
    files.killAt(1, FileOperation::Write, 0.5);
    EXPECT_THROW((void)files.writeText(folder / "f", "0123456789"), SimulatedKill);
    // Half of ten bytes is five. The old content is gone as well, as when a kill strikes after the
    // file was emptied.
    EXPECT_EQ(disk.readText(folder / "f").value(), "01234");
}

TEST_F(FaultInjectingFileSystemTest, AFailedWriteWithoutFractionLeavesTheFileAlone) {
    ASSERT_EQ(files.writeText(folder / "f", "old"), FileError::None);
    // No fraction is given, so the failed write does not even empty the file, unlike the killed
    // write above.
    files.failAt(1, FileError::DiskFull, FileOperation::Write);
    EXPECT_EQ(files.writeText(folder / "f", "new"), FileError::DiskFull);
    EXPECT_EQ(disk.readText(folder / "f").value(), "old");
}

TEST_F(FaultInjectingFileSystemTest, ADiskFullAppendCanWritePartOfItsBytes) {
    ASSERT_EQ(files.writeText(folder / "log", "ab"), FileError::None);
    // A quarter of eight bytes is two, so "12" lands behind "ab" while the caller still gets the
    // error. An append can therefore fail and yet change the file.
    files.plan({.call = 1, .operation = FileOperation::Append, .error = FileError::DiskFull, .writtenFraction = 0.25});
    EXPECT_EQ(files.appendBytes(folder / "log", bytes("12345678")), FileError::DiskFull);
    EXPECT_EQ(disk.readText(folder / "log").value(), "ab12");
}

TEST_F(FaultInjectingFileSystemTest, TheSimulatedKillIsNoStandardException) {
    files.killAt(1);
    bool caughtAsStandard = false;
    // The std::exception handler stands first and would catch the kill if it derived from that
    // class. Since it does not, code under test with such a handler cannot swallow a simulated
    // kill by mistake.
    try {
        (void)files.exists(folder / "a");
    } catch (const std::exception&) { caughtAsStandard = true; } catch (const SimulatedKill& kill) {
        // The kill carries the operation and path of the call it struck, so a test can tell where
        // the run ended.
        EXPECT_EQ(kill.operation, FileOperation::Exists);
        EXPECT_EQ(kill.path, folder / "a");
    }
    EXPECT_FALSE(caughtAsStandard);
}
