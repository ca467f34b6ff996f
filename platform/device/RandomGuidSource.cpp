/*
 * Draws 128 random bits per id, sets the UUID version and variant bits, and writes them as hex.
 */
#include "platform/device/RandomGuidSource.h"

#include <array>

namespace platform {

RandomGuidSource::RandomGuidSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

std::string RandomGuidSource::next() {
    std::array<std::uint8_t, 16> bytes{};
    {
        // The engine is shared state; one lock over both draws keeps an id's halves consecutive.
        std::lock_guard lock(mutex_);
        const std::uint64_t high = engine_();
        const std::uint64_t low = engine_();
        for (int i = 0; i < 8; ++i) {
            bytes[std::size_t(i)] = std::uint8_t(high >> (8 * i));
            bytes[std::size_t(8 + i)] = std::uint8_t(low >> (8 * i));
        }
    }
    // Only the upper four bits change, so the third group starts with '4'.
    bytes[6] = std::uint8_t((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = std::uint8_t((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(hex[bytes[i] >> 4]);
        text.push_back(hex[bytes[i] & 0x0f]);
    }
    return text;
}

} // namespace platform
