/*
 * Reads the account settings from JSON and holds the copy in force for the process. `load` starts
 * from the defaults and applies the content file, then the override file if it exists; `apply`
 * changes only what its text gives, so the later file wins. Wrong types and unknown keys in the
 * sections read here raise `SettingsError` with the name of the source. `load` only returns its
 * result; `current` shows it once it has been passed to `set`.
 */
#include "platform/services/AccountSettings.h"

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& source, const std::string& what) {
    throw SettingsError(source + ": " + what);
}

// Type and key checks that put the file and the dotted key into their errors. Holds `source` by
// reference, so it must not outlive that string.
struct Reader {
    const std::string& source;

    const Json& object(const Json& json, const std::string& where) const {
        if (!json.is_object()) fail(source, "\"" + where + "\" must be an object");
        return json;
    }
    void text(const Json& json, const std::string& where, std::string& out) const {
        if (!json.is_string()) fail(source, "\"" + where + "\" must be a text");
        out = json.get<std::string>();
    }
    // Rejects keys outside the list, so a misspelt key is an error and not a setting that silently
    // keeps its old value. Callers first make sure with `object` that the section is an object.
    void known(const Json& section, const std::string& where, std::initializer_list<const char*> keys) const {
        for (const auto& [key, value] : section.items()) {
            bool found = false;
            for (const char* k : keys) found = found || key == k;
            if (!found) fail(source, "unknown key \"" + where + "." + key + "\"");
        }
    }
    // Adds or overwrites only the keys present; entries from an earlier file stay.
    void textMap(const Json& json, const std::string& where, std::map<std::string, std::string>& out) const {
        for (const auto& [key, value] : object(json, where).items()) text(value, where + "." + key, out[key]);
    }
};

// Makes each byte from two digits, the high one first: for "4f", 4 is shifted to 64 and 15 is
// added, giving 79. Digits of either case are accepted.
Aes128::Block parseVector(const std::string& hex, const std::string& source, const std::string& where) {
    Aes128::Block block{};
    if (hex.size() != 32) fail(source, "\"" + where + "\" must be 32 hexadecimal digits");
    for (std::size_t i = 0; i < block.size(); ++i) {
        unsigned value = 0;
        for (char c : hex.substr(i * 2, 2)) {
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                fail(source, "\"" + where + "\" must be 32 hexadecimal digits");
        }
        block[i] = std::uint8_t(value);
    }
    return block;
}

// Built with the defaults on first use. `current` hands out a reference to this one object, so a
// later `set` changes what holders of that reference see.
AccountSettings& stored() {
    static AccountSettings settings;
    return settings;
}

} // namespace

void AccountSettings::apply(AccountSettings& settings, std::string_view text, const std::string& source) {
    // The file is documented inline, so comments are allowed.
    const Json json = parseJsonText(text, true);
    if (json.is_discarded()) fail(source, "not readable JSON");
    const Reader read{source};
    read.object(json, "(file)");
    // All changes go to a copy that replaces `settings` at the very end, so an error in any
    // section leaves the caller's settings as they were.
    AccountSettings next = settings;
    for (const auto& [section, value] : json.items()) {
        if (section == "backend") {
            read.object(value, section);
            read.known(value, section, {"baseAddress", "cipherKey", "cipherVector"});
            if (value.contains("baseAddress"))
                read.text(value["baseAddress"], "backend.baseAddress", next.backendBaseAddress);
            if (value.contains("cipherKey")) {
                // The value reaches `next` before its length is checked; a short key throws, and
                // `next` is dropped with it. The length counts bytes, not characters.
                read.text(value["cipherKey"], "backend.cipherKey", next.backendCipherKey);
                if (next.backendCipherKey.size() < 16) fail(source, "\"backend.cipherKey\" needs at least 16 bytes");
            }
            if (value.contains("cipherVector")) {
                std::string hex;
                read.text(value["cipherVector"], "backend.cipherVector", hex);
                next.backendCipherVector = parseVector(hex, source, "backend.cipherVector");
            }
        } else if (section == "files") {
            read.object(value, section);
            read.known(value, section, {"cipherKey", "stringFileVector", "localizationCacheVector"});
            if (value.contains("cipherKey")) {
                read.text(value["cipherKey"], "files.cipherKey", next.fileCipherKey);
                if (next.fileCipherKey.size() < 16) fail(source, "\"files.cipherKey\" needs at least 16 bytes");
            }
            // Each key is paired with the address of its vector in `next`, so both take the same
            // path, and a key left out keeps its vector.
            for (auto [key, block] : {std::pair{"stringFileVector", &next.fileStringVector},
                                      std::pair{"localizationCacheVector", &next.fileCacheVector}}) {
                if (!value.contains(key)) continue;
                std::string hex;
                const std::string where = std::string("files.") + key;
                read.text(value[key], where, hex);
                *block = parseVector(hex, source, where);
            }
        } else if (section == "analytics") {
            read.object(value, section);
            read.known(value, section, {"sdkKey", "fileLimitBytes"});
            if (value.contains("sdkKey")) read.text(value["sdkKey"], "analytics.sdkKey", next.analyticsSdkKey);
            if (value.contains("fileLimitBytes")) {
                const Json& limit = value["fileLimitBytes"];
                // The type is tested first, since `get` would cut off a fraction: 2048.5 and 1023
                // are refused, 1024 is accepted.
                if (!limit.is_number_integer() || limit.get<std::int64_t>() < 1024)
                    fail(source, "\"analytics.fileLimitBytes\" must be a whole number of at least 1024");
                next.analyticsFileLimitBytes = limit.get<std::int64_t>();
            }
        } else if (section == "links") {
            read.object(value, section);
            read.known(value, section, {"storePage"});
            if (value.contains("storePage")) read.text(value["storePage"], "links.storePage", next.storePageLink);
        } else if (section == "gameServices") {
            read.object(value, section);
            read.known(value, section, {"achievements", "leaderboards"});
            if (value.contains("achievements"))
                read.textMap(value["achievements"], "gameServices.achievements", next.achievementIds);
            if (value.contains("leaderboards")) {
                for (const auto& [key, board] :
                     read.object(value["leaderboards"], "gameServices.leaderboards").items()) {
                    const std::string where = "gameServices.leaderboards." + key;
                    read.object(board, where);
                    read.known(board, where, {"ios", "play"});
                    // Creates the board's entry or reuses the one from an earlier file. If that
                    // one holds "a" for `ios` and "b" for `play`, a board giving only "c" for
                    // `play` ends with "a" and "c".
                    LeaderboardIds& ids = next.leaderboardIds[key];
                    if (board.contains("ios")) read.text(board["ios"], where + ".ios", ids.ios);
                    if (board.contains("play")) read.text(board["play"], where + ".play", ids.play);
                }
            }
        } else if (section == "store") {
            read.object(value, section);
            read.known(value, section, {"products"});
            if (value.contains("products")) read.textMap(value["products"], "store.products", next.productIds);
        } else {
            read.object(value, section);
            // A section met for the first time is null here and must become an object before
            // `update`. Values are replaced whole, key by key: {"x": {"a": 1}} updated with {"x":
            // {"b": 2}} keeps only "b" under "x".
            Json& merged = next.otherSections[section];
            if (!merged.is_object()) merged = Json::object();
            merged.update(value);
        }
    }
    settings = std::move(next);
}

AccountSettings AccountSettings::load(FileSystem& files, const std::string& contentFile,
                                      const std::string& overrideFile) {
    AccountSettings settings;
    auto content = files.readText(contentFile);
    if (!content.ok()) fail(contentFile, "cannot be read (" + std::string(toString(content.error())) + ")");
    apply(settings, content.value(), contentFile);
    // A missing override is no error, but one that exists and cannot be read is.
    if (files.exists(overrideFile)) {
        auto local = files.readText(overrideFile);
        if (!local.ok()) fail(overrideFile, "cannot be read (" + std::string(toString(local.error())) + ")");
        apply(settings, local.value(), overrideFile);
    }
    return settings;
}

const AccountSettings& AccountSettings::current() { return stored(); }

void AccountSettings::set(AccountSettings settings) { stored() = std::move(settings); }

} // namespace platform
