/*
 * Keeps typed settings in a map and moves them to and from a versioned JSON file. The constructor
 * loads at once: the main file is tried first, then its backup, and with neither the store starts
 * empty. Setters, removals and restore() touch only the map and raise changed_; save() does
 * nothing while that flag is down. fileDamaged_ carries what load() found to the next save(),
 * which then has to clear the old file away before writing.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecord.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int formatVersion = 1;

/// JSON has no infinities or NaN, so those floats are written as text.
Json floatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Every finite float is exact as a double, so narrowing it again in floatFromJson gives the
    // same value.
    return double(value);
}

std::optional<float> floatFromJson(const Json& json) {
    if (json.is_number()) {
        const double value = json.get<double>();
        // Tested before the cast, because converting a double beyond float's range is undefined.
        // 1e39 gives no value, and tryLoad then refuses the file.
        if (std::fabs(value) > double(std::numeric_limits<float>::max())) return std::nullopt;
        return float(value);
    }
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

} // namespace

Preferences::Preferences(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) { load(); }

bool Preferences::has(const std::string& key) const { return values_.contains(key); }

template <class T>
T Preferences::get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // A key stored as another kind also yields the fallback: after setInt("a", 5), getFloat("a",
    // 1) returns 1.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::int32_t Preferences::getInt(const std::string& key, std::int32_t fallback) const { return get(key, fallback); }
float Preferences::getFloat(const std::string& key, float fallback) const { return get(key, fallback); }
std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

// Replaces the old value whatever its kind. Storing an equal value still raises changed_, so the
// next save() writes.
void Preferences::set(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    changed_ = true;
}

void Preferences::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void Preferences::setFloat(const std::string& key, float value) { set(key, value); }
void Preferences::setString(const std::string& key, std::string value) { set(key, std::move(value)); }

// The |= keeps a change noted earlier when the key is not there.
void Preferences::remove(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::removeAll() {
    // Must come before clear(), which would make the map look empty every time.
    changed_ |= !values_.empty();
    values_.clear();
}

Preferences::Snapshot Preferences::snapshot() const {
    Snapshot taken;
    taken.values_ = values_;
    return taken;
}

void Preferences::restore(const Snapshot& snapshot) {
    // An equal snapshot leaves changed_ as it was. NaN never equals itself, so a store holding one
    // counts as different.
    if (values_ == snapshot.values_) return;
    values_ = snapshot.values_;
    changed_ = true;
}

FileError Preferences::save() {
    if (!changed_) return FileError::None;
    Json values = Json::object();
    for (const auto& [key, value] : values_) {
        // The inner braces make a one-member object whose name is the kind; tryLoad picks the type
        // by that name.
        if (auto i = std::get_if<std::int32_t>(&value))
            values[key] = {{"int", *i}};
        else if (auto f = std::get_if<float>(&value))
            values[key] = {{"float", floatToJson(*f)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    const Json document = {{"version", formatVersion}, {"values", std::move(values)}};
    // With `replace`, invalid UTF-8 in a string becomes replacement characters in the file; the
    // default handler would throw.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The damaged file is already kept aside as ".broken"; removed first, it cannot become the backup.
    if (fileDamaged_ && files_.exists(path_)) {
        // A failed removal leaves both flags up, so the next save() tries again.
        if (auto error = files_.remove(path_); error != FileError::None) return error;
    }
    const auto error =
        AtomicFile::write(files_, path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // After a failed write the flags stay up and the values remain unsaved.
    if (error == FileError::None) changed_ = fileDamaged_ = false;
    return error;
}

void Preferences::load() {
    values_.clear();
    changed_ = fileDamaged_ = false;
    if (tryLoad(path_)) return;
    // A file that is merely missing, as on a first run, is not damage and gives no warning.
    if (files_.exists(path_)) {
        fileDamaged_ = true;
        logWarning("Preferences file is damaged: " + path_);
        if (AtomicFile::keepBrokenCopy(files_, path_) != FileError::None)
            logWarning("Couldn't keep a copy of the broken file: " + path_);
    }
    // Also tried when the main file is missing. changed_ stays false, so values taken from the
    // backup are not written out until something changes.
    const std::string backup = AtomicFile::backupPath(path_);
    if (!tryLoad(backup) && files_.exists(backup)) logWarning("Preferences file is damaged: " + backup);
}

bool Preferences::tryLoad(const std::string& path) {
    const auto text = files_.readText(path);
    if (!text.ok()) return false;
    const Json document = parseJsonText(text.value());
    if (!document.is_object()) return false;
    const auto version = document.find("version");
    // Any version but formatVersion counts as unreadable, and load() handles it like damage.
    if (version == document.end() || *version != formatVersion) return false;
    const auto values = document.find("values");
    if (values == document.end() || !values->is_object()) return false;

    // Filled aside and moved in at the end, so a bad entry halfway leaves values_ untouched.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : values->items()) {
        if (!entry.is_object() || entry.size() != 1) return false;
        const std::string& kind = entry.begin().key();
        const Json& value = entry.begin().value();
        // The bounds are tested before narrowing: {"int":2147483648}, one above the largest, falls
        // through to the final return and the whole file is refused.
        if (kind == "int" && value.is_number_integer() && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            loaded.emplace(key, value.get<std::int32_t>());
        else if (auto f = kind == "float" ? floatFromJson(value) : std::nullopt)
            loaded.emplace(key, *f);
        else if (kind == "string" && value.is_string())
            loaded.emplace(key, value.get<std::string>());
        else
            return false;
    }
    values_ = std::move(loaded);
    return true;
}

} // namespace platform
