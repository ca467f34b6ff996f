/*
 * Paints a window of world cells into an RGBA buffer without any scene objects. Each cell's code
 * comes from GameWorldHelper, MapCellLook decides how it reads from the Mulver's place, and
 * colorOf turns that look into one flat colour. The looks are kept beside the pixels, and the
 * texture and sprite are built from the finished buffer on request.
 */
#include "game/world/preview/MapPreview.h"

#include "game/state/RuvOruz.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/TileSkin.h"

#include <cmath>

namespace {

using Rgba = MapPreview::Rgba;

// Each cast keeps the low eight bits: 0x9c6236 gives 156, 98, 54, with alpha fixed at 255.
constexpr Rgba rgb(std::uint32_t hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

struct WorldColors {
    Rgba ground, tunnel, rock;
};
constexpr std::array<WorldColors, TileSkin::WORLD_COUNT> WORLD_COLORS{{
    {rgb(0x9c6236), rgb(0x2f1c13), rgb(0x4f4d63)},
    {rgb(0x94cdea), rgb(0x284a70), rgb(0x5d6878)},
    {rgb(0xe2daf6), rgb(0x4d4287), rgb(0x3f2790)},
}};

constexpr Rgba SKY = {0, 0, 0, 0};
constexpr Rgba OPEN = rgb(0x1e1b30);
constexpr Rgba HOLDER = rgb(0xb9773f);
constexpr Rgba HIDDEN = rgb(0x3a3658);
constexpr Rgba DIAMOND = rgb(0xc8f4ff);
constexpr Rgba TREASURE = rgb(0xffc72e);

/// Mineral codes 0..28 in bands that climb from ores to gems.
constexpr std::array<Rgba, 6> MINERAL_BANDS{rgb(0x3e3b48), rgb(0xad5a3c), rgb(0xc9d1dd),
                                            rgb(0xef3b5e), rgb(0x2fc26a), rgb(0x3574f0)};

Rgba hazardColor(int value) {
    switch (static_cast<MineralType>(value)) {
    case MineralType::mineral_lawa_0:
    case MineralType::mineral_lawa_1: return rgb(0xff8c1a);
    case MineralType::mineral_gas_0:
    case MineralType::mineral_gas_1: return rgb(0xa8d43a);
    case MineralType::mineral_water: return rgb(0x3ab0ec);
    case MineralType::mineral_thunder: return rgb(0xffe14a);
    default: return rgb(0x7a4fd6); // falling stones
    }
}

} // namespace

MapPreview::Rgba MapPreview::colorOf(const MapCellLook& look, int world) {
    // A world number out of range takes the first world's colours instead of indexing past the
    // array.
    const WorldColors& colors = WORLD_COLORS[std::size_t(world >= 0 && world < TileSkin::WORLD_COUNT ? world : 0)];
    switch (look.kind) {
    case MapCellLook::Kind::Rock: return colors.rock;
    case MapCellLook::Kind::Holder: return HOLDER;
    case MapCellLook::Kind::Open: return OPEN;
    case MapCellLook::Kind::Ground: return colors.ground;
    case MapCellLook::Kind::Sky: return SKY;
    case MapCellLook::Kind::Tunnel: return colors.tunnel;
    case MapCellLook::Kind::HiddenMineral: return HIDDEN;
    case MapCellLook::Kind::Mineral: break;
    }
    const int value = look.entry;
    // Coins, treasures and hazards have to leave before the band formula, which only fits codes 0
    // to 28.
    if (value == code(MineralType::mineral_coins)) return DIAMOND;
    if (value > code(MineralType::mineral_coins) && value < code(MineralType::mineral_lawa_0)) return TREASURE;
    if (value >= code(MineralType::mineral_lawa_0)) return hazardColor(value);
    // Spreads 29 codes over six bands: code 4 gives 24 / 29 = 0, code 5 gives 30 / 29 = 1 and code
    // 28 gives 168 / 29 = 5, the last band. Code 29 would give 6, past the end.
    return MINERAL_BANDS[std::size_t(value * int(MINERAL_BANDS.size()) / 29)];
}

MapPreview MapPreview::render(const Window& window, int mulverX, int mulverY) {
    MapPreview made;
    made.window_ = window;
    // A scale of zero or less still draws one pixel per cell.
    const int ppc = std::max(1, window.pixelsPerCell);
    made.width_ = window.columns * ppc;
    made.height_ = window.rows * ppc;
    made.rgba_.assign(std::size_t(made.width_) * std::size_t(made.height_) * 4, 0);
    made.looks_.resize(std::size_t(window.columns) * std::size_t(window.rows));
    const int world = TileSkin::activeWorld();
    constexpr float CELL = RuvOruz::worldBoxSize.x;
    for (int c = 0; c < window.columns; ++c)
        for (int r = 0; r < window.rows; ++r) {
            const int x = window.firstColumn + c, y = window.firstRow + r;
            // Cell differences become world units here, because the sight limits in MapCellLook
            // are in world units.
            const float dx = CELL * float(x - mulverX), dy = CELL * float(y - mulverY);
            // The map looks from the Mulver's own height: only what lies below it fades into rock.
            const bool isUp = y <= mulverY;
            const MapCellLook look =
                MapCellLook::of(GameWorldHelper::getMapWorldField(x, y), std::sqrt(dx * dx + dy * dy), y, isUp);
            // Looks are stored column by column, which lookOf relies on: with 100 rows, column 2,
            // row 5 is at index 205.
            made.looks_[std::size_t(c) * std::size_t(window.rows) + std::size_t(r)] = look;
            const Rgba color = colorOf(look, world);
            // Fills the cell's square: at 2 pixels per cell, row 3 covers pixel rows 6 and 7.
            // Pixels are stored row by row, unlike the looks.
            for (int py = r * ppc; py < (r + 1) * ppc; ++py)
                for (int px = c * ppc; px < (c + 1) * ppc; ++px) {
                    auto* pixel = &made.rgba_[(std::size_t(py) * std::size_t(made.width_) + std::size_t(px)) * 4];
                    for (int k = 0; k < 4; ++k) pixel[k] = color[std::size_t(k)];
                }
        }
    return made;
}

// The pixel must lie inside the picture; the index is not checked.
MapPreview::Rgba MapPreview::at(int x, int y) const {
    const auto* pixel = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Column and row count from the window's corner, not from the world's origin.
const MapCellLook& MapPreview::lookOf(int column, int row) const {
    return looks_.at(std::size_t(column) * std::size_t(window_.rows) + std::size_t(row));
}

platform::Texture MapPreview::texture() const { return platform::Texture::fromPixels(width_, height_, rgba_); }

platform::Sprite MapPreview::sprite(std::string name) const {
    return platform::Sprite::fromTexture(std::move(name), texture());
}
