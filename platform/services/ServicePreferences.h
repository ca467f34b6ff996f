#pragma once

#include "platform/storage/Preferences.h"

namespace platform {

/// The preference store the mobile services read and write. The app installs the facade's store; until then
/// the services keep their values in a store of their own that is never written to disk. Main thread only.
class ServicePreferences {
public:
    /// Null puts the private store back.
    static void install(Preferences* store);
    static Preferences& store();
    /// Saves the store; a failed write is logged and the values stay in memory.
    static void save();

    static void setInt(const std::string& key, std::int32_t value) {
        store().setInt(key, value);
        save();
    }
};

} // namespace platform
