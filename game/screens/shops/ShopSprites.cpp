/*
 * Maps codes and indexes to sprite names. The widest entry is mineral: it prefers the scene's
 * texture table, else works from WORLD_ART and passes treasure and hazard codes on to treasure,
 * which counts from the first treasure code. Input out of range gives an empty name, except that
 * mulver falls back to look 0 and an unknown world to grass.
 */
#include "game/screens/shops/ShopSprites.h"

#include "game/state/media/FactorySpriteManager.h"
#include "game/world/cells/MineralType.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

namespace {

struct WorldArt {
    std::string_view name;
    int minerals;
    int treasures;
};
constexpr std::array<WorldArt, 3> WORLD_ART{{{"grass", 29, 6}, {"ice", 20, 9}, {"cloud", 20, 9}}};

constexpr std::array<std::string_view, 8> ACTION_SPRITES{
    "icons/item_medkit",    "icons/item_fuel",          "icons/item_teleport",     "icons/item_bomb_small",
    "icons/item_bomb_huge", "icons/item_wooden_holder", "icons/item_metal_holder", ShopSprites::diamond};
constexpr std::array<std::string_view, 3> MISSION_SPRITES{"ui/mission_depth", "ui/mission_gold", "shops/score"};
constexpr int PARTS = 12;
constexpr int LOOKS = 4;
/// The picture table's place of the unknown mineral.
constexpr int UNKNOWN_CODE = 50;

const WorldArt& artOf(int world) { return WORLD_ART[world >= 0 && world < int(WORLD_ART.size()) ? world : 0]; }

} // namespace

std::string ShopSprites::mineral(int code, int world) {
    // The scene's own table of its world, when the scene has one: empty where the world lacks the code.
    if (const FactorySpriteManager* factory = FactorySpriteManager::factory();
        factory && !factory->mineralTexture.empty())
        return code >= 0 && std::size_t(code) < factory->mineralTexture.size()
                   ? factory->mineralTexture[std::size_t(code)].name
                   : std::string();
    const WorldArt& art = artOf(world);
    // Two digits, so code 5 in world 0 gives minerals/grass_05. Code 25 has a picture in grass (29
    // minerals), but in ice (20) it falls through the tests below and comes out empty.
    if (code >= 0 && code < art.minerals) return fmt::format("minerals/{}_{:02}", art.name, code);
    if (code == int(MineralType::mineral_coins)) return "minerals/diamond";
    // Tested before the treasure branch, which would also accept 50 and return an empty name for
    // it.
    if (code == UNKNOWN_CODE) return ShopSprites::unknownMineral;
    if (code >= int(MineralType::mineral_tresure_0)) return treasure(code - int(MineralType::mineral_tresure_0), world);
    return {};
}

std::string ShopSprites::treasure(int index, int world) {
    const WorldArt& art = artOf(world);
    if (index < 0) return {};
    if (index < art.treasures) return fmt::format("treasures/{}_{:02}", art.name, index);
    // Hazards as treasure indexes: with codes 31, 40 and 42 for the first treasure, lava and gas,
    // lava is 40 - 31 = 9 and gas 11. A world with more than 9 treasures would catch lava in the
    // range test above.
    constexpr int lava = int(MineralType::mineral_lawa_0) - int(MineralType::mineral_tresure_0);
    constexpr int gas = int(MineralType::mineral_gas_0) - int(MineralType::mineral_tresure_0);
    if (index == lava) return "hazards/lava_0";
    if (index == gas) return "hazards/gas_0";
    return {};
}

std::string ShopSprites::action(int type) {
    return type >= 0 && type < int(ACTION_SPRITES.size()) ? std::string(ACTION_SPRITES[std::size_t(type)]) : "";
}

std::string ShopSprites::part(int part) { return part >= 0 && part < PARTS ? fmt::format("ui/part_{:02}", part) : ""; }

std::string ShopSprites::mission(int id) {
    return id >= 0 && id < int(MISSION_SPRITES.size()) ? std::string(MISSION_SPRITES[std::size_t(id)]) : "";
}

std::string ShopSprites::mulver(int level) {
    return fmt::format("shops/mulver_{}", level >= 0 && level < LOOKS ? level : 0);
}
