#pragma once

#include "game/world/cells/MineralType.h"

#include <cstdint>

/// The one way into the world's cells. Reads answer any cell and never fail: a missing slot, array or index
/// reads as indestructible rock. Writes change one stored byte under the facade's lock, mark the row's world
/// part, note dig progress and refresh the tile that shows the cell.
class GameWorldHelper {
public:
    static MineralType getWorld(int x, int y);
    static MineralType getMapWorldField(int x, int y) { return getWorld(x, y); }
    static bool isEmptyInWorld(int x, int y);
    static bool isEmptyForStones(int x, int y);

    /// Refused (false) outside the grid and on a stored rock or base site; true otherwise, also when the cell
    /// already held the value.
    static bool updateWorld(MineralType newValue, int x, int y);
    static bool updateWorldIfNotImmortal(MineralType newValue, int x, int y) { return updateWorld(newValue, x, y); }
    /// Writes without the protection test and refreshes no tile: the caller lays the grid out again.
    static bool setWorld(int x, int y, MineralType newValue);
    /// Refreshes the tile of a cell from the stored code.
    static void updateActualStatus(int x, int y);

private:
    static std::uint8_t getFromArray(int x, int y);
    static void reinitFieldFor(MineralType newValue, int x, int y);
    /// The stored cell, or null without a slot, an array or that column and row.
    static std::uint8_t* storedCell(int x, int y);
};
