/*
 * Picks the settings in force: a value given to `set` wins whole; otherwise each call builds a
 * fresh one from the account settings.
 */
#include "framework/files/KVOCipherSettings.h"

#include "platform/services/AccountSettings.h"

#include <optional>
#include <utility>

namespace {

std::optional<KVOCipherSettings>& chosen() {
    static std::optional<KVOCipherSettings> settings;
    return settings;
}

} // namespace

KVOCipherSettings KVOCipherSettings::current() {
    if (chosen()) return *chosen();
    const platform::AccountSettings& account = platform::AccountSettings::current();
    KVOCipherSettings settings;
    settings.keyText = account.fileCipherKey;
    settings.stringFileVector = account.fileStringVector;
    settings.localizationCacheVector = account.fileCacheVector;
    return settings;
}

// Replaces all the fields at once, so start from `current()` to change just one.
void KVOCipherSettings::set(KVOCipherSettings settings) { chosen() = std::move(settings); }

void KVOCipherSettings::reset() { chosen().reset(); }
