#pragma once

#include "game/state/Nullable.h"
#include "game/world/cells/WorldCells.h"

#include <cstdint>
#include <string>
#include <vector>

/// Which 500-row parts of a slot's world changed since they were last written. Never saved itself.
class WorldPartsState {
public:
    static constexpr int ROWS_PER_PART = 500;

    std::int64_t worldId = 0;
    std::int64_t oldFileStamp = 0;
    /// Row count of each column, -1 for a missing column.
    NullableArray<std::int32_t> lengths;
    /// The column storage of the world these flags describe, compared by identity; not owned. A slot that puts a
    /// new world in place clears it (`GameSaveData::replaceWorld`), as new storage may reuse the old address.
    const std::optional<CellColumn>* world = nullptr;
    std::string path;
    std::vector<bool> changed;

    /// Rows that no part holds change nothing.
    void markRow(int y);
    void markAll();
    bool describes(const WorldCells& cells) const { return world == cells.data() && !changed.empty(); }
};
