#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The keys and vectors of the enciphered files. They follow the account settings' "files" section (whose
/// defaults only serve local builds and tests) unless set here. Never logged or shown.
struct KVOCipherSettings {
    using Block = std::array<std::uint8_t, 16>;

    /// The key text of the enciphered string files and of the localization cache: its first 16 bytes.
    std::string keyText = "mulver-local-key";
    /// The vector of the enciphered string files "data.dat" and "translations.dat".
    Block stringFileVector = {0x4d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x73,
                              0x61, 0x76, 0x65, 0x2d, 0x76, 0x65, 0x63, 0x31};
    /// The vector of the enciphered localization cache.
    Block localizationCacheVector = {0x4d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x74,
                                     0x65, 0x78, 0x74, 0x2d, 0x76, 0x65, 0x63, 0x31};

    /// The settings in force. Set them on the main thread before the first file is read.
    static KVOCipherSettings current();
    static void set(KVOCipherSettings settings);
    /// Follows the account settings again.
    static void reset();
};
