/*
 * Runs PosixFileSystem against the real disk, with each test working in a temporary folder of its
 * own. Operations without a result return a FileError, where None means success; the ones that
 * yield data return a result holding either a value() or an error(). The tests cover the normal
 * path first, then how failures of the system are sorted into the few FileError kinds that callers
 * see. Two tests skip themselves where the machine can't produce the failure.
 */
#include "platform/storage/PosixFileSystem.h"

#include "tests/platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

// GoogleTest builds a new fixture for each test, so no test sees files left by another.
class PosixFileSystemTest : public testing::Test {
protected:
    test::TemporaryFolder folder;
    PosixFileSystem files;
};

} // namespace

TEST_F(PosixFileSystemTest, WritesReadsAndReplacesWholeFiles) {
    const auto path = folder / "a.bin";
    ASSERT_EQ(files.writeBytes(path, bytes("first content")), FileError::None);
    // Shorter than the first content, 6 bytes against 13, so a write that failed to cut the old
    // file would leave a tail and show up in the checks below.
    ASSERT_EQ(files.writeBytes(path, bytes("second")), FileError::None);
    EXPECT_EQ(files.readBytes(path).value(), bytes("second"));
    EXPECT_EQ(files.readText(path).value(), "second");
    EXPECT_EQ(files.length(path).value(), 6);
    ASSERT_EQ(files.appendBytes(path, bytes("+more")), FileError::None);
    EXPECT_EQ(files.readText(path).value(), "second+more");
    ASSERT_EQ(files.writeText(folder / "empty", ""), FileError::None);
    EXPECT_TRUE(files.readBytes(folder / "empty").value().empty());
}

TEST_F(PosixFileSystemTest, RenamesOverAnExistingFileCopiesAndRemoves) {
    ASSERT_EQ(files.writeText(folder / "a", "A"), FileError::None);
    ASSERT_EQ(files.writeText(folder / "b", "B"), FileError::None);
    // The target already exists and is replaced, as POSIX rename() does; code that swaps in a
    // finished file relies on this.
    ASSERT_EQ(files.rename(folder / "a", folder / "b"), FileError::None);
    EXPECT_FALSE(files.exists(folder / "a"));
    EXPECT_EQ(files.readText(folder / "b").value(), "A");
    ASSERT_EQ(files.copy(folder / "b", folder / "c"), FileError::None);
    EXPECT_EQ(files.readText(folder / "c").value(), "A");
    ASSERT_EQ(files.remove(folder / "c"), FileError::None);
    EXPECT_FALSE(files.exists(folder / "c"));
    // Removing a file that is already gone is reported, not taken as success.
    EXPECT_EQ(files.remove(folder / "c"), FileError::NotFound);
}

TEST_F(PosixFileSystemTest, ReportsMissingFilesAsNotFound) {
    EXPECT_EQ(files.readBytes(folder / "missing").error(), FileError::NotFound);
    EXPECT_EQ(files.length(folder / "missing").error(), FileError::NotFound);
    EXPECT_EQ(files.lastWriteTime(folder / "missing").error(), FileError::NotFound);
    EXPECT_EQ(files.rename(folder / "missing", folder / "x"), FileError::NotFound);
    EXPECT_EQ(files.copy(folder / "missing", folder / "x"), FileError::NotFound);
    // Writing does not create missing parent folders; createDirectories() has to come first.
    EXPECT_EQ(files.writeText(folder / "no/such/folder/x", "x"), FileError::NotFound);
    // A missing folder is an error and not an empty list, so callers can tell the two apart.
    EXPECT_EQ(files.list(folder / "missing").error(), FileError::NotFound);
    EXPECT_EQ(files.sync(folder / "missing"), FileError::NotFound);
}

TEST_F(PosixFileSystemTest, ReportsAFullDiskAsDiskFull) {
    // On Linux, each write to this device fails with ENOSPC, which gives a full disk without
    // filling one.
    if (!files.exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(files.writeBytes("/dev/full", bytes("data")), FileError::DiskFull);
}

TEST_F(PosixFileSystemTest, ReportsDeniedAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root is never denied";
    ASSERT_EQ(files.writeText(folder / "locked", "x"), FileError::None);
    // Mode 0 takes away all permissions, the owner's included. Root passes over these bits, hence
    // the skip above.
    ASSERT_EQ(::chmod((folder / "locked").c_str(), 0), 0);
    EXPECT_EQ(files.readBytes(folder / "locked").error(), FileError::AccessDenied);
}

// Causes that call for the same reaction share a kind: a read-only file system counts as denied
// access, and a used-up quota (EDQUOT) as a full disk.
TEST_F(PosixFileSystemTest, MapsErrnoValues) {
    EXPECT_EQ(PosixFileSystem::errorFromErrno(ENOENT), FileError::NotFound);
    EXPECT_EQ(PosixFileSystem::errorFromErrno(EACCES), FileError::AccessDenied);
    EXPECT_EQ(PosixFileSystem::errorFromErrno(EROFS), FileError::AccessDenied);
    EXPECT_EQ(PosixFileSystem::errorFromErrno(ENOSPC), FileError::DiskFull);
    EXPECT_EQ(PosixFileSystem::errorFromErrno(EDQUOT), FileError::DiskFull);
    EXPECT_EQ(PosixFileSystem::errorFromErrno(EIO), FileError::IoError);
}

TEST_F(PosixFileSystemTest, CreatesNestedFoldersAndListsThemSorted) {
    ASSERT_EQ(files.createDirectories(folder / "x/y/z"), FileError::None);
    // The second, identical call must succeed too: folders that already exist are no error.
    ASSERT_EQ(files.createDirectories(folder / "x/y/z"), FileError::None);
    // b.txt is created before a.txt, so creation order can't pass for the sorted order expected
    // below.
    ASSERT_EQ(files.writeText(folder / "x/b.txt", "b"), FileError::None);
    ASSERT_EQ(files.writeText(folder / "x/a.txt", "a"), FileError::None);
    const auto entries = files.list(folder / "x");
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries.value(), (std::vector<DirectoryEntry>{{"a.txt", false}, {"b.txt", false}, {"y", true}}));
    // A regular file stands at this path, so unlike an existing folder it must give an error.
    EXPECT_NE(files.createDirectories(folder / "x/a.txt"), FileError::None);
}

TEST_F(PosixFileSystemTest, TellsTheLastWriteTimeInUtcNanoseconds) {
    using namespace std::chrono;
    ASSERT_EQ(files.writeText(folder / "t", "t"), FileError::None);
    const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    const auto written = files.lastWriteTime(folder / "t");
    ASSERT_TRUE(written.ok());
    // The difference may go either way, as the two times need not come from equally fine clocks.
    // Ten seconds is generous for a slow machine, yet a time zone slip of one hour, 3.6e12 ns, or
    // a wrong unit would still fail.
    EXPECT_LT(std::abs(now - written.value()), std::int64_t(10'000'000'000));
}

TEST_F(PosixFileSystemTest, SyncsAFileAndItsFolder) {
    ASSERT_EQ(files.writeText(folder / "s", "s"), FileError::None);
    EXPECT_EQ(files.sync(folder / "s"), FileError::None);
}

TEST(FileSystemPaths, ParentPathIsEverythingBeforeTheLastSlash) {
    EXPECT_EQ(parentPath("/a/b/c.txt"), "/a/b");
    // The root keeps its slash, as cutting it off would leave an empty path. A bare name gives
    // ".", the current folder.
    EXPECT_EQ(parentPath("/c.txt"), "/");
    EXPECT_EQ(parentPath("c.txt"), ".");
}
