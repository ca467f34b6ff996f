#pragma once

#include "game/world/cells/WorldCells.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {
class GuidSource;
}

/// The world of a new-format slot, stored in part files of 500 rows across all columns. A part's payload is the
/// world id (int64 little-endian) followed by each column's rows of that part, in column order.
class WorldParts {
public:
    static constexpr int ROWS_PER_PART = 500;
    static constexpr std::int32_t VERSION = 1;
    static constexpr std::int32_t NULL_COLUMN = -1;
    static constexpr std::size_t ID_SIZE = 8;
    static constexpr std::size_t MAX_COLUMNS = 100000;
    static constexpr std::int32_t MAX_ROWS = 10000000;

    /// The first 8 bytes of a new random GUID as a little-endian int64.
    static std::int64_t createWorldId(platform::GuidSource& guids);
    static int getPartForRow(int y) { return y / ROWS_PER_PART; }
    static std::vector<std::int32_t> getLengths(const WorldCells& world);
    static int getPartCount(std::span<const std::int32_t> lengths);
    /// Rows of a column of this length that part starting at `start` holds.
    static int getRowsInPart(std::int32_t columnLength, int start);
    /// The payload length a part of a world of these lengths has.
    static std::size_t getPayloadSize(std::span<const std::int32_t> lengths, int part);
    /// Refuses more than MAX_COLUMNS entries and entries outside -1..MAX_ROWS.
    static bool areLengthsValid(std::span<const std::int32_t> lengths);
    static std::optional<WorldCells> tryCreateWorld(std::span<const std::int32_t> lengths);

    static std::vector<std::uint8_t> encodePart(const WorldCells& world, int part, std::int64_t worldId);
    /// The part's payload when the file is a sound part of this world id and of the layout these lengths give.
    static std::optional<std::span<const std::uint8_t>> checkPart(std::span<const std::uint8_t> file, int part,
                                                                  std::int64_t worldId,
                                                                  std::span<const std::int32_t> lengths);
    /// Checks a part file and copies its rows into a world built by tryCreateWorld; a refused file writes nothing.
    static bool tryDecodePart(std::span<const std::uint8_t> file, int part, std::int64_t worldId, WorldCells& world);
    /// Copies a payload accepted by checkPart into the world.
    static void copyPart(std::span<const std::uint8_t> payload, int part, WorldCells& world);
};
