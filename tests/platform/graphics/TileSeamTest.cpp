/*
 * Looks for gaps and seam lines between touching opaque tiles by checking every pixel of the
 * output. A block of tiles is drawn near the origin and again about 10,000 rows down, at several
 * window sizes and camera offsets. The view stays inside the block, so a pixel that matches
 * neither tile colour is a fault in how neighbours meet.
 */
#include "tests/platform/graphics/GraphicsFixture.h"

#include "platform/graphics/SpriteRenderer.h"

using namespace platform;
using namespace graphics_test;

namespace {

struct TileSeams : GraphicsFixture {
    // 128 sprite pixels at 100 a unit, so tiles placed this far apart touch exactly.
    static constexpr float tileSize = 1.28f;

    /// A 10 x 10 block of opaque tiles in two alternating sprites, with rows counted downwards from `firstRow`.
    void buildBlock(int firstRow) {
        writeSprite("tiles/ground", flatSvg(128, 128, "#8a5a2b"));
        writeSprite("tiles/rock", flatSvg(128, 128, "#5b6470"));
        auto& grid = SceneObject::create("grid");
        for (int row = firstRow; row < firstRow + 10; ++row)
            for (int column = 0; column < 10; ++column) {
                auto& tile = SceneObject::create("tile", &grid);
                tile.setLocalPosition({tileSize * float(column), -tileSize * float(row)});
                auto& sprite = tile.add<SpriteRenderer>();
                sprite.setSprite((row + column) % 2 ? "tiles/rock" : "tiles/ground");
                sprite.sortingLayer = SortingLayer::named("Field");
            }
    }
};

} // namespace

TEST_F(TileSeams, NeighbouringTilesMeetWithoutGapsOrSeamLinesAtAnyDepthAndWindowSize) {
    const std::array<std::uint8_t, 4> ground{0x8a, 0x5a, 0x2b, 255}, rock{0x5b, 0x64, 0x70, 255};
    const Color background = Color::rgb(0xff00ff);
    const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {1023, 767}};
    // At row 9990 y is near -12787, where neighbouring float values are about 0.001 units apart,
    // so rounding of tile edges shows up far more than at row 0.
    for (int firstRow : {0, 9990}) {
        buildBlock(firstRow);
        // The block spans 12.8 units; a view 6 units high and at most 10.7 wide never leaves it.
        const Vec2 centre{tileSize * 4.5f, -tileSize * (float(firstRow) + 4.5f)};
        auto& camera = makeCamera(centre, 3.f, background);
        for (auto [width, height] : sizes) {
            renderer.setOutputSize(width, height);
            // The shifts put tile edges at fractions of a pixel. The widest view, 10.67 units,
            // shifted by 0.3331 still fits in the block.
            for (Vec2 offset : {Vec2{0, 0}, Vec2{0.013f, -0.377f}, Vec2{-0.3331f, 0.2171f}}) {
                camera.object().setPosition(centre + offset);
                Image image = draw();
                ASSERT_EQ(image.width, width);
                int strays = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const auto p = image.rgbaAt(x, y);
                        // Catches the magenta background as well as blends of it with a tile
                        // colour.
                        if (!near(p, ground) && !near(p, rock)) ++strays;
                    }
                if (strays) shot("seams-" + std::to_string(firstRow) + "-" + std::to_string(width));
                EXPECT_EQ(strays, 0) << "row " << firstRow << " at " << width << "x" << height << ", offset "
                                     << offset.x << "," << offset.y;
            }
        }
        engine.findObject("grid")->destroy();
        camera.object().destroy();
        // Runs a frame so that the old block and camera are gone before the next are made.
        engine.runFrame(0.016f);
    }
}
