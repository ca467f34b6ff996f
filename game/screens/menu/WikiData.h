#pragma once

#include <cstdint>
#include <string>

/// One entry of the mineral encyclopedia: a mineral (0 to 28), the diamond (30) or a treasure (31 to 39) of
/// one world (0 grass, 1 ice, 2 cloud).
struct WikiData {
    int worldID = 0;
    int mineralID = 0;

    WikiData() = default;
    WikiData(int world, int mineral) : worldID(world), mineralID(mineral) {}

    static constexpr int FIRST_TREASURE = 31;
    static constexpr int LAST_TREASURE = 39;

    bool isTreasure() const { return mineralID >= FIRST_TREASURE && mineralID <= LAST_TREASURE; }
    /// The localized name.
    std::string getName() const;
    /// The sale price of a mineral (whole money) or a treasure's value.
    std::int64_t getValue() const;
    /// The picture's sprite name from the sprite factory's packed tables: world 0 lists minerals 0 to 28, the
    /// diamond and the treasures; worlds 1 and 2 minerals 0 to 19 and the treasures. Empty when there is none.
    std::string getImage() const;
};
