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
    /// Saves the store; a failed write is logged and the values stay in memory. While a `Hold` is in force the
    /// save waits for it.
    static void save();

    /// For one step that writes several values in a row: their saves wait until the last hold ends, which
    /// writes the store once. It ends on every exit of the step, an exception's too.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    static void setInt(const std::string& key, std::int32_t value) {
        store().setInt(key, value);
        save();
    }
};

} // namespace platform
