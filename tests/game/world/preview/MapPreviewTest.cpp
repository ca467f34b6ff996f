/*
 * Tests the map preview from the rule for a single cell up to whole scenes. The first cases check
 * how code, distance and depth decide a cell's look. Later ones generate a world, build a map by
 * hand from a cell template, a marker and a camera, and then open it to check its refill, its
 * prepared pictures and its cover of the view. The last one drags the map camera and checks its
 * limits. In the hand-built maps the object stays inactive until all its references are set.
 */
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/cells/WorldGenerator.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/preview/MapCellLook.h"
#include "game/world/preview/MapFieldScript.h"
#include "game/world/preview/MapTouchMovableCamera.h"
#include "game/world/preview/MapWorld.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Engine.h"
#include "tests/game/world/scenery/SceneryFacade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Kind = MapCellLook::Kind;
using platform::Ref;
using platform::SceneObject;

// Each row gives a cell code, its distance from the Mulver, its row and whether it counts as
// above, followed by the look expected for it.
TEST(MapCellLook, EachCodeShowsItsLayersBySightAndDepth) {
    struct Case {
        MineralType code;
        float distance;
        int row;
        bool isUp;
        Kind kind;
        int entry;
    };
    // Distance works by size, so -30 shows a mineral just as 30 does, while 41 hides it. At 121
    // plain ground reads as rock, unless the cell counts as above. Row -1 is sky and row 0 already
    // a tunnel, and from row 10000 on even an empty cell or a treasure reads as rock.
    const Case cases[] = {
        {MineralType::mineral_5, 30, 10, false, Kind::Mineral, 5},
        {MineralType::mineral_5, -30, 10, false, Kind::Mineral, 5},
        {MineralType::mineral_5, 41, 10, false, Kind::HiddenMineral, 51},
        {MineralType::mineral_lawa_0, 20, 10, false, Kind::Mineral, 40},
        {MineralType::mineralField, 121, 10, false, Kind::Rock, 46},
        {MineralType::mineralField, 121, 10, true, Kind::Ground, -1},
        {MineralType::mineral_coins, 121, 10, true, Kind::HiddenMineral, 51},
        {MineralType::mineralNone, 5, -1, false, Kind::Sky, -1},
        {MineralType::mineralNone, 5, 0, false, Kind::Tunnel, -1},
        {MineralType::mineralNoneDigging, 5, 3, false, Kind::Open, -1},
        {MineralType::mineralBuildBase, 5, 3, false, Kind::Open, -1},
        {MineralType::mineralWoodHolder, 5, 3, false, Kind::Holder, 47},
        {MineralType::mineralImmortal, 5, 3, true, Kind::Rock, 46},
        {MineralType::mineralNone, 5, 10000, true, Kind::Rock, 46},
        {MineralType::mineral_tresure_0, 1, 12000, true, Kind::Rock, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << code(c.code) << " at " << c.distance << " row " << c.row);
        const MapCellLook look = MapCellLook::of(c.code, c.distance, c.row, c.isUp);
        EXPECT_EQ(look.kind, c.kind);
        EXPECT_EQ(look.entry, c.entry);
        // Everything but the sky has a background behind it, including the cells that show nothing
        // else.
        EXPECT_EQ(look.background, c.kind != Kind::Sky);
        EXPECT_EQ(look.mineral, c.kind == Kind::Mineral || c.kind == Kind::HiddenMineral || c.kind == Kind::Holder);
    }
}

TEST(MapWorldColumns, OnlyScreensWiderThanSixteenByNineWidenTheGrid) {
    EXPECT_EQ(MapWorld::columnsFor({2000, 1000}, 13), 18);
    EXPECT_EQ(MapWorld::columnsFor({1920, 1080}, 13), 13);
    EXPECT_EQ(MapWorld::columnsFor({1024, 768}, 13), 13);
    // A height of 0 has no aspect ratio to compute with, and the grid keeps its 13 columns.
    EXPECT_EQ(MapWorld::columnsFor({1000, 0}, 13), 13);
}

// The engine is declared before the facade, so it exists before the facade is built and outlives
// it. The slot points at the game state the facade sets up.
struct GeneratedWorld : testing::Test {
    platform::Engine engine;
    SceneryFacade game;
    GameSaveData* slot = RuvOruz::game();

    void generate(int world) {
        platform::Random random;
        // A fixed seed for each kind of world gives the same cells on every run, so the counts
        // checked below don't vary.
        random.seed(99 + std::uint64_t(world));
        slot->activeFieldArray = WorldGenerator::createWorld(false, world, random);
        slot->worldTypeID = std::uint8_t(world);
    }
    void set(int x, int y, MineralType value) {
        (*(*slot->activeFieldArray)[std::size_t(x)])[std::size_t(y)] = toCell(value);
    }
};

// Over a generated world of each kind, as the map sees it from the Mulver's own height: the sky is empty,
// minerals show near the Mulver and hide farther off, and far below it everything reads as rock.
TEST_F(GeneratedWorld, EachKindOfWorldShowsSkyNearMineralsAndRockFarBelow) {
    const char* names[] = {"grass", "ice", "cloud"};
    constexpr int MULVER_X = 50, MULVER_Y = 20;
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE(names[world]);
        generate(world);
        int near = 0, hidden = 0;
        for (int x = 0; x < 100; ++x)
            for (int y = -10; y < 140; ++y) {
                const int dx = x - MULVER_X, dy = y - MULVER_Y;
                // The distance is in world units at 1.28 a cell: 3 columns and 4 rows away is 5
                // cells, or 6.4 units.
                const float d = 1.28f * std::sqrt(float(dx * dx + dy * dy));
                // The Mulver's own row counts as above, so the rule that turns far cells into rock
                // starts one row below it.
                const Kind kind = MapCellLook::of(GameWorldHelper::getMapWorldField(x, y), d, y, y <= MULVER_Y).kind;
                if (y < 0) { ASSERT_EQ(kind, Kind::Sky) << x << "," << y; }
                // Limited to rows below the Mulver, because distant cells above it may still show
                // as ground.
                if (dy > 0 && d > MapCellLook::ROCK_SIGHT) { ASSERT_EQ(kind, Kind::Rock) << x << "," << y; }
                if (kind == Kind::Mineral) { ASSERT_LE(d, MapCellLook::MINERAL_SIGHT) << x << "," << y; }
                near += kind == Kind::Mineral;
                hidden += kind == Kind::HiddenMineral;
            }
        // The checks inside the loop would also pass in a world without minerals. These two counts
        // make sure there were enough to judge, and that more are hidden than shown.
        EXPECT_GT(near, 10);
        EXPECT_GT(hidden, near);
    }
}

TEST_F(GeneratedWorld, TheOpenMapRefillsAroundItsCameraAndStopsTheGame) {
    // A 4:3 window isn't wider than 16:9, so the grid keeps the 13 columns expected below.
    platform::Camera::setOutputSize({1024, 768});
    generate(0);
    set(52, 20, MineralType::mineral_3);
    auto& mulver = SceneObject::create("Mulver");
    // World y points up while rows count downwards, so row 20 lies at -1.28 * 20.
    mulver.setPosition({1.28f * 50, -1.28f * 20});
    auto& mainCamera = SceneObject::create("Main");
    mainCamera.add<platform::Camera>();
    mainCamera.setTag("MainCamera");
    auto& mapObject = SceneObject::create("Map");
    mapObject.setActive(false);
    auto& cells = SceneObject::create("Cells", &mapObject);
    // This one cell is the template the grid is filled from. Once the map is active the template
    // itself is switched off, as checked below.
    auto& cell = SceneObject::create("Cell", &mapObject);
    auto& mineral = SceneObject::create("Mineral", &cell).add<platform::SpriteRenderer>();
    auto& field = SceneObject::create("Field", &cell).add<platform::SpriteRenderer>();
    auto& script = cell.add<MapFieldScript>();
    script.mMineral = Ref(&mineral);
    script.mField = Ref(&field);
    script.mBackground = Ref(&SceneObject::create("Back", &cell));
    auto& marker = SceneObject::create("Marker");
    auto& mapCamera = SceneObject::create("MapCamera");
    auto& map = mapObject.add<MapWorld>();
    map.mapWorld = Ref(&cells);
    map.playerObject = Ref(&marker);
    map.realPlayerObject = Ref(&mulver);
    map.movableObject = Ref(&mapCamera);
    map.oneField = Ref(&cell);
    // Activating the object is what builds the grid: the columns are there right after it, with
    // the map still closed and the game's camera on.
    mapObject.setActive(true);

    ASSERT_EQ(MapWorld::get(), &map);
    ASSERT_EQ(map.arrayFields.size(), 13u);
    EXPECT_FALSE(map.isOpened());
    EXPECT_FALSE(cell.activeSelf());
    EXPECT_TRUE(mainCamera.activeSelf());
    // Opening stops the game clock, raises the refill rate, swaps the main camera for the map's
    // and puts that camera on the Mulver, all within this call.
    map.enableMapPreview();
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_FLOAT_EQ(map.refreshRate(), MapWorld::OPEN_RATE);
    EXPECT_FALSE(mainCamera.activeSelf());
    EXPECT_EQ(mapCamera.position(), mulver.position());
    EXPECT_NEAR(map.getDeep(), -20, 1);
    // The grid is centred on the camera: column 6 is the Mulver's, column 8 two cells to its right.
    const MapFieldScript& two = *map.arrayFields[8][6];
    EXPECT_EQ(two.look().kind, Kind::Mineral);
    EXPECT_EQ(two.look().entry, 3);
    EXPECT_FLOAT_EQ(two.object().position().x, 1.28f * 52);
    // Dragged far below the Mulver, the same cell reads as rock; the refill goes on at time scale 0.
    set(52, 120, MineralType::mineral_3);
    // The Mulver stays in row 20, so row 120 is 100 cells or 128 units below it, far enough for
    // the mineral there to read as rock.
    mapCamera.setPosition({1.28f * 50, -1.28f * 120});
    // Three frames of a thirtieth of a second give the refill 0.1 seconds of real time. The game
    // clock stands still, so a refill that counted game time wouldn't happen.
    for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 30);
    EXPECT_EQ(map.arrayFields[8][6]->look().kind, Kind::Rock);
    map.disableMapPreview();
    EXPECT_TRUE(mainCamera.activeSelf());
    EXPECT_FALSE(map.isOpened());
    EXPECT_FLOAT_EQ(map.refreshRate(), MapWorld::CLOSED_RATE);
}

/// The rasterisations held by the sprites of the scene's sprite renderers, each sprite counted once.
std::size_t rastersInScene() {
    std::vector<platform::Sprite> seen;
    std::size_t held = 0;
    for (const SceneObject* root : platform::Engine::current().allRoots())
        for (const auto* renderer : root->getAllInChildren<platform::SpriteRenderer>(true)) {
            const platform::Sprite& drawn = renderer->sprite.sprite();
            // Many cells can share one picture. Without this check its rasterisations would be
            // added once for each cell drawing it.
            if (!drawn || std::ranges::find(seen, drawn) != seen.end()) continue;
            seen.push_back(drawn);
            // One picture can be held in several sizes at once, such as the game's scale and the
            // map's, and each size counts.
            held += drawn.cachedSizes();
        }
    return held;
}

// The map camera draws the scenery and the map cells at half the game's scale. Those pictures are made
// ahead, one a frame while the map is closed, so that opening the map makes none; a new window size
// makes them again.
TEST_F(GeneratedWorld, ThePicturesTheOpenMapDrawsAreMadeAheadOneAFrame) {
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::Renderer renderer;
    renderer.createOffscreen(1024, 768);
    // As a module of the engine the renderer takes part in runFrame, so each frame really draws
    // and would rasterise whatever is lacking.
    engine.addModule(renderer);
    generate(0);
    const platform::Vec2 at{1.28f * 50, -1.28f * 20};
    auto& mulver = SceneObject::create("Mulver");
    mulver.setPosition(at);
    auto& mainCamera = SceneObject::create("Main");
    mainCamera.setTag("MainCamera");
    // The map camera further down uses 7, twice this value, so it sees twice the height and draws
    // the same pictures at half the size.
    mainCamera.add<platform::Camera>().orthographicSize = 3.5f;
    mainCamera.setPosition(at);
    auto sprite = [](SceneObject& parent, const char* name, const char* picture, platform::Vec2 size) {
        auto& drawn = SceneObject::create(name, &parent).add<platform::SpriteRenderer>();
        drawn.sprite = picture;
        drawn.size = size;
        return Ref(&drawn);
    };
    auto& scenery = SceneObject::create("Scenery");
    scenery.setPosition(at);
    sprite(scenery, "Hills", "backgrounds/grass_far", {16, 8});
    sprite(scenery, "Earth", "backgrounds/grass_wall_0", {16, 10});
    auto& mapObject = SceneObject::create("Map");
    mapObject.setActive(false);
    auto& cells = SceneObject::create("Cells", &mapObject);
    auto& cell = SceneObject::create("Cell", &mapObject);
    auto& script = cell.add<MapFieldScript>();
    script.mBackground = Ref(&SceneObject::create("Back", &cell));
    sprite(*script.mBackground, "Wall", "tiles/grass_tunnel", {1.28f, 1.28f});
    script.mField = sprite(cell, "Ground", "tiles/grass_ground", {1.28f, 1.28f});
    script.mMineral = sprite(cell, "Mineral", "", {1.28f, 1.28f});
    auto& mapCamera = SceneObject::create("MapCamera");
    auto& mapView = mapCamera.add<platform::Camera>();
    mapView.orthographicSize = 7;
    // The map camera is off while the map is closed. The preparation still needs its size, which
    // is why mapView is handed to doneFor below.
    mapCamera.setActive(false);
    auto& map = mapObject.add<MapWorld>();
    map.mapWorld = Ref(&cells);
    map.playerObject = Ref(&SceneObject::create("Marker"));
    map.realPlayerObject = Ref(&mulver);
    map.movableObject = Ref(&mapCamera);
    map.oneField = Ref(&cell);
    mapObject.setActive(true);

    // The second window size makes the pictures of the first one unfit, so the whole preparation
    // has to run again and is measured again.
    for (const platform::Vec2 window : {platform::Vec2{1024, 768}, platform::Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
        renderer.setOutputSize(int(window.x), int(window.y));
        // Lets one frame pass so that the map can take in the new window size before its progress
        // is read.
        engine.runFrame(1.f / 60);
        int frames = 0;
        // The pictures are made on a thread of their own: the frames wait a little for it.
        for (std::size_t held = rastersInScene(); !map.warmUpState().doneFor(mapView) && frames < 20000; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.runFrame(1.f / 60);
            const std::size_t now = rastersInScene();
            // Compares with the frame before. A total may grow by one at most, so work done in a
            // burst fails at the frame in which it happens.
            ASSERT_LE(now, held + 1) << "more than one picture in a frame";
            held = now;
        }
        ASSERT_TRUE(map.warmUpState().doneFor(mapView));
        // The hills, the earth, the cell's wall and ground, and the map's pictures of the grass world.
        EXPECT_GT(map.warmUpState().plannedJobs().size(), 30u);
        // Guards the check inside the loop: had everything been ready from the start, the loop
        // would have measured nothing.
        EXPECT_GT(frames, 20) << "one picture a frame";

        // The frame draws through the renderer: the map camera now, the game's camera no more.
        map.enableMapPreview();
        // Taken after opening but before the first drawn frame, so any picture made for that frame
        // shows as a difference.
        const std::size_t before = rastersInScene();
        engine.runFrame(1.f / 60);
        EXPECT_EQ(rastersInScene(), before) << "the open map made pictures";
        // Counts the columns that show at least one mineral. With none in view, the result above
        // would say nothing about the mineral pictures.
        const std::size_t shownMinerals = std::ranges::count_if(map.arrayFields, [](const auto& column) {
            return std::ranges::any_of(column, [](const auto& c) { return c->look().kind == Kind::Mineral; });
        });
        EXPECT_GT(shownMinerals, 0u);
        // The map has to be closed again, because the pictures for the next window size are made
        // while it is closed.
        map.disableMapPreview();
    }
}

/// A number the game scenes give a setting of one of their objects, as written in the scene file.
float sceneSetting(const std::string& scene, const std::string& pattern) {
    std::ifstream in(std::filesystem::path(MULVER_SOURCE_CONTENT_DIR) / "scenes" / scene);
    std::stringstream text;
    text << in.rdbuf();
    const std::string read = text.str();
    std::smatch found;
    // A file that can't be read gives an empty text and ends here too. The callers require a value
    // above 0, so a changed scene layout fails the test instead of passing with a default.
    if (!std::regex_search(read, found, std::regex(pattern))) return 0;
    return std::stof(found[1].str());
}

// The game scenes' map grid covers the map camera's whole view on any screen, wherever the camera stands
// inside its cell.
TEST_F(GeneratedWorld, TheScenesMapCellsCoverTheMapCamerasView) {
    for (const std::string scene : {"Grass.xml", "Ice.xml", "Cloud.xml"}) {
        SCOPED_TRACE(scene);
        // The grid width and the camera size come from the scene files themselves, so changing
        // either one there is tested against the other.
        const float columns = sceneSetting(scene, "<MapWorld X=\"([0-9]+)\"");
        const float orthographicSize =
            sceneSetting(scene, "name=\"MapCamera\"[^\n]*\n\\s*<Camera orthographicSize=\"([0-9.]+)\"");
        ASSERT_GT(columns, 0);
        ASSERT_GT(orthographicSize, 0);
        for (const platform::Vec2 window : {platform::Vec2{1024, 768}, platform::Vec2{1920, 1080},
                                            platform::Vec2{2560, 1080}, platform::Vec2{3440, 1000}}) {
            SCOPED_TRACE(std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
            platform::Camera::setOutputSize(window);
            generate(0);
            // Everything with a place in this scene hangs below one root, so a single destroy
            // clears it before the next window size.
            auto& root = SceneObject::create("Root");
            auto& mapObject = SceneObject::create("Map", &root);
            mapObject.setActive(false);
            auto& cell = SceneObject::create("Cell", &mapObject);
            auto& script = cell.add<MapFieldScript>();
            script.mBackground = Ref(&SceneObject::create("Back", &cell));
            auto& marker = SceneObject::create("Marker", &root);
            auto& mapCamera = SceneObject::create("MapCamera", &root);
            auto& view = mapCamera.add<platform::Camera>();
            view.orthographicSize = orthographicSize;
            auto& map = mapObject.add<MapWorld>();
            map.X = int(columns);
            map.mapWorld = Ref(&SceneObject::create("Cells", &mapObject));
            map.playerObject = Ref(&marker);
            map.realPlayerObject = Ref(&marker);
            map.movableObject = Ref(&mapCamera);
            map.oneField = Ref(&cell);
            mapObject.setActive(true);
            map.enableMapPreview();
            // The cells sit on a fixed raster while the camera moves freely. Start, middle and
            // almost the end of a cell in both directions give nine positions, among them those
            // where the margin at an edge is smallest.
            for (const float fx : {0.f, 0.5f, 0.99f})
                for (const float fy : {0.f, 0.5f, 0.99f}) {
                    mapCamera.setPosition({1.28f * (50 + fx), -1.28f * (60 + fy)});
                    map.updateFields();
                    // The limits start out reversed, so the first cell replaces all four of them.
                    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
                    for (const auto& column : map.arrayFields)
                        for (const auto& c : column) {
                            const platform::Vec2 at = c->object().position();
                            // A cell's position is its centre, and half a cell of 1.28 is 0.64.
                            left = std::min(left, at.x - 0.64f), right = std::max(right, at.x + 0.64f);
                            bottom = std::min(bottom, at.y - 0.64f), top = std::max(top, at.y + 0.64f);
                        }
                    const platform::Rect seen = view.worldRect();
                    EXPECT_LE(left, seen.x) << fx << "," << fy;
                    EXPECT_GE(right, seen.xMax()) << fx << "," << fy;
                    EXPECT_LE(bottom, seen.y) << fx << "," << fy;
                    EXPECT_GE(top, seen.yMax()) << fx << "," << fy;
                }
            root.destroy();
            // A frame runs after the destroy, before the next map is created.
            engine.runFrame(1.f / 60);
        }
    }
}

TEST(MapCamera, DragsWithTheFingerAndStaysInTheWorld) {
    platform::Engine engine;
    auto& mulver = SceneObject::create("Mulver");
    mulver.setPosition({60, -100});
    auto& camera = SceneObject::create("MapCamera").add<MapTouchMovableCamera>();
    camera.movableObject = Ref(&mulver);
    camera.object().setPosition({60, -100});
    // The first call, with true, marks where the finger goes down and leaves the camera in place.
    // The calls with false move it by the difference from the last point.
    camera.drag({300, 300}, true);
    camera.drag({400, 300}, false);
    // The picture follows the finger, so the camera goes the other way: 100 pixels to the right
    // move it 3.5 units left, from 60 to 56.5.
    EXPECT_NEAR(camera.object().position().x, 56.5f, 1e-4f);
    camera.drag({400, 200}, false);
    EXPECT_NEAR(camera.object().position().y, -103.5f, 1e-4f) << "dragging up looks further down";
    struct Case {
        platform::Vec2 at, expected;
    };
    // Sideways the camera stays between 0 and 130, and at the top it stops at 2. Downwards it may
    // go 200 units below the Mulver, so with the Mulver at -100 the limit is -300. The last case
    // lies within the limits and isn't moved.
    for (const Case& c : {Case{{-5, -100}, {0, -100}}, Case{{140, 3}, {130, 2}}, Case{{60, -500}, {60, -300}},
                          Case{{60, -13000}, {60, -300}}, Case{{60, -290}, {60, -290}}}) {
        camera.object().setPosition(c.at);
        camera.clamp();
        EXPECT_EQ(camera.object().position(), c.expected);
    }
    // Near the bottom the world's own end counts first. 200 units below the Mulver would be
    // -12900, but 10000 rows of 1.28 end at -12800.
    mulver.setPosition({60, -12700});
    camera.object().setPosition({60, -13000});
    camera.clamp();
    EXPECT_EQ(camera.object().position(), (platform::Vec2{60, -12800}));
}

} // namespace
