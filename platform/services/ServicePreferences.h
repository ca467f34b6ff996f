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
    using Snapshot = Preferences::Snapshot;
    /// Saves the store; a failed write is logged and the values stay in memory. While a `Hold` is in force the
    /// save waits for it.
    static void save();
    /// For a writer of the same store that saves it on its own: true while a `Hold` is in force, and the
    /// save is then made when the last hold ends.
    static bool deferWhileHeld();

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
