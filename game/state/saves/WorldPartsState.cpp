/*
 * Records which parts of a world the next save must write again.
 */
#include "game/state/saves/WorldPartsState.h"

#include <algorithm>

void WorldPartsState::markRow(int y) {
    // Division rounds toward zero, so row -1 would otherwise mark part 0.
    if (y < 0) return;
    const auto part = static_cast<std::size_t>(y / ROWS_PER_PART);
    if (part < changed.size()) changed[part] = true;
}

void WorldPartsState::markAll() { std::fill(changed.begin(), changed.end(), true); }
