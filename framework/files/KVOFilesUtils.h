#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/files/KVOSavable.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "platform/storage/FileSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The only door to the data folder: every relative name is put after `KVOConst::gameSavePath`.
/// The operations catch their own failures and report them on the debug console (silent in release builds);
/// a failed read gives none and leaves the file as it was.
class KVOFilesUtils : public KVOBehaviour {
    MULVER_COMPONENT(KVOFilesUtils, KVOBehaviour)
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The file system every operation goes through; the real one unless a test replaced it. Null puts the
    /// real one back.
    static platform::FileSystem& fileSystem();
    static void setFileSystem(std::shared_ptr<platform::FileSystem> files);

    // Object files: dir + name + ".save", one MS-NRBF stream of the object.
    template <class T>
    static void Save(T& objectToSave, const std::string& fileName, const std::string& dir);
    /// Nothing for a null object: no file and no folder.
    template <class T>
    static void Save(T* objectToSave, const std::string& fileName, const std::string& dir);
    template <class T>
    static void SaveJSON(T& objectToSave, const std::string& fileName, const std::string& dir) {
        Save(objectToSave, fileName, dir);
    }
    /// None, silently, when there is no such file.
    template <class T>
    static std::optional<T> Load(const std::string& fileName, const std::string& dir);
    /// As `Load`, with an error line for a missing file.
    template <class T>
    static std::optional<T> LoadJSON(const std::string& fileName, const std::string& dir);
    static bool ExistSave(const std::string& fileName, const std::string& dir);
    static void DeleteSave(const std::string& fileName, const std::string& dir);

    /// Stamps the save version, lets the object encipher itself and replaces the file through a temporary
    /// file, so that a failed write keeps the previous version. False when the write failed.
    template <class T>
    static bool writeObjectToFile(T& objectToSave, const std::string& filePath);
    /// An object of an older save version is upgraded and written back at once.
    template <class T>
    static std::optional<T> readObjectFromFile(const std::string& filePath);

    // Byte-array files: one MS-NRBF stream whose root is a byte array.
    static void SaveFastBinary(const std::string& fileName, std::span<const std::uint8_t> toSave,
                               const std::string& dir);
    static std::optional<Bytes> LoadFastBinary(const std::string& fileName, const std::string& dir);
    /// With the flag the file is replaced; without it the stream goes after what the file holds.
    static void writeByteToFile(std::span<const std::uint8_t> toWrite, const std::string& filePath,
                                bool forceCreationNewFile);
    /// The first stream of the file.
    static std::optional<Bytes> readByteFromFile(const std::string& filePath);
    /// Without the flag an existing file gets the raw bytes at its end; otherwise it is replaced by one stream.
    static void writeOrAttachByteToFile(std::span<const std::uint8_t> toWrite, const std::string& filePath,
                                        bool forceCreating);
    static std::optional<Bytes> readFileForSending(const std::string& fileName);
    /// The bytes unchanged, at gameSavePath + "/" + fileName.
    static void FastSave(const std::string& fileName, std::span<const std::uint8_t> toSave);
    /// Throws std::runtime_error when the length cannot be read.
    static std::int64_t getSizeOfFile(const std::string& folderName);

    // Text files: a byte-order mark, the text in UTF-8 and one line feed.
    static void writeSaveStringToFile(std::string_view toWrite, const std::string& fileName);
    /// The whole text, byte-order mark dropped; none when shorter than 2 characters or starting with NUL.
    static std::optional<std::string> readSaveStringFromFile(const std::string& fileName);
    static bool ExistFile(const std::string& fileName);

    // Enciphered string files: the Base64 text of the enciphered UTF-8, as one MS-NRBF string stream.
    static void writeStringToFile(std::string_view toWrite, const std::string& filePath);
    static std::optional<std::string> readStringFromFile(const std::string& filePath);
    static void saveData(std::string_view text);
    static void loadData();
    static void saveTranslations(std::string_view text);
    static void loadTranslations();
    /// Reads an enciphered text file under the save folder into `target`: untouched when the file is missing,
    /// emptied when it cannot be read. `what` names it in the log.
    static void loadCachedText(const std::string& fileName, const std::string& what, std::string& target);

    // Housekeeping on full paths, and on names under the data folder.
    static bool exist(const std::string& folderName);
    static bool _exist(const std::string& folderName) { return exist(folderName); }
    /// Creates the folder and its parents, unless something of that name exists.
    static void createFolder(const std::string& folderName);
    static void CreateFolder(const std::string& folderName) { createFolder(folderName); }
    /// A missing file is no error.
    static void deleteFile(const std::string& folderName);
    static void deleteIfExist(const std::string& fileName);
    static bool isFileExist(const std::string& fileName);
    /// Removes the old log files "logs.log" and "logss.log".
    static void createNewLogFile();
    /// The logger's file sink: it keeps nothing.
    static void attachToLog(const std::string& oneLine, bool alwaysSave);
    /// The low 16 bits of a platform error code are one of the two disk-full codes (39 or 112).
    static bool IsDiskFull(std::int64_t errorCode);
    static bool IsDiskFull(platform::FileError error) { return error == platform::FileError::DiskFull; }

private:
    static std::string objectPath(const std::string& fileName, const std::string& dir);
    static bool objectFileExists(const std::string& filePath);
    static bool writeRecord(KVOSavable& object, const std::string& filePath);
    static bool readRecord(KVOSavable& object, const std::string& filePath);
};

template <class T>
void KVOFilesUtils::Save(T& objectToSave, const std::string& fileName, const std::string& dir) {
    createFolder(KVOConst::gameSavePath + dir);
    writeObjectToFile(objectToSave, objectPath(fileName, dir));
}

template <class T>
void KVOFilesUtils::Save(T* objectToSave, const std::string& fileName, const std::string& dir) {
    if (objectToSave) Save(*objectToSave, fileName, dir);
}

template <class T>
std::optional<T> KVOFilesUtils::Load(const std::string& fileName, const std::string& dir) {
    const std::string path = objectPath(fileName, dir);
    if (!objectFileExists(path)) return std::nullopt;
    return readObjectFromFile<T>(path);
}

template <class T>
std::optional<T> KVOFilesUtils::LoadJSON(const std::string& fileName, const std::string& dir) {
    const std::string path = objectPath(fileName, dir);
    if (!objectFileExists(path)) {
        KVOLogController::loge("File doesn't exist " + fileName);
        return std::nullopt;
    }
    return readObjectFromFile<T>(path);
}

template <class T>
bool KVOFilesUtils::writeObjectToFile(T& objectToSave, const std::string& filePath) {
    static_assert(std::is_base_of_v<KVOSavable, T>);
    return writeRecord(objectToSave, filePath);
}

template <class T>
std::optional<T> KVOFilesUtils::readObjectFromFile(const std::string& filePath) {
    static_assert(std::is_base_of_v<KVOSavable, T>);
    T object;
    if (!readRecord(object, filePath)) return std::nullopt;
    return object;
}
