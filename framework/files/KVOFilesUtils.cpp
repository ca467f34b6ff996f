/*
 * Stores and loads savable objects, byte arrays, marked UTF-8 text and enciphered strings through
 * one replaceable file system. Object files pass through `writeRecord` and `readRecord`, which the
 * header's templates call, and are replaced with the help of a backup; the other writers go
 * straight to the target. A read undoes the layers of its write in reverse order. The shared state
 * is the installed file system, kept under a lock, and the `KVOConst` strings that `loadData` and
 * `loadTranslations` fill.
 */
#include "framework/files/KVOFilesUtils.h"

#include "framework/files/KVOCipherSettings.h"
#include "platform/core/Log.h"
#include "platform/storage/Aes128.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"

#include <mutex>

MULVER_REGISTER_COMPONENT(KVOFilesUtils)

namespace {

using platform::FileError;

// Guards the installed pointer only, not the file operations made through it.
std::mutex filesLock;
// Both callers hold `filesLock`. A function-local static is built at first use, so static
// initialisers in other source files can already reach the file system.
std::shared_ptr<platform::FileSystem>& installedFiles() {
    static std::shared_ptr<platform::FileSystem> files;
    return files;
}

constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// The file operations report on the debug console, not through the logger; release builds keep it silent.
void consoleError(const std::string& line) {
    if (!KVOConst::isRelease) platform::log(platform::LogLevel::Error, line);
}
void consoleException(std::string_view operation, std::string_view reason) {
    if (!KVOConst::isRelease)
        platform::log(platform::LogLevel::Exception, std::string(operation) + " failed: " + std::string(reason));
}
// Logs two lines: the operation with its path, then the reason. Callers that use
// `consoleException` alone leave the path out of the log.
void reportError(std::string_view operation, const std::string& path, std::string_view reason) {
    consoleError(std::string(operation) + ": " + path);
    consoleException(operation, reason);
}

std::vector<std::uint8_t> byteArrayStream(std::span<const std::uint8_t> bytes) {
    return platform::NrbfWriter::write(
        platform::NrbfArray::ofPrimitives(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

/// One MS-NRBF stream of plain values only (no classes), or what was wrong with it.
platform::NrbfReadResult readPlainStream(std::span<const std::uint8_t> bytes) {
    return platform::NrbfReader(platform::NrbfReadOptions{}).read(bytes);
}

platform::Aes128 stringFileCipher() {
    // `current()` returns by value; binding the result to a const reference keeps it alive to the
    // end of the function.
    const KVOCipherSettings& settings = KVOCipherSettings::current();
    return platform::Aes128(settings.keyText, settings.stringFileVector);
}

/// Characters of UTF-8 text: every byte but the continuation bytes.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx. For "é", stored as C3 A9, C3 masks to C0 and
    // counts while A9 masks to 80 and does not, which gives one character.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

platform::FileSystem& KVOFilesUtils::fileSystem() {
    std::lock_guard guard(filesLock);
    auto& files = installedFiles();
    // Also runs after `setFileSystem` was given null, which is how the real file system comes
    // back.
    if (!files) files = std::make_shared<platform::PosixFileSystem>();
    return *files;
}

void KVOFilesUtils::setFileSystem(std::shared_ptr<platform::FileSystem> files) {
    std::lock_guard guard(filesLock);
    installedFiles() = std::move(files);
}

std::string KVOFilesUtils::objectPath(const std::string& fileName, const std::string& dir) {
    // Nothing adds separators, so `dir` has to bring its own: a save path "root", dir "/slots/"
    // and name "one" give "root/slots/one.save".
    return KVOConst::gameSavePath + dir + fileName + ".save";
}

bool KVOFilesUtils::objectFileExists(const std::string& filePath) {
    // A write cut short between its two renames leaves only the previous version, as the backup.
    auto& files = fileSystem();
    return files.exists(filePath) || files.exists(platform::AtomicFile::backupPath(filePath));
}

bool KVOFilesUtils::ExistSave(const std::string& fileName, const std::string& dir) {
    return objectFileExists(objectPath(fileName, dir));
}

void KVOFilesUtils::DeleteSave(const std::string& fileName, const std::string& dir) {
    const std::string path = objectPath(fileName, dir);
    auto& files = fileSystem();
    // The backup goes too: it would otherwise come back as the file at the next load.
    for (const std::string& each :
         {path, platform::AtomicFile::backupPath(path), platform::AtomicFile::temporaryPath(path)}) {
        // Skipping absent files keeps the console quiet, since the backup and the temporary file
        // are often not there. A failed removal does not stop the loop.
        if (!files.exists(each)) continue;
        if (FileError error = files.remove(each); error != FileError::None)
            consoleException("DeleteSave", platform::toString(error));
    }
}

bool KVOFilesUtils::writeRecord(KVOSavable& object, const std::string& filePath) {
    try {
        // The order matters: `toRecord` takes the members as they stand, so the version stamp and
        // `encrypt` have to come before it. The stamp stays on the caller's object even when the
        // write fails.
        object.saveVersion = KVOConst::saveVersion;
        object.encrypt();
        const auto stream = platform::NrbfWriter::write(object.savableInfo().toRecord(object));
        if (FileError error = platform::AtomicFile::write(fileSystem(), filePath, stream); error != FileError::None) {
            reportError("writeObjectToFile", filePath, platform::toString(error));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        reportError("writeObjectToFile", filePath, e.what());
        return false;
    }
}

bool KVOFilesUtils::readRecord(KVOSavable& object, const std::string& filePath) {
    try {
        auto& files = fileSystem();
        const std::string backup = platform::AtomicFile::backupPath(filePath);
        // The backup is read only when the main file is absent; a main file that exists but is
        // damaged fails without trying it. With neither present the main path is kept, so the read
        // reports the missing file.
        const std::string source = !files.exists(filePath) && files.exists(backup) ? backup : filePath;
        auto bytes = files.readBytes(source);
        if (!bytes.ok()) {
            reportError("readObjectFromFile", filePath, platform::toString(bytes.error()));
            return false;
        }
        const KVOSavableInfo& info = object.savableInfo();
        platform::NrbfReadOptions options;
        // The reader accepts every registered savable class here; the name check below then
        // narrows that to the exact class of `object`. A record of another registered class, even
        // a derived one, is refused.
        options.allowedClasses = kvoSavableClassNames();
        const auto result = platform::NrbfReader(std::move(options)).read(bytes.value());
        if (!result.ok()) {
            reportError("readObjectFromFile", filePath, result.error);
            return false;
        }
        const platform::NrbfObject* record = result.root.object();
        if (!record || record->className != info.className) {
            reportError("readObjectFromFile", filePath, "the file holds no " + info.className);
            return false;
        }
        // A failure can leave `object` half filled; `readObjectFromFile` then drops it and returns
        // none.
        if (!info.fromRecord(*record, object)) {
            reportError("readObjectFromFile", filePath, "a member of " + info.className + " has the wrong type");
            return false;
        }
        // Runs before the version check, so that `updateToNewVersion` works on deciphered members.
        object.decrypt();
        // Were the current version 3, a file holding 2 would be upgraded from 2 to 3 and
        // rewritten, while one holding 3 or more is taken as it is.
        if (object.saveVersion < KVOConst::saveVersion) {
            KVOLogController::logw("Wrong save version - auto updating");
            object.updateToNewVersion(object.saveVersion, KVOConst::saveVersion);
            // `writeRecord` stamps the new version, so an `updateToNewVersion` override need not.
            // The result is ignored on purpose of loading: if the write fails, the upgraded object
            // is still returned and the next load upgrades the file again.
            writeRecord(object, filePath);
        }
        return true;
    } catch (const std::exception& e) {
        reportError("readObjectFromFile", filePath, e.what());
        return false;
    }
}

void KVOFilesUtils::SaveFastBinary(const std::string& fileName, std::span<const std::uint8_t> toSave,
                                   const std::string& dir) {
    writeByteToFile(toSave, objectPath(fileName, dir), true);
}

std::optional<KVOFilesUtils::Bytes> KVOFilesUtils::LoadFastBinary(const std::string& fileName, const std::string& dir) {
    // A missing file is reported as an error, where `Load` stays silent. No backup is looked for,
    // as `SaveFastBinary` writes without one.
    return readByteFromFile(objectPath(fileName, dir));
}

void KVOFilesUtils::writeByteToFile(std::span<const std::uint8_t> toWrite, const std::string& filePath,
                                    bool forceCreationNewFile) {
    const auto stream = byteArrayStream(toWrite);
    auto& files = fileSystem();
    const FileError error =
        forceCreationNewFile ? files.writeBytes(filePath, stream) : files.appendBytes(filePath, stream);
    if (error != FileError::None) consoleException("writeByteToFile", platform::toString(error));
}

std::optional<KVOFilesUtils::Bytes> KVOFilesUtils::readByteFromFile(const std::string& filePath) {
    auto bytes = fileSystem().readBytes(filePath);
    if (!bytes.ok()) {
        reportError("readByteFromFile", filePath, platform::toString(bytes.error()));
        return std::nullopt;
    }
    const auto result = readPlainStream(bytes.value());
    if (!result.ok()) {
        reportError("readByteFromFile", filePath, result.error);
        return std::nullopt;
    }
    const platform::NrbfArray* array = result.root.array();
    const Bytes* content = array ? array->primitivesAs<std::uint8_t>() : nullptr;
    // Covers both a root that is no array and an array whose elements are not bytes.
    if (!content) {
        reportError("readByteFromFile", filePath, "the stream holds no byte array");
        return std::nullopt;
    }
    return *content;
}

void KVOFilesUtils::writeOrAttachByteToFile(std::span<const std::uint8_t> toWrite, const std::string& filePath,
                                            bool forceCreating) {
    auto& files = fileSystem();
    const FileError error = !forceCreating && files.exists(filePath)
                                ? files.appendBytes(filePath, toWrite)
                                : files.writeBytes(filePath, byteArrayStream(toWrite));
    if (error != FileError::None) consoleException("writeOrAttachByteToFile", platform::toString(error));
}

std::optional<KVOFilesUtils::Bytes> KVOFilesUtils::readFileForSending(const std::string& fileName) {
    const std::string path = KVOConst::gameSavePath + fileName;
    // Checked first so that a missing file gives none without the error line `readByteFromFile`
    // would log.
    if (!fileSystem().exists(path)) return std::nullopt;
    return readByteFromFile(path);
}

void KVOFilesUtils::FastSave(const std::string& fileName, std::span<const std::uint8_t> toSave) {
    if (FileError error = fileSystem().writeBytes(KVOConst::gameSavePath + "/" + fileName, toSave);
        error != FileError::None)
        consoleException("FastSave", platform::toString(error));
}

std::int64_t KVOFilesUtils::getSizeOfFile(const std::string& folderName) {
    auto length = fileSystem().length(folderName);
    // The plain integer result has no value set aside for failure, so callers have to be ready for
    // the exception.
    if (!length.ok())
        throw std::runtime_error("getSizeOfFile: " + folderName + ": " +
                                 std::string(platform::toString(length.error())));
    return length.value();
}

void KVOFilesUtils::writeSaveStringToFile(std::string_view toWrite, const std::string& fileName) {
    // The text "ab" becomes the six bytes EF BB BF 61 62 0A.
    Bytes bytes(std::begin(kByteOrderMark), std::end(kByteOrderMark));
    bytes.insert(bytes.end(), toWrite.begin(), toWrite.end());
    bytes.push_back('\n');
    if (FileError error = fileSystem().writeBytes(KVOConst::gameSavePath + fileName, bytes); error != FileError::None)
        reportError("writeSaveStringToFile", fileName, platform::toString(error));
}

std::optional<std::string> KVOFilesUtils::readSaveStringFromFile(const std::string& fileName) {
    auto bytes = fileSystem().readBytes(KVOConst::gameSavePath + fileName);
    if (!bytes.ok()) {
        reportError("readSaveStringFromFile", fileName, platform::toString(bytes.error()));
        return std::nullopt;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The line feed added by `writeSaveStringToFile` counts and is not stripped: a saved empty
    // text reads as one character and gives none, while a saved "a" comes back as "a" plus the
    // line feed. The count is tested first because `front()` must not be called on an empty view.
    if (characterCount(text) < 2 || text.front() == '\0') return std::nullopt;
    return std::string(text);
}

bool KVOFilesUtils::ExistFile(const std::string& fileName) {
    return fileSystem().exists(KVOConst::gameSavePath + fileName);
}

void KVOFilesUtils::writeStringToFile(std::string_view toWrite, const std::string& filePath) {
    // A failure is logged and goes no further; the caller is not told whether the file was
    // written.
    try {
        const auto stream =
            platform::NrbfWriter::write(platform::NrbfValue(stringFileCipher().encryptToBase64(toWrite)));
        if (FileError error = fileSystem().writeBytes(filePath, stream); error != FileError::None)
            consoleException("writeStringToFile", platform::toString(error));
    } catch (const std::exception& e) { consoleException("writeStringToFile", e.what()); }
}

std::optional<std::string> KVOFilesUtils::readStringFromFile(const std::string& filePath) {
    try {
        auto bytes = fileSystem().readBytes(filePath);
        if (!bytes.ok()) {
            consoleException("readStringFromFile", platform::toString(bytes.error()));
            return std::nullopt;
        }
        const auto result = readPlainStream(bytes.value());
        // A failed parse and a root that is not a string share the exit below, and only the logged
        // reason differs.
        const std::string* base64 = result.ok() ? result.root.string() : nullptr;
        if (!base64) {
            consoleException("readStringFromFile", result.ok() ? "the stream holds no text" : result.error);
            return std::nullopt;
        }
        // Needs the same key text and vector that were in force when the file was written.
        auto text = stringFileCipher().decryptFromBase64(*base64);
        if (!text) consoleException("readStringFromFile", "the text does not decipher");
        return text;
    } catch (const std::exception& e) {
        consoleException("readStringFromFile", e.what());
        return std::nullopt;
    }
}

void KVOFilesUtils::saveData(std::string_view text) { writeStringToFile(text, KVOConst::gameSavePath + "data.dat"); }

void KVOFilesUtils::loadData() { loadCachedText("data.dat", "mechanic", KVOConst::dataString); }

void KVOFilesUtils::saveTranslations(std::string_view text) {
    writeStringToFile(text, KVOConst::gameSavePath + "translations.dat");
}

void KVOFilesUtils::loadTranslations() {
    loadCachedText("translations.dat", "translations", KVOConst::localizableString);
}

void KVOFilesUtils::loadCachedText(const std::string& fileName, const std::string& what, std::string& target) {
    const std::string path = KVOConst::gameSavePath + fileName;
    // This check separates a missing file from an unreadable one. Without it a first start would
    // go through the failed read below and replace the default text in `target` with an empty
    // string.
    if (!fileSystem().exists(path)) {
        KVOLogController::logw("File with " + what + " doesn't exist - load default");
        return;
    }
    auto text = readStringFromFile(path);
    target = text.value_or(std::string());
    if (text) KVOLogController::logi("Loaded " + what + " from file");
}

bool KVOFilesUtils::exist(const std::string& folderName) { return fileSystem().exists(folderName); }

void KVOFilesUtils::createFolder(const std::string& folderName) {
    auto& files = fileSystem();
    if (files.exists(folderName)) return;
    if (FileError error = files.createDirectories(folderName); error != FileError::None)
        consoleException("createFolder", platform::toString(error));
}

void KVOFilesUtils::deleteFile(const std::string& folderName) {
    const FileError error = fileSystem().remove(folderName);
    // `deleteIfExist` looks before it calls, but the file can still vanish in between, so a
    // missing one is not reported.
    if (error != FileError::None && error != FileError::NotFound)
        consoleException("deleteFile", platform::toString(error));
}

void KVOFilesUtils::deleteIfExist(const std::string& fileName) {
    const std::string path = KVOConst::gameSavePath + fileName;
    if (fileSystem().exists(path)) deleteFile(path);
}

bool KVOFilesUtils::isFileExist(const std::string& fileName) { return ExistFile(fileName); }

void KVOFilesUtils::createNewLogFile() {
    deleteIfExist("logs.log");
    deleteIfExist("logss.log");
}

void KVOFilesUtils::attachToLog(const std::string&, bool) {}

bool KVOFilesUtils::IsDiskFull(std::int64_t errorCode) {
    // The mask drops the upper bits that a wrapped code carries: 0x80070070 leaves 0x0070, which
    // is 112, and 0x80070027 leaves 39. A code sign-extended to a negative 64-bit number gives the
    // same low bits.
    const auto low = errorCode & 0xFFFF;
    return low == 39 || low == 112;
}
