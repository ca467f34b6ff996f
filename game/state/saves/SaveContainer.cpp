/*
 * Builds and reads the save envelope. Writing sizes the buffer once and fills in the header and
 * the payload. The three reading functions go through one checker, so they accept exactly the same
 * files and differ only in what they hand back: a copy with the version, a copy moved into the
 * caller's vector, or a view into the caller's bytes.
 */
#include "game/state/saves/SaveContainer.h"

#include "platform/storage/Crc32.h"

#include <algorithm>

namespace {

/// The checks of the header, in order; the version is read before it is judged, so the caller sees it.
std::optional<std::span<const std::uint8_t>> checkedPayload(std::span<const std::uint8_t> file,
                                                            std::int32_t newestVersion, std::int32_t& version) {
    // A file that is too short or has another magic reports version 0.
    version = 0;
    if (file.size() < SaveContainer::HEADER_SIZE) return std::nullopt;
    if (!std::equal(SaveContainer::MAGIC.begin(), SaveContainer::MAGIC.end(), file.begin())) return std::nullopt;
    version = std::int32_t(SaveContainer::readInt(file, 4));
    if (version < 1 || version > newestVersion) return std::nullopt;
    const auto length = std::int32_t(SaveContainer::readInt(file, 8));
    // The size test above keeps this subtraction from wrapping. A 21-byte file must state exactly
    // 5, so a cut or extended file is refused.
    if (length < 0 || std::size_t(length) != file.size() - SaveContainer::HEADER_SIZE) return std::nullopt;
    const auto payload = file.subspan(SaveContainer::HEADER_SIZE);
    if (SaveContainer::readInt(file, 12) != SaveContainer::crc32(payload)) return std::nullopt;
    return payload;
}

} // namespace

std::vector<std::uint8_t> SaveContainer::wrap(std::span<const std::uint8_t> payload, std::int32_t version) {
    std::vector<std::uint8_t> file(HEADER_SIZE + payload.size());
    std::copy(MAGIC.begin(), MAGIC.end(), file.begin());
    writeInt(file, 4, std::uint32_t(version));
    writeInt(file, 8, std::uint32_t(payload.size()));
    writeInt(file, 12, crc32(payload));
    std::copy(payload.begin(), payload.end(), file.begin() + HEADER_SIZE);
    return file;
}

SaveContainer::Unwrapped SaveContainer::unwrap(std::span<const std::uint8_t> file, std::int32_t newestVersion) {
    Unwrapped result;
    if (auto payload = checkedPayload(file, newestVersion, result.version))
        result.payload.emplace(payload->begin(), payload->end());
    return result;
}

bool SaveContainer::tryUnwrap(std::span<const std::uint8_t> file, std::int32_t newestVersion,
                              std::vector<std::uint8_t>& payload) {
    // On failure the caller's vector keeps its old content.
    auto result = unwrap(file, newestVersion);
    if (!result.payload) return false;
    payload = std::move(*result.payload);
    return true;
}

std::optional<std::span<const std::uint8_t>> SaveContainer::view(std::span<const std::uint8_t> file,
                                                                 std::int32_t newestVersion) {
    std::int32_t version = 0;
    // The view points into file, so it is valid only as long as the caller's bytes are.
    return checkedPayload(file, newestVersion, version);
}

std::uint32_t SaveContainer::crc32(std::span<const std::uint8_t> data) { return platform::crc32(data); }

// Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00. The caller makes
// sure that offset + 4 fits in the target.
void SaveContainer::writeInt(std::span<std::uint8_t> target, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) target[offset + i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t SaveContainer::readInt(std::span<const std::uint8_t> source, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t(source[offset + i]) << (8 * i);
    return value;
}
