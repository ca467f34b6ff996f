/*
 * Checks the file helpers in a real temporary folder: object files in the NRBF stream format,
 * text, byte-array and enciphered string files, housekeeping and XML records. SampleSave has one
 * member of each kind under test and counts its hooks; describeSave and the registration tie it to
 * the stream by name. The DataFolder fixture sets the save path and version and puts a
 * fault-injecting file system over the POSIX one, so a test can fail or kill a chosen operation.
 * Results are often read through posix, past the injected faults.
 */
#include "framework/files/KVOFilesUtils.h"
#include "framework/files/KVOCipherSettings.h"
#include "framework/files/WindowsPhoneSerialisation.h"
#include "platform/services/AccountSettings.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <gtest/gtest.h>

using platform::FileError;
using platform::FileOperation;
using testing_support::ExpectLog;
using Bytes = std::vector<std::uint8_t>;

class SampleSave : public KVOSavable {
    MULVER_SAVABLE(SampleSave, KVOSavable)
public:
    std::int32_t coins = 0;
    std::string name;
    float volume = 0.5f;
    bool music = true;
    std::vector<std::int32_t> counts;
    std::vector<std::string> tags;

    // This record and the two counters are not listed in describeSave, so they are never written,
    // and a loaded object shows only what happened to it while loading.
    std::vector<std::pair<int, int>> upgrades;
    int encrypts = 0;
    int decrypts = 0;

    // The names given here are the member names in the stream, and the members are written in this
    // order. A renamed field would no longer match files written under its old name.
    static void describeSave(KVOSaveFields<SampleSave>& fields) {
        fields.field("coins", &SampleSave::coins)
            .field("name", &SampleSave::name)
            .field("volume", &SampleSave::volume)
            .field("music", &SampleSave::music)
            .field("counts", &SampleSave::counts)
            .field("tags", &SampleSave::tags);
    }
    void updateToNewVersion(std::int16_t oldVersion, std::int16_t newVersion) override {
        upgrades.emplace_back(oldVersion, newVersion);
    }
    // Save calls encrypt on the object it writes, and Load calls decrypt on the object it makes.
    // Neither changes a value here, so members can be compared directly.
    void encrypt() override { ++encrypts; }
    void decrypt() override { ++decrypts; }
};
// Makes the class name known to the loader. A stream that names an unregistered class is refused,
// as the Intruder case below shows.
MULVER_REGISTER_SAVABLE(SampleSave)

class OtherSave : public KVOSavable {
    // Has no members of its own. It serves to show that a well-formed file of another registered
    // class is not returned as a SampleSave.
    MULVER_SAVABLE(OtherSave, KVOSavable)
};
MULVER_REGISTER_SAVABLE(OtherSave)

namespace {

// Not a KVOSavable: the XML helpers find the fields through xmlBinding.
struct PlainRecord {
    int volume = 0;
    std::vector<std::string> names;
    static const platform::XmlRecord<PlainRecord>& xmlBinding() {
        // Built on the first call and shared from then on.
        static const auto binding = platform::XmlRecord<PlainRecord>("PlainRecord")
                                        .field("volume", &PlainRecord::volume)
                                        .field("names", &PlainRecord::names);
        return binding;
    }
};

struct DataFolder : testing::Test {
    platform::test::TemporaryFolder folder;
    std::shared_ptr<platform::PosixFileSystem> posix = std::make_shared<platform::PosixFileSystem>();
    // Built from posix, so posix has to be declared before it.
    std::shared_ptr<platform::FaultInjectingFileSystem> files =
        std::make_shared<platform::FaultInjectingFileSystem>(*posix);

    DataFolder() {
        // Paths are made by plain concatenation, as in at(), so the folder needs its closing
        // slash.
        KVOConst::gameSavePath = folder.path() + "/";
        KVOConst::saveVersion = 1;
        KVOFilesUtils::setFileSystem(files);
    }
    ~DataFolder() override {
        // The file system, path, version and keys are process-wide and would otherwise carry over
        // into the next test.
        KVOFilesUtils::setFileSystem(nullptr);
        KVOConst::gameSavePath.clear();
        KVOConst::saveVersion = 1;
        KVOCipherSettings::reset();
        platform::AccountSettings::set({});
    }

    std::string at(const std::string& name) const { return KVOConst::gameSavePath + name; }
    // A failed read gives an empty array, so comparing it with expected content fails without an
    // exception.
    Bytes bytesOf(const std::string& name) const { return posix->readBytes(at(name)).valueOr({}); }
    void put(const std::string& name, const Bytes& bytes) const {
        ASSERT_EQ(posix->writeBytes(at(name), bytes), FileError::None);
    }
    // Writes to the same path each time, so a second call replaces the first file. The object is
    // stamped with the KVOConst::saveVersion of that moment. Under a planned kill the call throws
    // and returns nothing.
    SampleSave saved(std::int32_t coins) {
        SampleSave object;
        object.coins = coins;
        KVOFilesUtils::Save(object, "otherSvg", "saves/");
        return object;
    }
};

Bytes streamOf(const platform::NrbfValue& root) { return platform::NrbfWriter::write(root); }

} // namespace

TEST_F(DataFolder, AnObjectFileKeepsEveryMemberKindUnderItsStreamName) {
    SampleSave object;
    object.coins = 1234;
    // Cyrillic text here, and a negative number and an empty string inside the lists below, are
    // values that a careless encoding would lose.
    object.name = "Кирка";
    object.volume = 0.25f;
    object.music = false;
    object.counts = {3, -1, 7};
    object.tags = {"a", "", "c"};
    object.saveSync = 41;
    // Raises the 41 to the 42 that is expected after loading; the test calls it itself before
    // Save.
    object.incSync();
    KVOConst::saveVersion = 3;
    KVOFilesUtils::Save(object, "otherSvg", "saves/");
    EXPECT_EQ(object.encrypts, 1);
    EXPECT_EQ(object.saveVersion, 3) << "stamped at the write";
    EXPECT_TRUE(KVOFilesUtils::ExistSave("otherSvg", "saves/"));

    const auto loaded = KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coins, 1234);
    EXPECT_EQ(loaded->name, "Кирка");
    EXPECT_EQ(loaded->volume, 0.25f);
    EXPECT_FALSE(loaded->music);
    EXPECT_EQ(loaded->counts, (std::vector<std::int32_t>{3, -1, 7}));
    EXPECT_EQ(loaded->tags, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(loaded->saveSync, 42);
    EXPECT_EQ(loaded->saveVersion, 3);
    EXPECT_EQ(loaded->decrypts, 1);
    // The file and the program are both at version 3, so no upgrade runs.
    EXPECT_TRUE(loaded->upgrades.empty());

    // Reads the stream without Load, to pin the layout itself. Saving and loading could agree on a
    // changed layout and still be unable to read files written before.
    const auto stream = platform::NrbfReader({.allowedClasses = {"SampleSave"}}).read(bytesOf("saves/otherSvg.save"));
    ASSERT_TRUE(stream.ok()) << stream.error;
    const platform::NrbfObject* record = stream.root.object();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->className, "SampleSave");
    EXPECT_EQ(record->members.front().name, "coins") << "the class's own members first";
    // An inherited member carries the name of its base class and a plus sign, so it cannot clash
    // with a member of the same name in the derived class.
    EXPECT_EQ(record->get("KVOSavable+saveVersion").as<std::int16_t>(), 3) << "inherited members by base name";
    EXPECT_EQ(record->get("KVOSavable+saveSync").as<std::int64_t>(), 42);
    EXPECT_FALSE(posix->exists(at("saves/otherSvg.save.tmp")));
}

TEST_F(DataFolder, MissingObjectFilesAndNullObjects) {
    testing_support::SinkLines sink;
    EXPECT_FALSE(KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/"));
    EXPECT_TRUE(sink.lines().empty()) << "Load of a missing file is silent";
    {
        // Load says nothing about the same missing file, while LoadJSON logs one error with the
        // name but not the folder.
        ExpectLog expect("File doesn't exist otherSvg");
        EXPECT_FALSE(KVOFilesUtils::LoadJSON<SampleSave>("otherSvg", "saves/"));
    }
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"E: File doesn't exist otherSvg"}));

    KVOFilesUtils::Save(static_cast<SampleSave*>(nullptr), "otherSvg", "saves/");
    EXPECT_FALSE(posix->exists(at("saves"))) << "no file and no folder";
    // The counter proves more than the absent folder does: creating it was not even tried.
    EXPECT_EQ(files->calls(FileOperation::CreateDirectories), 0);
}

TEST_F(DataFolder, AnOlderSaveVersionIsUpgradedAndWrittenBackOnce) {
    // Written at version 1, as set by the fixture. Raising the program's version to 2 on the next
    // line makes this an older file.
    saved(5);
    KVOConst::saveVersion = 2;
    testing_support::SinkLines sink;
    auto first = KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/");
    ASSERT_TRUE(first);
    // The hook gets the file's version first and the program's second, here 1 and 2.
    EXPECT_EQ(first->upgrades, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(first->saveVersion, 2);
    EXPECT_EQ(sink.count("W: Wrong save version - auto updating"), 1);

    auto second = KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->upgrades.empty()) << "the file was rewritten with the current version";
    EXPECT_EQ(second->coins, 5);
    EXPECT_EQ(sink.count("W: Wrong save version - auto updating"), 1);

    // The program is now at 1 and the file at 2. Only an older file is upgraded, so the hook is
    // not called and the object keeps its 2.
    KVOConst::saveVersion = 1;
    auto newer = KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/");
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->saveVersion, 2) << "a newer file is returned as read";
    EXPECT_TRUE(newer->upgrades.empty());
}

TEST_F(DataFolder, AnInterruptedObjectWriteKeepsThePreviousVersion) {
    saved(1);
    {
        ExpectLog expect("writeObjectToFile");
        // The first write from here on reports a full disk. Save logs that and returns normally,
        // and the file with 1 coin must still be there.
        files->failAt(1, FileError::DiskFull, FileOperation::Write);
        saved(2);
        files->clear();
    }
    EXPECT_EQ(KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/")->coins, 1) << "a failed write changes nothing";

    // Killed between the two renames: only the previous version is left, as the backup.
    files->killAt(2, FileOperation::Rename);
    // Replacing a file takes two renames: the old file becomes the backup, then the temporary
    // takes its name. A kill at the second leaves nothing under the real name and the version with
    // 1 coin in the backup. Unlike the disk error above, the kill passes through Save as an
    // exception.
    EXPECT_THROW(saved(3), platform::SimulatedKill);
    files->clear();
    ASSERT_FALSE(posix->exists(at("saves/otherSvg.save")));
    // ExistSave has to know about the backup as well as Load, or code that asks first would take
    // the save for lost.
    EXPECT_TRUE(KVOFilesUtils::ExistSave("otherSvg", "saves/"));
    EXPECT_EQ(KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/")->coins, 1);

    // Deleting has to include the backup, or the deleted save would come back through the fallback
    // just shown.
    KVOFilesUtils::DeleteSave("otherSvg", "saves/");
    EXPECT_FALSE(KVOFilesUtils::ExistSave("otherSvg", "saves/"));
    EXPECT_FALSE(KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/")) << "the backup went with the file";
    EXPECT_FALSE(posix->exists(at("saves/otherSvg.save.tmp")));
}

TEST_F(DataFolder, AnUnreadableObjectFileGivesNoneAndStaysAsItWas) {
    // The right class name with a wrong member: coins is a number in SampleSave and text here.
    auto wrongType = platform::NrbfObject::make("SampleSave", "Mulver");
    wrongType->add("coins", platform::NrbfValue("many"));
    auto intruder = platform::NrbfObject::make("Intruder", "Mulver");
    intruder->add("coins", std::int32_t(1));
    auto other = platform::NrbfObject::make("OtherSave", "Mulver");
    // The class is registered and the member belongs to it, so what makes this file wrong is that
    // a SampleSave was asked for.
    other->add("KVOSavable+saveVersion", std::int16_t(1));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"garbage", {0x00, 0x01, 0x02, 0xFF}},
        {"an empty file", {}},
        {"a byte array", streamOf(platform::NrbfArray::ofPrimitives(Bytes{1, 2}))},
        {"a member of the wrong type", streamOf(wrongType)},
        {"a class no savable registered", streamOf(intruder)},
        {"another savable class", streamOf(other)},
    };
    ExpectLog expect("readObjectFromFile");
    ASSERT_EQ(posix->createDirectories(at("saves")), FileError::None);
    for (const Case& c : cases) {
        put("saves/otherSvg.save", c.bytes);
        EXPECT_FALSE(KVOFilesUtils::Load<SampleSave>("otherSvg", "saves/")) << c.what;
        // A failed load neither deletes nor rewrites the file, so trying to read it costs no data.
        EXPECT_EQ(bytesOf("saves/otherSvg.save"), c.bytes) << c.what;
    }
}

TEST_F(DataFolder, TextFilesCarryAByteOrderMarkAndOneLineFeed) {
    KVOFilesUtils::writeSaveStringToFile("abc", "cacheApi");
    // The first three bytes are the UTF-8 byte-order mark. The line feed is added to the text and
    // not removed by reading, so "abc" comes back as "abc\n".
    EXPECT_EQ(bytesOf("cacheApi"), (Bytes{0xEF, 0xBB, 0xBF, 'a', 'b', 'c', '\n'}));
    EXPECT_EQ(KVOFilesUtils::readSaveStringFromFile("cacheApi"), "abc\n");
    EXPECT_TRUE(KVOFilesUtils::ExistFile("cacheApi"));

    struct Case {
        Bytes bytes;
        // No value means the file is refused, for having fewer than two characters or starting
        // with NUL. Characters are counted, not bytes, and the mark is left out: C3 A9 is one
        // character and is refused alone, but with a line feed after it there are two.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {{0xEF, 0xBB, 0xBF, '\n'}, std::nullopt},       // one character
        {{0xEF, 0xBB, 0xBF, 0xC3, 0xA9}, std::nullopt}, // one character of two bytes
        {{0xC3, 0xA9, '\n'}, "\xC3\xA9\n"},             // no byte-order mark: two characters
        {{0x00, 'a', 'b'}, std::nullopt},               // starts with NUL
        {{0xEF, 0xBB, 0xBF, 0x00, 'a'}, std::nullopt},
        {{'x', 'y'}, "xy"},
    };
    for (const Case& c : cases) {
        put("cacheApi", c.bytes);
        EXPECT_EQ(KVOFilesUtils::readSaveStringFromFile("cacheApi"), c.text);
    }
    ExpectLog expect("readSaveStringFromFile");
    EXPECT_FALSE(KVOFilesUtils::readSaveStringFromFile("missing"));
}

TEST_F(DataFolder, ByteArrayFilesAppendedAndAttachedAreReadByTheirFirstStream) {
    const std::string path = at("bytes.bin");
    KVOFilesUtils::writeByteToFile(Bytes{1, 2, 3}, path, true);
    // With false the call appends a second complete stream. Reading stops at the end of the first
    // one, so the 9 is in the file but is not returned.
    KVOFilesUtils::writeByteToFile(Bytes{9}, path, false);
    EXPECT_EQ(KVOFilesUtils::readByteFromFile(path), (Bytes{1, 2, 3}));
    KVOFilesUtils::writeByteToFile(Bytes{4}, path, true);
    EXPECT_EQ(KVOFilesUtils::readByteFromFile(path), (Bytes{4})) << "the flag replaces the file";

    const std::string attached = at("attached.bin");
    KVOFilesUtils::writeOrAttachByteToFile(Bytes{1, 2}, attached, false);
    // The first call finds no file and writes a whole stream. Its bytes are kept to show that the
    // second call adds just 7, 7 with no header around them.
    const Bytes firstStream = bytesOf("attached.bin");
    KVOFilesUtils::writeOrAttachByteToFile(Bytes{7, 7}, attached, false);
    Bytes expected = firstStream;
    expected.insert(expected.end(), {7, 7});
    EXPECT_EQ(bytesOf("attached.bin"), expected) << "later writes add the raw bytes";
    EXPECT_EQ(KVOFilesUtils::readByteFromFile(attached), (Bytes{1, 2}));

    KVOFilesUtils::createFolder(at("data/"));
    KVOFilesUtils::SaveFastBinary("Localization - Localization", Bytes{5, 6}, "data/");
    EXPECT_EQ(KVOFilesUtils::LoadFastBinary("Localization - Localization", "data/"), (Bytes{5, 6}));
    // SaveFastBinary adds the .save extension itself, while readFileForSending wants the full name
    // below the save folder.
    EXPECT_EQ(KVOFilesUtils::readFileForSending("data/Localization - Localization.save"), (Bytes{5, 6}));
    EXPECT_FALSE(KVOFilesUtils::readFileForSending("nothing"));

    KVOFilesUtils::FastSave("raw", Bytes{0xAB});
    // gameSavePath already ends in a slash, so this path has two. POSIX treats them as one, and
    // at("raw") names the same file.
    EXPECT_EQ(posix->readBytes(KVOConst::gameSavePath + "/raw").valueOr({}), (Bytes{0xAB}));
    EXPECT_EQ(KVOFilesUtils::getSizeOfFile(at("raw")), 1);
    // Asking for the size of a missing file throws, whereas readFileForSending above returns no
    // value.
    EXPECT_THROW(KVOFilesUtils::getSizeOfFile(at("none")), std::runtime_error);

    ExpectLog expect("readByteFromFile");
    // The stream is well formed; only the kind of its root is wrong.
    put("text.bin", streamOf(platform::NrbfValue("text")));
    EXPECT_FALSE(KVOFilesUtils::readByteFromFile(at("text.bin"))) << "the root must be a byte array";
}

TEST_F(DataFolder, EncipheredStringFilesNeedTheirKey) {
    testing_support::SinkLines sink;
    KVOFilesUtils::loadData();
    EXPECT_TRUE(sink.has("W: File with mechanic doesn't exist - load default"));

    KVOFilesUtils::saveData("price=10;depth=9999");
    const Bytes stored = bytesOf("data.dat");
    EXPECT_EQ(std::string(stored.begin(), stored.end()).find("price"), std::string::npos) << "not kept in plain text";
    const auto stream = platform::NrbfReader({}).read(stored);
    ASSERT_TRUE(stream.ok());
    // The outer format can be read without the key: the file is an ordinary stream with a single
    // string, and the content of that string is what is enciphered.
    ASSERT_TRUE(stream.root.string()) << "one string stream";

    KVOFilesUtils::loadData();
    EXPECT_EQ(KVOConst::dataString, "price=10;depth=9999");
    EXPECT_TRUE(sink.has("I: Loaded mechanic from file"));

    KVOFilesUtils::saveTranslations("key,English\nhello,Hello\n");
    KVOFilesUtils::loadTranslations();
    EXPECT_EQ(KVOConst::localizableString, "key,English\nhello,Hello\n");
    // The fixture resets neither this text nor dataString, so the test empties both itself.
    KVOConst::localizableString.clear();

    // Drops the earlier success line, which the check for its absence below would otherwise find.
    sink.clear();
    // A key other than the one the file was saved with is enough to make the read fail.
    KVOCipherSettings other;
    other.keyText = "another-key-0123";
    KVOCipherSettings::set(other);
    {
        ExpectLog expect("readStringFromFile");
        KVOFilesUtils::loadData();
    }
    // dataString held the good text until this load; a failed read replaces it and does not leave
    // the old value standing.
    EXPECT_EQ(KVOConst::dataString, "") << "a file that does not decipher loads nothing";
    EXPECT_FALSE(sink.has("I: Loaded mechanic from file"));
    // The key must not turn up in a log line, and that includes the error about the failed read.
    for (const std::string& line : sink.lines()) EXPECT_EQ(line.find("another-key"), std::string::npos);

    // Unless set here, the keys are the account settings' own.
    KVOCipherSettings::reset();
    platform::AccountSettings account;
    platform::AccountSettings::apply(account, R"({"files": {"cipherKey": "account-key-01234"}})", "account.json");
    platform::AccountSettings::set(account);
    EXPECT_EQ(KVOCipherSettings::current().keyText, "account-key-01234");
    {
        ExpectLog expect("readStringFromFile");
        KVOFilesUtils::loadData();
    }
    EXPECT_EQ(KVOConst::dataString, "");
    platform::AccountSettings::set({});
    // With the default settings back, the same file reads again: the two failed loads have not
    // altered it.
    KVOFilesUtils::loadData();
    EXPECT_EQ(KVOConst::dataString, "price=10;depth=9999") << "the default account keys are the local ones";
    KVOConst::dataString.clear();
}

TEST_F(DataFolder, Housekeeping) {
    KVOFilesUtils::createFolder(at("a/b/c"));
    EXPECT_TRUE(KVOFilesUtils::exist(at("a/b/c")));
    put("plain", {1});
    KVOFilesUtils::createFolder(at("plain"));
    EXPECT_EQ(bytesOf("plain"), (Bytes{1})) << "a file of that name stays";

    // The file was never there, and deleting it must still pass without an exception.
    KVOFilesUtils::deleteFile(at("no such file"));
    put("logs.log", {1});
    put("logss.log", {1});
    KVOFilesUtils::createNewLogFile();
    // isFileExist takes a name below the save folder, while exist and _exist take a full path.
    EXPECT_FALSE(KVOFilesUtils::isFileExist("logs.log"));
    EXPECT_FALSE(KVOFilesUtils::_exist(at("logss.log")));
    // Runs a second time with neither log file present, which must not count as an error.
    KVOFilesUtils::createNewLogFile();
    KVOFilesUtils::deleteIfExist("plain");
    EXPECT_FALSE(KVOFilesUtils::exist(at("plain")));

    struct Case {
        std::int64_t code;
        bool full;
    };
    // Codes 112 and 39 mean a full disk, and bits above the low 16 are ignored: 0x80070070 and
    // 0x10070 both end in 0x0070, which is 112, and 0x80070027 ends in 0x0027, which is 39.
    for (const Case c : {Case{112, true}, Case{39, true}, Case{111, false}, Case{0x80070070, true},
                         Case{0x80070027, true}, Case{0x10070, true}, Case{0, false}})
        EXPECT_EQ(KVOFilesUtils::IsDiskFull(c.code), c.full) << c.code;
    EXPECT_TRUE(KVOFilesUtils::IsDiskFull(FileError::DiskFull));
    EXPECT_FALSE(KVOFilesUtils::IsDiskFull(FileError::IoError));
}

TEST(WindowsPhoneSerialisationTest, PlainRecordsToXmlAndBack) {
    const PlainRecord record{7, {"a", "b"}};
    const std::string xml = WindowsPhoneSerialisation::SerialiseToXML(record);
    const auto back = WindowsPhoneSerialisation::DeserialiseXML<PlainRecord>(xml);
    EXPECT_EQ(back.volume, 7);
    EXPECT_EQ(back.names, record.names);
    // The text x is not a number, so reading throws and does not leave volume at its default of 0.
    EXPECT_THROW(
        WindowsPhoneSerialisation::DeserialiseXML<PlainRecord>("<PlainRecord><volume>x</volume></PlainRecord>"),
        std::runtime_error);
}
