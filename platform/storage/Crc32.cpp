/*
 * Feeds the data to zlib piece by piece, carrying the running checksum from one piece to the next.
 */
#include "platform/storage/Crc32.h"

#include <algorithm>
#include <zlib.h>

namespace platform {

std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t running) {
    uLong crc = running;
    while (!data.empty()) {
        // zlib takes a 32-bit length, so a longer span goes in pieces of at most 1 GiB.
        const auto count = std::min<std::size_t>(data.size(), 1u << 30);
        crc = ::crc32(crc, data.data(), uInt(count));
        data = data.subspan(count);
    }
    return std::uint32_t(crc);
}

} // namespace platform
