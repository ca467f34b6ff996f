/*
 * Gives access to one preferences store, built on first use over the POSIX file system or
 * installed beforehand with another one. Saving reports failures to the log only.
 */
#include "framework/facade/KVOPrefs.h"

#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/PosixFileSystem.h"

#include <optional>

namespace {

// Members are destroyed in reverse order, so the store goes before the file system it was built
// on.
struct Installed {
    std::shared_ptr<platform::FileSystem> files;
    std::optional<platform::Preferences> store;
};

Installed& installed() {
    static Installed s;
    return s;
}

} // namespace

platform::Preferences& KVOPrefs::store() {
    Installed& s = installed();
    // The path is fixed on first use, so KVOConst::gameSavePath must be set before then.
    if (!s.store) {
        s.files = std::make_shared<platform::PosixFileSystem>();
        s.store.emplace(*s.files, KVOConst::gameSavePath + fileName);
    }
    return *s.store;
}

void KVOPrefs::install(std::shared_ptr<platform::FileSystem> files, std::string path) {
    Installed& s = installed();
    // The old store is dropped before its file system is replaced. With null files the path is
    // ignored and the next store() builds the default.
    s.store.reset();
    s.files = std::move(files);
    if (s.files) s.store.emplace(*s.files, std::move(path));
}

void KVOPrefs::save() {
    // A step that writes several values as one (a purchase's grant and its mark) holds the store's save.
    if (&platform::ServicePreferences::store() == &store() && platform::ServicePreferences::deferWhileHeld()) return;
    const platform::FileError error = store().save();
    if (error == platform::FileError::None) return;
    if (KVOFilesUtils::IsDiskFull(error))
        KVOLogController::loge("Preferences not saved: the disk is full");
    else
        KVOLogController::loge("Preferences not saved");
}
