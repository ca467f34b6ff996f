/*
 * Holds the one installed game-services implementation; callers receive their own shared pointer,
 * which is null when nothing is installed.
 */
#include "framework/facade/KVOGameServicesPlatform.h"

namespace {

std::shared_ptr<KVOGameServicesPlatform>& installed() {
    static std::shared_ptr<KVOGameServicesPlatform> platform;
    return platform;
}

} // namespace

void KVOGameServicesPlatform::install(std::shared_ptr<KVOGameServicesPlatform> platform) {
    installed() = std::move(platform);
}

std::shared_ptr<KVOGameServicesPlatform> KVOGameServicesPlatform::current() { return installed(); }
