/*
 * Routes the services' preferences to the installed store, or to an in-memory one while none is
 * installed, and folds the saves made during a Hold into one. While `holds` is above zero, save
 * and deferWhileHeld only set `saveHeld`; the destructor of the last Hold clears it and saves.
 */
#include "platform/services/ServicePreferences.h"

#include "platform/core/Log.h"

#include <utility>

namespace platform {
namespace {

/// A file system that holds nothing, for the private store.
class NoFiles : public FileSystem {
public:
    FileResult<std::vector<std::uint8_t>> readBytes(const std::string&) override { return FileError::NotFound; }
    // Writes report success although nothing is kept, while reads report NotFound, so no write
    // error comes from here.
    FileError writeBytes(const std::string&, std::span<const std::uint8_t>) override { return FileError::None; }
    FileError appendBytes(const std::string&, std::span<const std::uint8_t>) override { return FileError::None; }
    FileError rename(const std::string&, const std::string&) override { return FileError::None; }
    FileError copy(const std::string&, const std::string&) override { return FileError::None; }
    FileError remove(const std::string&) override { return FileError::NotFound; }
    bool exists(const std::string&) override { return false; }
    FileResult<std::int64_t> length(const std::string&) override { return FileError::NotFound; }
    FileResult<std::int64_t> lastWriteTime(const std::string&) override { return FileError::NotFound; }
    FileError createDirectories(const std::string&) override { return FileError::None; }
    FileResult<std::vector<DirectoryEntry>> list(const std::string&) override { return FileError::NotFound; }
    FileError sync(const std::string&) override { return FileError::None; }
};

Preferences& privateStore() {
    // Function statics are destroyed in reverse order, so `files` outlives the store built on it.
    static NoFiles files;
    static Preferences store(files, "/services.prefs");
    return store;
}

// Not owned: whoever installs a store must install null or another one before destroying it.
Preferences* installed = nullptr;
int holds = 0;
bool saveHeld = false;

} // namespace

void ServicePreferences::install(Preferences* store) { installed = store; }

Preferences& ServicePreferences::store() { return installed ? *installed : privateStore(); }

ServicePreferences::Hold::Hold() { ++holds; }

ServicePreferences::Hold::~Hold() {
    // The count must reach zero before save runs, or the save would be deferred again. With two
    // nested holds the inner one leaves 1 and returns with the flag still set; the outer one
    // reaches 0 and writes once.
    if (--holds > 0 || !std::exchange(saveHeld, false)) return;
    save();
}

bool ServicePreferences::deferWhileHeld() {
    if (holds == 0) return false;
    saveHeld = true;
    return true;
}

void ServicePreferences::save() {
    if (holds > 0) {
        saveHeld = true;
        return;
    }
    // The store is looked up at this moment, so a deferred save goes to the one installed when the
    // last hold ends.
    if (FileError error = store().save(); error != FileError::None)
        logWarning("The preferences could not be saved: " + std::string(toString(error)));
}

} // namespace platform
