#pragma once

#include <string>

/// The map's picture of a sprite-factory entry in a world: minerals, the diamond and treasures by cell code,
/// hazards and stones (40 to 49), rock (46), the holder (47), a mineral not yet found (50) and the hidden
/// mineral (51). Empty when the sprite library has none.
class MapPictures {
public:
    static std::string entry(int world, int entry);
    /// The ground picture of a row.
    static std::string ground(int world, int row);
};
