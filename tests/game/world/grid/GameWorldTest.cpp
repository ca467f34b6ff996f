/*
 * Tests the grid of tiles that follows the Mulver: how many columns it needs, whether it covers
 * the camera's view, and whether recycled tiles show the cells they were moved to. The fixture
 * supplies the slot, the Mulver and the grid; a test writes cells, makes the grid, moves the
 * Mulver and runs frames before it looks at tiles. The number of tiles stays the same while the
 * Mulver moves and grows when the window widens. The last test covers the tiles that act by
 * themselves, such as falling stones.
 */
#include "framework/cameras/KVOCamera2DFollow.h"
#include "game/world/tiles/FieldInsideScript.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tests/game/world/TileWorldFixture.h"

#include <cmath>

using namespace tile_test;
using M = MineralType;

namespace {

using TileGrid = TileWorld;

TEST(TileGridColumns, WidenToTheScreen) {
    struct Case {
        platform::Vec2 screen;
        float visibleHeight;
        int content, expected;
        float lead = 0;
    };
    // The width in cells is rounded up, four are added, and the sum is raised to an even number
    // and to at least the content's own count. For 3840x1080 with lead 3: 24.89 + 6 = 30.89 units,
    // / 1.28 = 24.1, so 25 + 4 = 29, raised to 30. A 0x0 screen gets 14, the same as 1280x720.
    for (const Case c : {
             Case{{1024, 768}, 10, 8, 16},  // 4:3 takes 12, then ceil(13.33 / 1.28) + 4 = 15, raised to 16
             Case{{1920, 1080}, 10, 8, 18}, // ceil(13.89) + 4
             Case{{1920, 1080}, 10, 24, 24},
             Case{{1280, 720}, 7, 8, 14},
             Case{{3440, 1440}, 7, 8, 18},
             Case{{720, 1280}, 7, 2, 8},
             Case{{0, 0}, 7, 2, 14},
             // A camera leading by 3 units needs them covered on either side: ceil(15.33 / 1.28) + 4.
             Case{{1024, 768}, 7, 8, 16, 3},
             Case{{1024, 768}, 7, 24, 24, 3}, // content's wider pool stays on a 4:3 screen
             Case{{3840, 1080}, 7, 24, 30, 3},
         })
        EXPECT_EQ(GameWorld::columnsFor(c.screen, c.visibleHeight, c.content, c.lead), c.expected)
            << c.screen.x << "x" << c.screen.y;
}

// Every cell that the camera sees, at any window shape, has a tile, also while the camera leads the Mulver
// as far as its look-ahead goes. A window that grows wider gets more columns.
TEST_F(TileGrid, CoversTheViewAtEveryWindowShape) {
    auto& cameraObject = platform::SceneObject::create("Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.add<platform::Camera>();
    camera.orthographicSize = 3.5f;
    auto& follow = cameraObject.add<KVOCamera2DFollow>();
    follow.lookAheadFactor = 3;
    follow.offset = {0, 0.6f};
    // The content's follow camera leads the Mulver by up to 3 units the way it drives, and sits 0.6 above it.
    auto expectCovered = [&] {
        const float lead = follow.lookAheadFactor;
        for (const float side : {-1.f, 1.f}) {
            // Puts the camera by hand at both ends of its lead, the farthest the view gets from
            // the grid's centre.
            cameraObject.setPosition(mulver->position() + platform::Vec2{side * lead, 0.6f});
            const platform::Rect view = camera.worldRect();
            const float w = RuvOruz::worldBoxSize.x;
            // Samples every half cell, so no tile in the view can fall between two sample points.
            const int across = int(view.width / (w / 2)), down = int(view.height / (w / 2));
            for (int i = 0; i <= across; ++i)
                for (int j = 0; j <= down; ++j) {
                    const float x = view.x + i * (w / 2), y = view.y + j * (w / 2);
                    // A cell's position is its centre, so rounding to nearest finds the cell, and
                    // y is negated because rows count downwards.
                    const int cx = int(std::lround(x / w)), cy = int(std::lround(-y / w));
                    ASSERT_NE(grid->getField(cx, cy), nullptr) << "cell " << cx << "," << cy << " side " << side;
                }
        }
    };
    const platform::Vec2 shapes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {3840, 1080}, {768, 1024}, {800, 1280}};
    for (const platform::Vec2 shape : shapes) {
        // Has to come before makeGrid, so that the grid is laid out for this shape from the start.
        platform::Camera::setOutputSize(shape);
        SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
        makeGrid(40, 300, 24, 20);
        expectCovered();
        // Anywhere inside its cell.
        const platform::Vec2 centre = mulver->position();
        // Half a cell is 0.64, so 0.62 brings the Mulver close to either edge while it still
        // belongs to the same column.
        for (const float dx : {-0.62f, 0.62f}) {
            mulver->setPosition(centre + platform::Vec2{dx, 0});
            frame(0.1f);
            expectCovered();
        }
        mulver->setPosition(centre);
        frame(0.1f);
        // The upright shapes start with few columns. Widening the window with the grid in place
        // must add the missing ones within a single frame.
        if (shape.x < shape.y) {
            platform::Camera::setOutputSize({3840, 1080});
            frame();
            expectCovered();
            EXPECT_EQ(grid->getObjectsSize(), grid->mapX * grid->mapY);
        }
        dropGrid();
    }
}

/// The tile shows its cell: placed on it, with the ground, picture and colliders its code asks for.
void expectShowsItsCell(const Field& shown) {
    const platform::Vec2 pos = shown.object().position();
    const platform::Vec2 cell = GameWorld::getRecountedFieldPos(shown.fieldX, shown.fieldY);
    // A failed ASSERT leaves only this function; the calling loop goes on with the next cell,
    // whose trace names it.
    ASSERT_NEAR(pos.x, cell.x, 1e-3f);
    ASSERT_NEAR(pos.y, cell.y, 1e-3f);
    ASSERT_EQ(shown.fieldType, GameWorldHelper::getWorld(shown.fieldX, shown.fieldY));
    // The colliders follow the code alone: a tile that keeps them from its former cell would block
    // the way through air.
    ASSERT_EQ(shown.collisions->activeSelf(), Field::isSolidCode(shown.fieldType));
}

TEST_F(TileGrid, FollowsAMovingMulverAndReskinsRecycledTilesAtTheSurfaceAndDeepDown) {
    slot->worldTypeID = 1;
    for (int x = 0; x < 100; ++x) {
        set(x, 0, M::mineralField);
        set(x, 2, mineralOf(x % 20));
        set(x, 9990, mineralOf(x % 20));
        set(x, 9991, M::mineralNone);
    }
    makeGrid(10, 1);
    const int tiles = grid->getObjectsSize();
    // 40 steps of 0.32 make 12.8 units, ten cells of 1.28, which takes the Mulver from column 10
    // to 20. Each step is a quarter cell, so the grid shifts many times on the way.
    for (int step = 0; step < 40; ++step) {
        mulver->setPosition(mulver->position() + platform::Vec2{0.32f, 0});
        run(1.f / 24);
    }
    const int column = int(std::lround(mulver->position().x / RuvOruz::worldBoxSize.x));
    EXPECT_EQ(column, 20);
    for (int x = column - 3; x <= column + 3; ++x)
        for (int y = -1; y <= 4; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            Field& shown = tile(x, y);
            expectShowsItsCell(shown);
            EXPECT_EQ(shown.backField->activeSelf(), y > 0) << "the surface row is ground: sky behind it";
        }
    EXPECT_EQ(tile(column, 0).getMainField()->sprite.name, "tiles/ice_surface");
    EXPECT_EQ(tile(column, 1).getMainField()->sprite.name, "tiles/ice_ground");
    const auto& mineral = *tile(column, 2).mInsideMineral;
    EXPECT_TRUE(mineral.mineralObj->activeSelf());
    // Column 20 holds code 20 % 20 = 0, and one digit is padded: "minerals/ice_00".
    EXPECT_EQ(mineral.mineralSprite->sprite.name,
              "minerals/ice_" + std::string(column % 20 < 10 ? "0" : "") + std::to_string(column % 20));
    EXPECT_FALSE(tile(column, -1).collisions->activeSelf()) << "air above the surface";

    // A jump deep down: the grid re-centres and every tile rebuilds for its new cell.
    mulver->setPosition(cellPosition(60, 9989));
    // Called directly because the Mulver jumps thousands of rows. The tiles are checked only after
    // another half second of frames.
    grid->repositionWorld();
    run(0.5f);
    EXPECT_EQ(grid->getObjectsSize(), tiles) << "nothing created or destroyed";
    for (int x = 57; x <= 63; ++x)
        for (int y = 9986; y <= 9994; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            expectShowsItsCell(tile(x, y));
        }
    EXPECT_EQ(tile(60, 9990).mInsideMineral->mineralSprite->sprite.name, "minerals/ice_00");
    EXPECT_FALSE(tile(60, 9991).mInsideMineral->groundObj->activeSelf());
    EXPECT_EQ(grid->getField(60, 9989 - 20), nullptr) << "far rows have no tile";
}

TEST_F(TileGrid, TicksOnlyTilesWithAComponentAndNothingWhileTheMulverFallsFast) {
    set(10, 8, M::mineral_stone);
    set(10, 9, M::mineralNone);
    set(12, 8, M::mineral_lawa_0);
    makeGrid(10, 6);
    // The stone and the lava count; the air cell set between them and the plain ground do not.
    EXPECT_EQ(FieldActionsScript::activeTiles.Count(), 2);
    // Both runs last four seconds, so the falling speed alone makes the difference: -6 holds the
    // stone still, -4 lets it drop.
    Player::playerSpeedY = -6;
    run(4);
    EXPECT_EQ(at(10, 8), M::mineral_stone) << "no stone moves while the Mulver falls fast";
    Player::playerSpeedY = -4;
    run(4);
    // The stone has moved down one row, and the cell it left is ground, not air.
    EXPECT_EQ(at(10, 8), M::mineralField);
    EXPECT_EQ(at(10, 9), M::mineral_stone);
}

} // namespace
