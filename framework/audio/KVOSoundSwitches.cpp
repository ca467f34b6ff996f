#include "framework/audio/KVOSoundSwitches.h"

namespace {
KVOSoundSwitches::Reader& reader() {
    static KVOSoundSwitches::Reader installed;
    return installed;
}
} // namespace

void KVOSoundSwitches::setReader(Reader newReader) { reader() = std::move(newReader); }

std::optional<KVOSoundSwitches> KVOSoundSwitches::current() {
    const auto& read = reader();
    return read ? read() : std::nullopt;
}
