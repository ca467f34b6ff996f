/*
 * Checks the Preferences store: typed values in memory, and a JSON file that changes only when
 * save() is called. Most tests write with one Preferences object and read with a second one on the
 * same path, so what they see has really passed through the disk. Besides the main file they watch
 * its neighbours: ".tmp" during a save, ".bak" for the previous good version and ".broken" for a
 * damaged file set aside. FaultInjectingFileSystem wraps the real disk to make a write fail or to
 * count writes. The last test covers ServicePreferences, which writes to an installed store and
 * can group several writes into one save.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class PreferencesTest : public testing::Test {
protected:
    // Lets a test check both that damage was reported and that a normal load stayed silent.
    std::vector<std::string> logged() const { return log.texts(LogLevel::Warning); }

    test::TemporaryFolder folder;
    PosixFileSystem disk;
    // Needs folder to be declared above it, as members are initialised in the order of their
    // declaration.
    std::string path = folder / "prefs.json";
    testing_support::LogSince log;
};

} // namespace

TEST_F(PreferencesTest, StoresEachKindAndReadsItBackOnlyAsThatKind) {
    Preferences prefs(disk, path);
    prefs.setInt("count", 5);
    prefs.setFloat("volume", 0.75f);
    prefs.setString("name", "Mulver");
    EXPECT_TRUE(prefs.has("count"));
    EXPECT_EQ(prefs.getInt("count", 7), 5);
    EXPECT_EQ(prefs.getFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.getString("name"), "Mulver");
    // An int is not converted: "count" holds 5, yet asking for a float gives the fallback 1.5 and
    // not 5.0.
    EXPECT_EQ(prefs.getFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(prefs.getString("count", "none"), "none");
    EXPECT_EQ(prefs.getInt("missing", 7), 7);
    // A key holds one kind at a time, so the text replaces the int and getInt falls back to -1.
    prefs.setString("count", "now a text");
    EXPECT_EQ(prefs.getInt("count", -1), -1);
}

TEST_F(PreferencesTest, DeletesOneKeyOrAll) {
    Preferences prefs(disk, path);
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.remove("a");
    EXPECT_FALSE(prefs.has("a"));
    EXPECT_TRUE(prefs.has("b"));
    prefs.removeAll();
    EXPECT_FALSE(prefs.has("b"));
}

TEST_F(PreferencesTest, KeepsNothingOnDiskUntilSaved) {
    {
        // Goes out of scope without save(); the destructor must not write the value either.
        Preferences prefs(disk, path);
        prefs.setInt("unsaved", 1);
    }
    EXPECT_FALSE(disk.exists(path));
    Preferences prefs(disk, path);
    EXPECT_FALSE(prefs.has("unsaved"));
}

TEST_F(PreferencesTest, ASavedStoreLoadsBackExactly) {
    {
        Preferences prefs(disk, path);
        prefs.setInt("min", std::numeric_limits<std::int32_t>::min());
        prefs.setInt("max", std::numeric_limits<std::int32_t>::max());
        // One third has no exact decimal form, so it comes back equal only if enough digits are
        // written.
        prefs.setFloat("third", 1.0f / 3.0f);
        prefs.setFloat("tiny", 1e-38f);
        // JSON has no number for NaN or infinity, so the file must carry these two in some other
        // form.
        prefs.setFloat("nan", std::nanf(""));
        prefs.setFloat("inf", -INFINITY);
        prefs.setString("text", "Grüße \"quoted\"\n\ttab");
        ASSERT_EQ(prefs.save(), FileError::None);
    }
    Preferences prefs(disk, path);
    EXPECT_EQ(prefs.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(prefs.getFloat("tiny"), 1e-38f);
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(prefs.getFloat("nan")));
    EXPECT_EQ(prefs.getFloat("inf"), -INFINITY);
    EXPECT_EQ(prefs.getString("text"), "Grüße \"quoted\"\n\ttab");
    EXPECT_TRUE(logged().empty());
}

TEST_F(PreferencesTest, WritesNumbersWithoutTheLocale) {
    // Copied into a string, because a later setlocale() call may overwrite the text that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    {
        Preferences prefs(disk, path);
        prefs.setFloat("half", 0.5f);
        ASSERT_EQ(prefs.save(), FileError::None);
    }
    const std::string text = disk.readText(path).value();
    // Built while the decimal comma is still in force, and before the locale is put back for the
    // checks.
    Preferences prefs(disk, path);
    // The locale belongs to the whole process, so it must not stay changed for the tests that
    // follow.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_NE(text.find("0.5"), std::string::npos) << text;
    EXPECT_EQ(prefs.getFloat("half"), 0.5f);
}

TEST_F(PreferencesTest, SavesAtomicallyAndKeepsThePreviousVersion) {
    Preferences prefs(disk, path);
    prefs.setInt("version", 1);
    ASSERT_EQ(prefs.save(), FileError::None);
    prefs.setInt("version", 2);
    ASSERT_EQ(prefs.save(), FileError::None);
    EXPECT_TRUE(disk.exists(path + ".bak"));
    EXPECT_FALSE(disk.exists(path + ".tmp"));
    // The backup has the same format as the main file and can be opened as a store itself.
    EXPECT_EQ(Preferences(disk, path + ".bak").getInt("version"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheBackupUsed) {
    {
        Preferences prefs(disk, path);
        prefs.setInt("good", 1);
        ASSERT_EQ(prefs.save(), FileError::None);
        prefs.setInt("good", 2);
        ASSERT_EQ(prefs.save(), FileError::None);
    }
    // Cut off in the middle of a value. At this point the backup holds 1 and the main file held 2,
    // so reading 1 below proves that the value came from the backup.
    ASSERT_EQ(disk.writeText(path, "{\"version\":1,\"values\":{\"good\":{\"int\":"), FileError::None);
    Preferences prefs(disk, path);
    EXPECT_EQ(prefs.getInt("good"), 1);
    EXPECT_EQ(disk.readText(path + ".broken").value(), "{\"version\":1,\"values\":{\"good\":{\"int\":");
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0], "Preferences file is damaged: " + path);

    // The next save replaces the damaged file; the backup that was read in its place stays the backup.
    prefs.setInt("good", 3);
    ASSERT_EQ(prefs.save(), FileError::None);
    EXPECT_EQ(Preferences(disk, path).getInt("good"), 3);
    // Had this save moved the damaged file to ".bak" as usual, the last good version would have
    // been lost.
    EXPECT_EQ(Preferences(disk, path + ".bak").getInt("good"), 1);
    prefs.setInt("good", 4);
    ASSERT_EQ(prefs.save(), FileError::None);
    EXPECT_EQ(Preferences(disk, path + ".bak").getInt("good"), 3) << "a good file becomes the backup as before";
}

TEST_F(PreferencesTest, AWronglyTypedEntryMakesTheFileDamaged) {
    // Well-formed JSON, but 1.5 is no int. One bad entry condemns the whole file, and as there is
    // no backup here the store starts empty.
    ASSERT_EQ(disk.writeText(path, R"({"version":1,"values":{"a":{"int":1.5}}})"), FileError::None);
    Preferences prefs(disk, path);
    EXPECT_FALSE(prefs.has("a"));
    EXPECT_TRUE(disk.exists(path + ".broken"));
}

TEST_F(PreferencesTest, AMissingFileAfterAnInterruptedSaveFallsBackToTheBackup) {
    // Only the backup exists, as when a save stopped after moving the old file away. This counts
    // as a normal state: nothing is set aside and no warning is logged.
    ASSERT_EQ(disk.writeText(path + ".bak", R"({"version":1,"values":{"a":{"string":"kept"}}})"), FileError::None);
    Preferences prefs(disk, path);
    EXPECT_EQ(prefs.getString("a"), "kept");
    EXPECT_FALSE(disk.exists(path + ".broken"));
    EXPECT_TRUE(logged().empty());
}

TEST_F(PreferencesTest, ReportsAFullDiskAndSavesLater) {
    FaultInjectingFileSystem files(disk);
    Preferences prefs(files, path);
    prefs.setInt("a", 1);
    // Only the first write fails. The second save() succeeds with no new setInt() in between, so a
    // failed save must keep the values in memory and still treat them as unsaved.
    files.failAt(1, FileError::DiskFull, FileOperation::Write);
    EXPECT_EQ(prefs.save(), FileError::DiskFull);
    EXPECT_EQ(prefs.save(), FileError::None);
    EXPECT_EQ(Preferences(disk, path).getInt("a"), 1);
}

TEST_F(PreferencesTest, AHeldStepOfServiceWritesSavesTheStoreOnceAtItsEnd) {
    FaultInjectingFileSystem files(disk);
    Preferences store(files, path);
    ServicePreferences::install(&store);
    {
        const ServicePreferences::Hold step;
        {
            // Holds nest: the end of this inner one must not save, as the outer one is still open.
            const ServicePreferences::Hold inner;
            ServicePreferences::setInt("first", 1);
        }
        ServicePreferences::setInt("second", 2);
        EXPECT_FALSE(disk.exists(path)) << "nothing written before the outer hold ends";
    }
    // Two values were set, but the file was written once.
    EXPECT_EQ(files.calls(FileOperation::Write), 1);
    EXPECT_EQ(Preferences(disk, path).getInt("second"), 2);
    ServicePreferences::setInt("third", 3);
    EXPECT_EQ(files.calls(FileOperation::Write), 2) << "without a hold every write saves at once";
    // ServicePreferences keeps a pointer to the local store, so it must be cleared before the
    // store is destroyed.
    ServicePreferences::install(nullptr);
}
