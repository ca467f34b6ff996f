/*
 * Builds the sprite names for each world's tiles and remembers which pictures the sprite library
 * really has. The four wall and ground names are made once for every world on first use. Mineral
 * and treasure pictures are looked up on demand through picture, which caches hits and misses per
 * world until the current library changes.
 */
#include "game/world/tiles/TileSkin.h"

#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/graphics/SpriteLibrary.h"

#include <array>
#include <optional>

namespace {

constexpr std::array<const char*, TileSkin::WORLD_COUNT> WORLD_NAMES{"grass", "ice", "cloud"};
constexpr int LAST_MINERAL = code(MineralType::mineral_28);
constexpr int FIRST_TREASURE = code(MineralType::mineral_tresure_0);
constexpr int LAST_TREASURE = code(MineralType::mineral_tresure_8);
// The cache is indexed by the raw cell code, so it needs one slot more than the last treasure's
// code. Codes in the range that have no picture leave their slots unused.
constexpr int PICTURE_CODES = LAST_TREASURE + 1;

// Any world out of range becomes 0, not the nearest valid one: 7 gives grass, not cloud.
int clampWorld(int world) { return world >= 0 && world < TileSkin::WORLD_COUNT ? world : 0; }

// Pads to two digits and keeps only the last two: 7 gives "07", 123 would give "23".
std::string twoDigits(int value) {
    const char digits[] = {char('0' + value / 10 % 10), char('0' + value % 10), '\0'};
    return digits;
}

struct WorldSkin {
    std::string surface, ground, rock, tunnel;
    /// By cell code: the picture's name, or empty when the library has none. Looked up once per library.
    std::array<std::optional<std::string>, PICTURE_CODES> pictures;
    const platform::SpriteLibrary* lookedUpIn = nullptr;
};

// The static array lives until the program ends, so the texture names can be handed out by
// reference.
WorldSkin& skin(int world) {
    static std::array<WorldSkin, TileSkin::WORLD_COUNT> skins = [] {
        std::array<WorldSkin, TileSkin::WORLD_COUNT> made;
        for (int w = 0; w < TileSkin::WORLD_COUNT; ++w) {
            const std::string prefix = std::string("tiles/") + WORLD_NAMES[std::size_t(w)];
            made[std::size_t(w)].surface = prefix + "_surface";
            made[std::size_t(w)].ground = prefix + "_ground";
            made[std::size_t(w)].rock = prefix + "_rock";
            made[std::size_t(w)].tunnel = prefix + "_tunnel";
        }
        return made;
    }();
    return skins[std::size_t(clampWorld(world))];
}

// Expects a world already clamped, as it indexes the names directly. The diamond is tested first
// because its code lies below the treasures and would otherwise get a mineral name. Treasure code
// 33 in world 1 gives "treasures/ice_02".
std::string pictureName(int world, int value) {
    const std::string name = WORLD_NAMES[std::size_t(world)];
    if (value == code(MineralType::mineral_coins)) return "minerals/diamond";
    if (value >= FIRST_TREASURE) return "treasures/" + name + "_" + twoDigits(value - FIRST_TREASURE);
    return "minerals/" + name + "_" + twoDigits(value);
}

} // namespace

int TileSkin::activeWorld() {
    const GameSaveData* slot = RuvOruz::game();
    return slot ? clampWorld(slot->worldTypeID) : 0;
}

const std::string& TileSkin::fieldTexture(int world, int row) {
    return row == 0 ? skin(world).surface : skin(world).ground;
}

const std::string& TileSkin::immortalTexture(int world) { return skin(world).rock; }

const std::string& TileSkin::tunnelTexture(int world) { return skin(world).tunnel; }

const std::string* TileSkin::picture(int world, MineralType type) {
    const int value = code(type);
    const bool isPicture = (value >= 0 && value <= LAST_MINERAL) || value == code(MineralType::mineral_coins) ||
                           (value >= FIRST_TREASURE && value <= LAST_TREASURE);
    // This check also guards the array access below against negative and too large codes.
    if (!isPicture) return nullptr;
    world = clampWorld(world);
    WorldSkin& s = skin(world);
    platform::SpriteLibrary* library = platform::SpriteLibrary::current();
    // A new library drops the world's whole cache, so pointers returned earlier by picture must
    // not be kept across a library change.
    if (s.lookedUpIn != library) {
        s.pictures = {};
        s.lookedUpIn = library;
    }
    auto& entry = s.pictures[std::size_t(value)];
    // An empty optional means not looked up yet, an empty string means looked up and absent.
    // Misses are stored too, even without a library; they go when one appears, since its pointer
    // differs.
    if (!entry) {
        const std::string name = pictureName(world, value);
        entry = library && library->exists(name) ? name : std::string();
    }
    return entry->empty() ? nullptr : &*entry;
}
