/*
 * Splits a world into fixed bands of rows and joins it again. The files hold no column lengths:
 * the same list of lengths yields the part count, the rows per column and the exact payload size,
 * so reader and writer must agree on it. When loading, areLengthsValid comes first, then checkPart
 * for each file, and copyPart only for a payload that passed. The world id ties the parts to one
 * world.
 */
#include "game/state/saves/WorldParts.h"

#include "game/state/saves/SaveContainer.h"
#include "platform/device/GuidSource.h"

#include <algorithm>
#include <cctype>

namespace {

// Keeps a missing column (-1) apart from one that exists but is empty (0).
std::int32_t lengthOf(const std::optional<CellColumn>& column) {
    return column ? std::int32_t(column->size()) : WorldParts::NULL_COLUMN;
}

// Needs at least 8 bytes; checkPart tests the size before calling it.
std::int64_t readInt64(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= std::uint64_t(bytes[i]) << (8 * i);
    return std::int64_t(value);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

// Reads hex digits in pairs, high digit first, and skips separators. Text starting "1a2b" gives
// byte 0 = 0x1a and byte 1 = 0x2b, so the low 16 bits are 0x2b1a.
std::int64_t WorldParts::createWorldId(platform::GuidSource& guids) {
    const std::string text = guids.next();
    std::uint64_t value = 0;
    int nibble = 0;
    for (char c : text) {
        const int digit = hexValue(c);
        if (digit < 0) continue;
        const int byte = nibble / 2;
        // Stops after 16 digits; a seventeenth would shift by 68, beyond the 64-bit value.
        if (byte >= 8) break;
        value |= std::uint64_t(digit) << (8 * byte + (nibble % 2 == 0 ? 4 : 0));
        ++nibble;
    }
    return std::int64_t(value);
}

std::vector<std::int32_t> WorldParts::getLengths(const WorldCells& world) {
    std::vector<std::int32_t> lengths;
    lengths.reserve(world.size());
    for (const auto& column : world) lengths.push_back(lengthOf(column));
    return lengths;
}

// Rounds the longest column up to whole parts: 500 rows give 1, 501 give 2. Missing and empty
// columns leave the start value of 0, so a world without rows has no parts.
int WorldParts::getPartCount(std::span<const std::int32_t> lengths) {
    std::int64_t longest = 0;
    for (auto length : lengths) longest = std::max<std::int64_t>(longest, length);
    return int((longest + ROWS_PER_PART - 1) / ROWS_PER_PART);
}

// A column of 1200 rows puts 500, 500 and 200 rows into the parts starting at 0, 500 and 1000, and
// none after that. A length of -1 gives 0 for every part.
int WorldParts::getRowsInPart(std::int32_t columnLength, int start) {
    if (columnLength <= start) return 0;
    return std::min(columnLength - start, ROWS_PER_PART);
}

std::size_t WorldParts::getPayloadSize(std::span<const std::int32_t> lengths, int part) {
    std::size_t size = ID_SIZE;
    // For lengths 1200, 300 and -1, part 0 takes 8 + 500 + 300 = 808 bytes and part 1 takes 8 +
    // 500 = 508, one byte per cell.
    for (auto length : lengths) size += std::size_t(getRowsInPart(length, part * ROWS_PER_PART));
    return size;
}

bool WorldParts::areLengthsValid(std::span<const std::int32_t> lengths) {
    if (lengths.size() > MAX_COLUMNS) return false;
    return std::ranges::all_of(lengths,
                               [](std::int32_t length) { return length >= NULL_COLUMN && length <= MAX_ROWS; });
}

std::optional<WorldCells> WorldParts::tryCreateWorld(std::span<const std::int32_t> lengths) {
    if (!areLengthsValid(lengths)) return std::nullopt;
    WorldCells world;
    world.reserve(lengths.size());
    for (auto length : lengths) {
        // Leaves the column missing, so getLengths on the new world returns the same list.
        if (length == NULL_COLUMN)
            world.emplace_back();
        else
            world.emplace_back(CellColumn(std::size_t(length)));
    }
    return world;
}

std::vector<std::uint8_t> WorldParts::encodePart(const WorldCells& world, int part, std::int64_t worldId) {
    const int start = part * ROWS_PER_PART;
    std::size_t size = ID_SIZE;
    for (const auto& column : world) size += std::size_t(getRowsInPart(lengthOf(column), start));

    std::vector<std::uint8_t> payload;
    payload.reserve(size);
    for (std::size_t i = 0; i < 8; ++i) payload.push_back(std::uint8_t(std::uint64_t(worldId) >> (8 * i)));
    for (const auto& column : world) {
        const int rows = getRowsInPart(lengthOf(column), start);
        // Also keeps a missing column from being dereferenced, as it has no rows in any part.
        if (rows > 0) payload.insert(payload.end(), column->begin() + start, column->begin() + start + rows);
    }
    return SaveContainer::wrap(payload, VERSION);
}

std::optional<std::span<const std::uint8_t>> WorldParts::checkPart(std::span<const std::uint8_t> file, int part,
                                                                   std::int64_t worldId,
                                                                   std::span<const std::int32_t> lengths) {
    auto payload = SaveContainer::view(file, VERSION);
    if (!payload || payload->size() < ID_SIZE) return std::nullopt;
    if (readInt64(*payload) != worldId) return std::nullopt;
    // An exact match is required because copyPart does no bounds checks of its own and relies on
    // this one.
    if (payload->size() != getPayloadSize(lengths, part)) return std::nullopt;
    return payload;
}

bool WorldParts::tryDecodePart(std::span<const std::uint8_t> file, int part, std::int64_t worldId, WorldCells& world) {
    // The layout comes from the world itself, so its columns must already have their final
    // lengths.
    const auto lengths = getLengths(world);
    const auto payload = checkPart(file, part, worldId, lengths);
    if (!payload) return false;
    copyPart(*payload, part, world);
    return true;
}

void WorldParts::copyPart(std::span<const std::uint8_t> payload, int part, WorldCells& world) {
    const int start = part * ROWS_PER_PART;
    std::size_t offset = ID_SIZE;
    for (auto& column : world) {
        const int rows = getRowsInPart(lengthOf(column), start);
        if (rows <= 0) continue;
        std::copy_n(payload.begin() + std::ptrdiff_t(offset), rows, column->begin() + start);
        // Moves on only by the rows taken, in the column order encodePart wrote; columns that end
        // before this part use no bytes.
        offset += std::size_t(rows);
    }
}
