/*
 * Turns a cell's code, distance and row into the layers and the picture entry the map draws. The
 * tests run in order and the first match wins, so rock by distance or row hides what the cell
 * really holds.
 */
#include "game/world/preview/MapCellLook.h"

#include <cmath>

namespace {

constexpr MapCellLook look(MapCellLook::Kind kind, bool background, bool field, bool mineral, int entry) {
    return {kind, background, field, mineral, entry};
}

constexpr MapCellLook ROCK = look(MapCellLook::Kind::Rock, true, true, false, MapCellLook::ROCK_ENTRY);

bool isOpenCell(MineralType code) {
    switch (code) {
    case MineralType::mineralNoneDigging:
    case MineralType::MineralLawaExplosion:
    case MineralType::MineralExplosion:
    case MineralType::MineralExplosion2:
    case MineralType::MineralGasExplosion:
    case MineralType::mineralBuildBase: return true;
    default: return false;
    }
}

} // namespace

MapCellLook MapCellLook::of(MineralType code, float distance, int row, bool isUp) {
    using enum Kind;
    distance = std::abs(distance);
    // Both limits are strict: distance 120 and row 9999 still pass. At 130 a mineral is rock if
    // isUp is false, but a hidden mineral if it is true.
    if ((distance > ROCK_SIGHT && !isUp) || row > LAST_ROW) return ROCK;
    if (code == MineralType::mineralImmortal) return ROCK;
    if (code == MineralType::mineralWoodHolder) return look(Holder, true, false, true, HOLDER_ENTRY);
    if (isOpenCell(code)) return look(Open, true, false, false, -1);
    if (code == MineralType::mineralField) return look(Ground, true, true, false, -1);
    if (code == MineralType::mineralNone)
        return row < 0 ? look(Sky, false, false, false, -1) : look(Tunnel, true, false, false, -1);
    if (distance > MINERAL_SIGHT) return look(HiddenMineral, true, true, true, HIDDEN_MINERAL_ENTRY);
    // The `::` is needed because the parameter hides the function of that name.
    return look(Mineral, true, true, true, ::code(code));
}
