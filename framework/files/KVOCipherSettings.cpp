#include "framework/files/KVOCipherSettings.h"

#include <utility>

namespace {

KVOCipherSettings& settings() {
    static KVOCipherSettings current;
    return current;
}

} // namespace

const KVOCipherSettings& KVOCipherSettings::current() { return settings(); }

void KVOCipherSettings::set(KVOCipherSettings newSettings) { settings() = std::move(newSettings); }
