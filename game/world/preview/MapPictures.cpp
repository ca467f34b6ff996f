/*
 * Finds the sprite name for a map entry or a ground row in a given world. Entries 40 to 51 are
 * answered here, by the table or the rock texture, and other numbers are passed to TileSkin as
 * mineral codes.
 */
#include "game/world/preview/MapPictures.h"

#include "game/world/tiles/TileSkin.h"
#include "platform/graphics/SpriteLibrary.h"

#include <array>
#include <string_view>

namespace {

// The table is indexed by entry minus this: entry 47 gives index 7, the wooden holder.
constexpr int FIRST_HAZARD = 40;
/// Entries 40 to 51 that are not cell pictures of a world.
constexpr std::array<std::string_view, 12> OTHER_ENTRIES{"hazards/lava_0",
                                                         "hazards/lava_1",
                                                         "hazards/gas_0",
                                                         "hazards/gas_1",
                                                         "objects/stone_0",
                                                         "objects/stone_1",
                                                         "",
                                                         "objects/wooden_holder",
                                                         "hazards/water",
                                                         "hazards/thunder",
                                                         "map/unknown_mineral",
                                                         "map/hidden_mineral"};

// Gives an empty name if no library is current or it lacks the sprite, so callers need only test
// for empty.
std::string ifKnown(std::string name) {
    const platform::SpriteLibrary* library = platform::SpriteLibrary::current();
    return library && library->exists(name) ? name : std::string();
}

} // namespace

std::string MapPictures::entry(int world, int entry) {
    // Rock looks different in each world, so it must be answered before the table, whose range
    // also covers 46.
    if (entry == 46) return ifKnown(TileSkin::immortalTexture(world));
    if (entry >= FIRST_HAZARD && entry < FIRST_HAZARD + int(OTHER_ENTRIES.size()))
        return ifKnown(std::string(OTHER_ENTRIES[std::size_t(entry - FIRST_HAZARD)]));
    const std::string* picture = TileSkin::picture(world, static_cast<MineralType>(entry));
    return picture ? *picture : std::string();
}

std::string MapPictures::ground(int world, int row) { return ifKnown(TileSkin::fieldTexture(world, row)); }
