#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// The standard CRC-32 of zlib, PNG and ISO-HDLC; 0 for no bytes. Continue a running value by passing it back.
std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t running = 0);

} // namespace platform
