#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The envelope of every new-format save file: a 16-byte header (magic "DGSV", version, payload length, CRC-32 of
/// the payload, all 32-bit little-endian) and the payload, with nothing after it.
class SaveContainer {
public:
    static constexpr std::size_t HEADER_SIZE = 16;
    static constexpr std::array<std::uint8_t, 4> MAGIC{0x44, 0x47, 0x53, 0x56};

    struct Unwrapped {
        /// The header's version; kept even when the file is refused after it was read.
        std::int32_t version = 0;
        std::optional<std::vector<std::uint8_t>> payload;
    };

    static std::vector<std::uint8_t> wrap(std::span<const std::uint8_t> payload, std::int32_t version);
    /// Checks the header against the file and copies the payload out; a bad file gives no payload and is never
    /// an exception.
    static Unwrapped unwrap(std::span<const std::uint8_t> file, std::int32_t newestVersion);
    static bool tryUnwrap(std::span<const std::uint8_t> file, std::int32_t newestVersion,
                          std::vector<std::uint8_t>& payload);
    /// The payload in place, when the header accepts it.
    static std::optional<std::span<const std::uint8_t>> view(std::span<const std::uint8_t> file,
                                                             std::int32_t newestVersion);
    static std::uint32_t crc32(std::span<const std::uint8_t> data);

    static void writeInt(std::span<std::uint8_t> target, std::size_t offset, std::uint32_t value);
    static std::uint32_t readInt(std::span<const std::uint8_t> source, std::size_t offset);
};
