#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The stored world: columns indexed [x][y], row 0 at the surface, one cell code a byte.
/// A column may be absent in a damaged or partly read slot.
using CellColumn = std::vector<std::uint8_t>;
using WorldCells = std::vector<std::optional<CellColumn>>;
