#pragma once

#include "game/world/cells/MineralType.h"

/// How the map shows one world cell: which of its three layers are on and which picture the top one takes.
/// Minerals farther than `MINERAL_SIGHT` from the Mulver read as a hidden mineral; below the Mulver, cells
/// farther than `ROCK_SIGHT` and every row past the world's last read as rock.
struct MapCellLook {
    enum class Kind { Rock, Holder, Open, Ground, Sky, Tunnel, HiddenMineral, Mineral };

    static constexpr float MINERAL_SIGHT = 40;
    static constexpr float ROCK_SIGHT = 120;
    static constexpr int LAST_ROW = 9999;
    /// The sprite-factory entries the map draws besides the cell codes.
    static constexpr int ROCK_ENTRY = 46;
    static constexpr int HOLDER_ENTRY = 47;
    static constexpr int HIDDEN_MINERAL_ENTRY = 51;

    Kind kind = Kind::Rock;
    bool background = true;
    bool field = true;
    bool mineral = false;
    /// The entry the field (for rock) or the mineral picture shows; -1 for the plain ground picture.
    int entry = ROCK_ENTRY;

    /// `distance` from the Mulver in world units; `isUp`: the map looks from the Mulver's height or above.
    static MapCellLook of(MineralType code, float distance, int row, bool isUp);
};
