/*
 * Checks that AtomicFile::write replaces a file so that a whole version can be read at any moment,
 * with the previous one kept as .bak. Some tests write straight to a temporary folder; others go
 * through a wrapper that counts calls, fails a chosen one or simulates a kill at it. Results are
 * read through the plain disk object, so reading them back neither adds to the counts nor sets off
 * a planned fault.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

class AtomicFileTest : public testing::Test {
protected:
    test::TemporaryFolder folder;
    PosixFileSystem disk;
    // Built from folder, which therefore has to be declared before it.
    std::string path = folder / "save.dat";
};

} // namespace

TEST_F(AtomicFileTest, KeepsThePreviousVersionAsBak) {
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("one")), FileError::None);
    EXPECT_EQ(disk.readText(path).value(), "one");
    // The first write has no earlier version to keep, and its temporary file must be gone
    // afterwards.
    EXPECT_FALSE(disk.exists(path + ".bak"));
    EXPECT_FALSE(disk.exists(path + ".tmp"));
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("two")), FileError::None);
    EXPECT_EQ(disk.readText(path + ".bak").value(), "one");
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("three")), FileError::None);
    EXPECT_EQ(disk.readText(path).value(), "three");
    // Only one step back is kept: the third write moves "two" to .bak and "one" is lost.
    EXPECT_EQ(disk.readText(path + ".bak").value(), "two");
}

TEST_F(AtomicFileTest, OverwritesAStaleTemporaryFile) {
    // Longer than the new content on purpose: if the old temporary file were not cut off, its tail
    // would show up in the result.
    ASSERT_EQ(disk.writeText(path + ".tmp", "stale and much longer"), FileError::None);
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("new")), FileError::None);
    EXPECT_EQ(disk.readText(path).value(), "new");
}

TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldOrTheNewVersionReadable) {
    FaultInjectingFileSystem counting(disk);
    // Puts a version in place first, so the counted write takes the path that also makes a backup.
    // Its number of calls then bounds the loop below.
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("old")), FileError::None);
    ASSERT_EQ(AtomicFile::write(counting, path, bytes("new")), FileError::None);
    const auto steps = counting.calls();
    ASSERT_GT(steps, 4);

    for (std::int64_t step = 1; step <= steps; ++step) {
        // Restores the starting state through the plain disk, because the previous round may have
        // stopped anywhere.
        ASSERT_EQ(AtomicFile::write(disk, path, bytes("old")), FileError::None);
        // A new wrapper for each round starts with a fresh count and without the killed state.
        FaultInjectingFileSystem files(disk);
        // No operation is named, so the step counts calls of every kind. The 0.5 lets a killed
        // write leave half its bytes, and such a torn text would match neither version below.
        files.killAt(step, std::nullopt, 0.5);
        EXPECT_THROW((void)AtomicFile::write(files, path, bytes("new")), SimulatedKill) << "step " << step;
        // What a reader does: the file, else its backup.
        auto text = disk.readText(path);
        if (!text.ok()) text = disk.readText(path + ".bak");
        ASSERT_TRUE(text.ok()) << "step " << step;
        EXPECT_TRUE(text.value() == "old" || text.value() == "new") << "step " << step << ": " << text.value();
    }
}

TEST_F(AtomicFileTest, AFailedWriteIsReportedAndLeavesTheFile) {
    ASSERT_EQ(AtomicFile::write(disk, path, bytes("old")), FileError::None);
    FaultInjectingFileSystem files(disk);
    files.failAt(1, FileError::DiskFull, FileOperation::Write);
    // The error of the failed write reaches the caller unchanged, and the file has not been
    // touched by then.
    EXPECT_EQ(AtomicFile::write(files, path, bytes("new")), FileError::DiskFull);
    EXPECT_EQ(disk.readText(path).value(), "old");
}

TEST_F(AtomicFileTest, KeepsTheFirstBrokenCopyOnly) {
    ASSERT_EQ(disk.writeText(path, "broken one"), FileError::None);
    ASSERT_EQ(AtomicFile::keepBrokenCopy(disk, path), FileError::None);
    ASSERT_EQ(disk.writeText(path, "broken two"), FileError::None);
    // An existing .broken copy counts as success and is left as it is, so the earliest damage
    // stays available.
    ASSERT_EQ(AtomicFile::keepBrokenCopy(disk, path), FileError::None);
    EXPECT_EQ(disk.readText(path + ".broken").value(), "broken one");
    // With no file to copy, the call also succeeds and creates nothing.
    EXPECT_EQ(AtomicFile::keepBrokenCopy(disk, folder / "missing"), FileError::None);
    EXPECT_FALSE(disk.exists(folder / "missing.broken"));
}

TEST_F(AtomicFileTest, FlushesTheContentAndTheFolderOnceEach) {
    FaultInjectingFileSystem files(disk);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("one")), FileError::None);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("two")), FileError::None);
    // Two writes with two flushes each, one for the content and one for the folder.
    EXPECT_EQ(files.calls(FileOperation::Sync), 4);
}

TEST_F(AtomicFileTest, ARepeatedWriteLeavesTheFileAndItsBackupAlone) {
    FaultInjectingFileSystem files(disk);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("one")), FileError::None);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("two")), FileError::None);
    const auto writes = files.calls(FileOperation::Write), syncs = files.calls(FileOperation::Sync);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("two")), FileError::None);
    // The third write has the content already on disk and must not write or flush. Doing the work
    // again would also push "two" into .bak and lose "one".
    EXPECT_EQ(files.calls(FileOperation::Write), writes);
    EXPECT_EQ(files.calls(FileOperation::Sync), syncs);
    EXPECT_EQ(disk.readText(path).value(), "two");
    EXPECT_EQ(disk.readText(path + ".bak").value(), "one") << "the backup stays one version back";
}

TEST_F(AtomicFileTest, RewritesWhatItCannotTellIsItsOwnFinishedWrite) {
    FaultInjectingFileSystem files(disk);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("mine")), FileError::None);
    // Changed behind the store's back: the same content is written again.
    ASSERT_EQ(disk.writeText(path, "theirs"), FileError::None);
    // The bytes equal those of the last write through the store, but the file no longer does, so
    // the write may not be skipped.
    ASSERT_EQ(AtomicFile::write(files, path, bytes("mine")), FileError::None);
    EXPECT_EQ(disk.readText(path).value(), "mine");
    EXPECT_EQ(disk.readText(path + ".bak").value(), "theirs");

    // A write whose last flush failed may not have lasted: the next one of the same content goes to disk.
    files.failAt(2, FileError::IoError, FileOperation::Sync);
    EXPECT_EQ(AtomicFile::write(files, path, bytes("next")), FileError::IoError);
    files.clear();
    const auto syncs = files.calls(FileOperation::Sync);
    ASSERT_EQ(AtomicFile::write(files, path, bytes("next")), FileError::None);
    // Both flushes happen again although the content is the same as in the failed write.
    EXPECT_EQ(files.calls(FileOperation::Sync), syncs + 2);
}
