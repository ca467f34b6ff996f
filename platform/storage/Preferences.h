#pragma once

#include "platform/storage/FileSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

/// The key-value preference store: 32-bit integers, floats and strings, kept in memory and written to its file
/// only by save(). A value is read back only as the kind it was stored as. Not thread-safe: the main thread owns it.
///
/// The file is JSON, {"version":1,"values":{"key":{"int":5},...}}, replaced atomically (AtomicFile); a damaged
/// file is copied aside to ".broken" once and the previous version (".bak") is used instead.
class Preferences {
    using Value = std::variant<std::int32_t, float, std::string>;

public:
    Preferences(FileSystem& files, std::string path);

    bool has(const std::string& key) const;
    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);
    void removeAll();

    /// Writes the store when it changed since the last save or load.
    FileError save();
    /// A value changed since the last successful save or load.
    bool hasUnsavedChanges() const { return changed_; }

    /// Every value as it is now, to put back with `restore` when a step that changed several must be undone.
    class Snapshot {
        friend class Preferences;
        std::map<std::string, Value, std::less<>> values_;
    };
    Snapshot snapshot() const;
    /// The values of the snapshot, in memory; the file is written at the next save.
    void restore(const Snapshot& snapshot);

    const std::string& path() const { return path_; }

private:
    void load();
    bool tryLoad(const std::string& path);
    template <class T>
    T get(const std::string& key, T fallback) const;
    void set(const std::string& key, Value value);

    FileSystem& files_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    /// The file on disk could not be read and the backup was used instead: the next save must not rotate the
    /// unreadable file over that backup.
    bool fileDamaged_ = false;
};

} // namespace platform
