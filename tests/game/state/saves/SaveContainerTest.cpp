/*
 * Checks the lower layers of a save from the bytes up: the container's header and checksum, the
 * split of a world into parts, and the atomic replacement of a file with its backup. Container and
 * part tests work on byte vectors alone. The SafeFile tests run on a fresh in-memory file system
 * each, wrapped in fault injection where a step must fail or be counted.
 */
#include "game/state/saves/SaveContainer.h"

#include "game/state/saves/SafeFile.h"
#include "game/state/saves/WorldParts.h"
#include "game/state/saves/WorldPartsState.h"
#include "platform/storage/FaultInjectingFileSystem.h"

#include "tests/game/state/saves/MemoryFileSystem.h"
#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes text(std::string_view value) { return Bytes(value.begin(), value.end()); }

TEST(SaveContainer, WrapsAPayloadBehindItsHeader) {
    const Bytes empty = SaveContainer::wrap({}, 1);
    // The header is 16 bytes: four of magic, then version, payload length and CRC-32 as
    // little-endian 32-bit values. An empty payload has length 0 and CRC 0.
    EXPECT_EQ(empty, (Bytes{'D', 'G', 'S', 'V', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Starts filled, so the empty result below proves that unwrapping replaces old contents.
    Bytes payload{1, 2, 3};
    EXPECT_TRUE(SaveContainer::tryUnwrap(empty, 1, payload));
    EXPECT_TRUE(payload.empty());

    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits, which pins the
    // polynomial and bit order.
    EXPECT_EQ(SaveContainer::crc32(text("123456789")), 0xCBF43926u);
    const Bytes file = SaveContainer::wrap(text("abc"), 1);
    EXPECT_EQ(SaveContainer::readInt(file, 8), 3u);
    EXPECT_EQ(SaveContainer::readInt(file, 12), 0x352441C2u);
    ASSERT_TRUE(SaveContainer::tryUnwrap(file, 1, payload));
    EXPECT_EQ(payload, text("abc"));
}

TEST(SaveContainer, RefusesEveryDamagedHeaderOrPayload) {
    const Bytes good = SaveContainer::wrap(text("payload"), 1);
    // Damages a fresh copy each time, so every case differs from the good file in one way only.
    auto changed = [&](auto change) {
        Bytes file = good;
        change(file);
        return file;
    };
    // The good file has 23 bytes: 16 of header and 7 of payload. Fifteen bytes are one short of a
    // header; index 8 is the low byte of the length, so 6 is claimed where 7 follow; index 20 lies
    // in the payload; index 11 holds the sign bit of the length.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"15 bytes", Bytes(good.begin(), good.begin() + 15)},
        {"wrong magic", changed([](Bytes& f) { f[3] = 'X'; })},
        {"a byte after the payload", changed([](Bytes& f) { f.push_back(0); })},
        {"length one short", changed([](Bytes& f) { f[8] -= 1; })},
        {"payload bit", changed([](Bytes& f) { f[20] ^= 0x10; })},
        {"header CRC byte", changed([](Bytes& f) { f[13] ^= 1; })},
        {"negative length", changed([](Bytes& f) { f[11] = 0x80; })},
    };
    for (const auto& [name, file] : cases) {
        Bytes payload;
        EXPECT_FALSE(SaveContainer::tryUnwrap(file, 1, payload)) << name;
    }

    // The reader accepts up to version 1 here. Zero, negative and newer versions give no payload,
    // yet the version found is still reported.
    for (std::int32_t version : {0, -3, 2}) {
        const auto result = SaveContainer::unwrap(SaveContainer::wrap(text("x"), version), 1);
        EXPECT_FALSE(result.payload) << version;
        EXPECT_EQ(result.version, version);
    }
}

TEST(WorldParts, CountsAndPlacesRows) {
    WorldPartsState state;
    state.changed.assign(20, false);
    // A part covers 500 rows: 499 falls in part 0, 500 in part 1, 9999 in part 19. Row 10000 would
    // be part 20 of 20 and -1 lies before the first, so both must be ignored.
    for (int row : {499, 500, 9999, 10000, -1}) state.markRow(row);
    std::vector<bool> expected(20, false);
    expected[0] = expected[1] = expected[19] = true;
    EXPECT_EQ(state.changed, expected);

    // The longest column decides, not the sum: 10000 / 500 gives 20, and 501 rows need a second
    // part for the last one. A length of -1 stands for a missing column and adds nothing.
    EXPECT_EQ(WorldParts::getPartCount(std::vector<std::int32_t>{10000, 10000}), 20);
    EXPECT_EQ(WorldParts::getPartCount(std::vector<std::int32_t>{-1, 501}), 2);
    EXPECT_EQ(WorldParts::getPartCount(std::vector<std::int32_t>{}), 0);
    EXPECT_EQ(WorldParts::getPartCount(std::vector<std::int32_t>{-1}), 0);
}

TEST(WorldParts, BuildsWorldsOnlyFromSaneLengths) {
    // Lengths come from a file, so absurd ones must be refused before memory is taken for them.
    EXPECT_FALSE(WorldParts::tryCreateWorld(std::vector<std::int32_t>(100001, 1)));
    EXPECT_FALSE(WorldParts::tryCreateWorld(std::vector<std::int32_t>{-2}));
    EXPECT_FALSE(WorldParts::tryCreateWorld(std::vector<std::int32_t>{10000001}));
    const auto world = WorldParts::tryCreateWorld(std::vector<std::int32_t>{-1, 0, 3});
    ASSERT_TRUE(world);
    // The three lengths keep their meanings apart: -1 gives no column, 0 an empty one, 3 a column
    // of three zero cells.
    EXPECT_FALSE((*world)[0]);
    EXPECT_EQ((*world)[1], CellColumn());
    EXPECT_EQ((*world)[2], CellColumn(3, 0));
}

TEST(WorldParts, APartRoundTripsAndRefusesOtherWorldsAndShortFiles) {
    // Unequal columns: the short one gives nothing to part 1.
    WorldCells world{CellColumn(700), std::nullopt, CellColumn(300)};
    // 500 isn't a multiple of 251, so rows 500 apart hold different values and a part decoded at
    // the wrong offset would show.
    for (std::size_t y = 0; y < 700; ++y) (*world[0])[y] = std::uint8_t(y % 251);
    for (std::size_t y = 0; y < 300; ++y) (*world[2])[y] = std::uint8_t(y % 7);
    const auto part0 = WorldParts::encodePart(world, 0, 42);
    const auto part1 = WorldParts::encodePart(world, 1, 42);
    // After the container header come 8 bytes and then the cells. Part 0 takes 500 rows of the
    // first column and all 300 of the last; part 1 takes only rows 500 to 699 of the first.
    EXPECT_EQ(part0.size(), 16u + 8 + 500 + 300);
    EXPECT_EQ(part1.size(), 16u + 8 + 200);

    auto copy = WorldParts::tryCreateWorld(WorldParts::getLengths(world));
    ASSERT_TRUE(copy);
    // Each call fills just its own rows of the shared copy, so the worlds match only once both
    // parts are in.
    EXPECT_TRUE(WorldParts::tryDecodePart(part0, 0, 42, *copy));
    EXPECT_TRUE(WorldParts::tryDecodePart(part1, 1, 42, *copy));
    EXPECT_EQ(*copy, world);

    // A refused part must leave the target as it was, so one world serves all three attempts and
    // is compared at the end.
    auto untouched = *WorldParts::tryCreateWorld(WorldParts::getLengths(world));
    const auto empty = untouched;
    EXPECT_FALSE(WorldParts::tryDecodePart(part0, 0, 43, untouched)) << "another world's id";
    EXPECT_FALSE(WorldParts::tryDecodePart(part0, 1, 42, untouched)) << "another part's layout";
    EXPECT_FALSE(WorldParts::tryDecodePart(Bytes(part0.begin(), part0.end() - 1), 0, 42, untouched));
    EXPECT_EQ(untouched, empty);
}

TEST(WorldParts, AWorldIdIsTheGuidsFirstEightBytes) {
    struct FixedGuid : platform::GuidSource {
        std::string next() override { return "01020304-0506-0708-090a-0b0c0d0e0f10"; }
    } guid;
    // The digits are taken in written order with the first byte lowest: 01 02 ... 08 becomes
    // 0x0807060504030201.
    EXPECT_EQ(WorldParts::createWorldId(guid), 0x0807060504030201);
}

class SafeFileTest : public ::testing::Test {
protected:
    saves_test::MemoryFileSystem memory;
    const std::string path = "/data/file";
};

TEST_F(SafeFileTest, KeepsThePreviousVersionAsBackup) {
    // A leftover temporary file must neither block the write nor survive it.
    memory.files[path + ".tmp"] = {text("stale"), 0};
    SafeFile::writeAtomic(memory, path, text("one"));
    EXPECT_EQ(memory.at(path), text("one"));
    EXPECT_FALSE(memory.has(path + ".bak"));
    EXPECT_FALSE(memory.has(path + ".tmp"));
    SafeFile::writeAtomic(memory, path, text("two"));
    SafeFile::writeAtomic(memory, path, text("three"));
    EXPECT_EQ(memory.at(path), text("three"));
    // Only one older version is kept: after one, two, three, the backup holds two and one is gone.
    EXPECT_EQ(memory.at(path + ".bak"), text("two"));
}

TEST_F(SafeFileTest, ADamagedFileIsReplacedWithoutLosingTheBackup) {
    SafeFile::writeAtomic(memory, path, text("good"));
    SafeFile::writeAtomic(memory, path, text("damaged"));
    // By default the current file would become the backup, putting "damaged" over "good". This
    // mode leaves the backup alone.
    SafeFile::writeAtomic(memory, path, text("new"), SafeFile::Replace::DamagedFile);
    EXPECT_EQ(memory.at(path), text("new"));
    EXPECT_EQ(memory.at(path + ".bak"), text("good"));
}

TEST_F(SafeFileTest, AFailingStepIsThrownWithItsReason) {
    platform::FaultInjectingFileSystem faults(memory);
    SafeFile::writeAtomic(faults, path, text("old"));
    // The count starts when the fault is planned: the write of "old" has already gone through this
    // layer, and call 1 is the next write.
    faults.failAt(1, platform::FileError::DiskFull, platform::FileOperation::Write);
    try {
        SafeFile::writeAtomic(faults, path, text("new"));
        FAIL() << "no failure thrown";
    } catch (const SaveWriteError& e) { EXPECT_EQ(e.error(), platform::FileError::DiskFull); }
    EXPECT_EQ(memory.at(path), text("old"));
}

TEST_F(SafeFileTest, ASaveThatRepeatsTheLastOneWritesNothing) {
    platform::FaultInjectingFileSystem faults(memory);
    SafeFile::writeAtomic(faults, path, text("one"));
    SafeFile::writeAtomic(faults, path, text("two"));
    const auto writes = faults.calls(platform::FileOperation::Write);
    SafeFile::writeAtomic(faults, path, text("two"));
    EXPECT_EQ(faults.calls(platform::FileOperation::Write), writes);
    // Had the repeat been written, "two" would have become its own backup and pushed out "one".
    EXPECT_EQ(memory.at(path + ".bak"), text("one"));

    // Changes the file behind SafeFile's back, in bytes and write time. The same content must now
    // be written again, with the changed file as backup.
    memory.files[path] = {text("changed"), 7};
    SafeFile::writeAtomic(faults, path, text("two"));
    EXPECT_EQ(memory.at(path), text("two"));
    EXPECT_EQ(memory.at(path + ".bak"), text("changed"));
}

TEST_F(SafeFileTest, KeepsTheFirstBrokenCopyOnly) {
    // With no file there is nothing to keep, which counts as success and creates nothing.
    EXPECT_TRUE(SafeFile::keepBrokenCopy(memory, path));
    EXPECT_FALSE(memory.has(path + ".broken"));
    memory.files[path] = {text("first"), 0};
    SafeFile::keepBrokenCopy(memory, path);
    memory.files[path] = {text("second"), 0};
    SafeFile::keepBrokenCopy(memory, path);
    EXPECT_EQ(memory.at(path + ".broken"), text("first"));

    platform::FaultInjectingFileSystem faults(memory);
    // An existing copy is never replaced, so it has to go before a copy can be attempted and fail.
    memory.files.erase(path + ".broken");
    faults.failAt(1, platform::FileError::DiskFull, platform::FileOperation::Copy);
    EXPECT_FALSE(SafeFile::keepBrokenCopy(faults, path));
    EXPECT_TRUE(saves_test::wasLogged("Couldn't keep a copy of the broken file: "));
}

} // namespace
