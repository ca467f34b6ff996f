#pragma once

#include "game/world/preview/MapCellLook.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

#include <array>
#include <cstdint>
#include <vector>

/// A flat picture of a window of the world's cells, a square of pixels per cell, coloured as the map shows
/// them from the Mulver's place: for overviews and the map screen's thumbnail.
class MapPreview {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    struct Window {
        int firstColumn = 0;
        int firstRow = 0;
        int columns = 100;
        int rows = 100;
        int pixelsPerCell = 2;
    };

    /// Renders through the cell gateway. `mulver` is the cell the Mulver stands in; the map looks from there.
    static MapPreview render(const Window& window, int mulverX, int mulverY);

    /// The colour of a look in a world.
    static Rgba colorOf(const MapCellLook& look, int world);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    Rgba at(int x, int y) const;
    /// The look of each cell drawn, column-major within the window.
    const MapCellLook& lookOf(int column, int row) const;
    platform::Texture texture() const;
    platform::Sprite sprite(std::string name) const;

private:
    int width_ = 0;
    int height_ = 0;
    Window window_;
    std::vector<std::uint8_t> rgba_;
    std::vector<MapCellLook> looks_;
};
