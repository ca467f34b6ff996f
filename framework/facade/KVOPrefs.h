#pragma once

#include "platform/storage/FileSystem.h"
#include "platform/storage/Preferences.h"

#include <memory>
#include <string>

/// The process's preference store. The app installs it in its data folder; until then a store in the data
/// folder is made at first use. Main thread.
class KVOPrefs {
public:
    static constexpr const char* fileName = "preferences.json";

    static platform::Preferences& store();
    static void install(std::shared_ptr<platform::FileSystem> files, std::string path);
    /// Writes the store; a failed write is logged, a full disk as such.
    static void save();
};
