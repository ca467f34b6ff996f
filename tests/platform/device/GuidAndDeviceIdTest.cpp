/*
 * Covers the random GUID source and the device id file built on a GUID source. The GUID tests
 * check text form, uniqueness and seeding. The device id tests swap in a counting source, so that
 * the returned id shows how many were made, and call loadOrCreate twice on one path to tell
 * loading from creating.
 */
#include "platform/device/DeviceId.h"
#include "platform/device/RandomGuidSource.h"

#include "platform/core/Log.h"
#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace platform;

TEST(RandomGuidSource, MakesVersionFourUuidsInTheirTextForm) {
    RandomGuidSource guids;
    // The fixed 4 is the UUID version digit, and [89ab] holds the variant bits 10 at the top of
    // the fourth group.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = guids.next();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(RandomGuidSource, ASeedRepeatsTheSequence) {
    RandomGuidSource a(42), b(42), c(43);
    const std::string first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
}

namespace {

class FixedGuids : public GuidSource {
public:
    // Counts up before building the text, so the first id is "guid-1" and count equals the number
    // of ids made.
    std::string next() override { return "guid-" + std::to_string(++count); }
    int count = 0;
};

} // namespace

TEST(DeviceId, IsMadeOnceAndKept) {
    test::TemporaryFolder folder;
    PosixFileSystem files;
    FixedGuids guids;
    const std::string path = folder / "device/id";
    EXPECT_EQ(DeviceId::loadOrCreate(files, path, guids), "guid-1");
    EXPECT_EQ(DeviceId::loadOrCreate(files, path, guids), "guid-1");
    EXPECT_EQ(guids.count, 1);
    EXPECT_EQ(files.readText(path).value(), "guid-1\n");
}

TEST(DeviceId, ADamagedFileGetsANewId) {
    test::TemporaryFolder folder;
    PosixFileSystem files;
    FixedGuids guids;
    const std::string path = folder / "id";
    // The explicit length matters: without it the string would end at the first NUL and the file
    // would be empty.
    ASSERT_EQ(files.writeText(path, std::string("\0\0\0", 3)), FileError::None);
    EXPECT_EQ(DeviceId::loadOrCreate(files, path, guids), "guid-1");
    EXPECT_EQ(DeviceId::loadOrCreate(files, path, guids), "guid-1");
}

TEST(DeviceId, AnIdThatCannotBeStoredIsStillGiven) {
    test::TemporaryFolder folder;
    PosixFileSystem disk;
    FaultInjectingFileSystem files(disk);
    files.plan({.call = 1, .operation = FileOperation::Write, .error = FileError::DiskFull, .persistent = true});
    FixedGuids guids;
    // Opened before the call, so that the warning falls within the capture.
    testing_support::LogSince log;
    EXPECT_EQ(DeviceId::loadOrCreate(files, folder / "id", guids), "guid-1");
    const auto warnings = log.texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Couldn't store the device id in " + (folder / "id") + ": disk full");
}
