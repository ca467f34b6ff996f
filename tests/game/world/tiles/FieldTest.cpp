/*
 * Checks tiles against the world's cell codes: what a tile shows and collides with, which faces
 * stay solid, how landings hurt and how digging ends. Most tests write codes into the world first,
 * lay a grid of tiles around a cell with makeGrid, and then look at single tiles. Codes change
 * later either through updateWorld, which also refreshes the tiles, or through a plain set
 * followed by an explicit refresh. The face table test needs no world at all and works on a bare 3
 * by 3 neighbourhood.
 */
#include "game/world/cells/WorldLogic.h"
#include "game/world/tiles/FieldInsideScript.h"
#include "game/world/tiles/FieldToPlayerCollision.h"
#include "game/world/tiles/components/BaseFieldComponent.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/world/TileWorldFixture.h"

#include <cmath>
#include <optional>

using namespace tile_test;
using M = MineralType;

namespace {

using Tiles = TileWorld;

// An empty reference counts as not shown, and so does an object whose parent is switched off.
bool shown(const platform::Ref<platform::SceneObject>& object) { return object && object->activeInHierarchy(); }

TEST_F(Tiles, ShowWhatTheirCodeAsks) {
    struct Case {
        M code;
        bool ground, mineral, solid;
        const char* special; // the special object shown, or null
        std::optional<FieldComponentClass> component;
    };
    using C = FieldComponentClass;
    const Case cases[] = {
        {M::mineral_5, true, true, true, nullptr, {}},
        {M::mineral_coins, true, true, true, nullptr, {}},
        {M::mineral_tresure_2, true, true, true, nullptr, {}},
        {M::mineral_lawa_1, true, false, true, "Lawa", C::LawaComponent},
        {M::mineral_gas_0, true, false, true, "Gas", C::GasComponent},
        {M::mineral_stone, true, false, true, "Stone", C::StoneComponent},
        {M::mineral_water, true, false, true, "Water", C::WaterComponent},
        {M::mineral_thunder, true, false, true, "Thunder", C::ThunderComponent},
        {M::mineralImmortal, true, false, true, nullptr, {}},
        {M::mineralWoodHolder, false, false, false, "Holder", C::WoodenHolderComponent},
        {M::mineralNoneDigging, true, false, false, nullptr, {}},
        {M::mineralField, true, false, true, nullptr, {}},
        {M::mineralNone, false, false, false, nullptr, {}},
        {M::mineralBuildBase, false, false, false, nullptr, {}},
        {M::MineralLawaExplosion, true, false, true, nullptr, {}},
        {M::MineralExplosion2, false, false, false, "", C::SmallExplosionComponent},
        {mineralOf(29), true, false, true, nullptr, {}},
    };
    makeGrid(10, 10);
    // The same tile takes all the codes in turn, so each case also checks that the one before was
    // cleaned up: after lava, the gas case fails if the Lawa object still shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(code(c.code));
        set(10, 12, c.code);
        // Makes the tile read the code just written; set alone leaves it showing the old one.
        GameWorldHelper::updateActualStatus(10, 12);
        Field& field = tile(10, 12);
        const FieldInsideScript& inside = *field.mInsideMineral;
        const FieldActionsScript& host = *inside.fieldScript;
        EXPECT_EQ(field.fieldType, c.code);
        EXPECT_EQ(shown(inside.groundObj), c.ground);
        EXPECT_EQ(shown(inside.mineralObj), c.mineral);
        EXPECT_EQ(shown(field.collisions), c.solid);
        EXPECT_EQ(shown(field.collisionsFallingChecker), !WorldLogic::isEmptyField(c.code));
        EXPECT_EQ(host.classAddedType, c.component);
        // The set of active tiles must hold a host exactly while it has a component.
        EXPECT_EQ(FieldActionsScript::activeTiles.contains(&host), c.component.has_value());
        for (const char* special : {"Lawa", "Gas", "Stone", "Water", "Thunder", "Holder"})
            EXPECT_EQ(shown(platform::Ref(host.object().findChild(special))),
                      c.special && std::string(c.special) == special)
                << special;
        // Counting the components catches an old one left beside the new, which the class check
        // above would miss.
        EXPECT_EQ(host.object().getAll<BaseFieldComponent>().size(), c.component ? 1u : 0u);
    }
    set(10, 12, M::mineralImmortal);
    GameWorldHelper::updateActualStatus(10, 12);
    EXPECT_EQ(tile(10, 12).getMainField()->sprite.name, "tiles/grass_rock");
}

TEST_F(Tiles, ClearUnfinishedStatesTheyAreMovedOnto) {
    set(30, 20, M::MineralExplosion);
    set(31, 20, M::mineralNoneDigging);
    set(32, 20, M::MineralExplosion2);
    // The grid starts around column 10, well away from the unfinished cells, so tiles only reach
    // them when the Mulver is moved to column 31.
    makeGrid(10, 20);
    mulver->setPosition(cellPosition(31, 20));
    run(1.f / 4);
    EXPECT_EQ(at(30, 20), M::mineralNone);
    EXPECT_EQ(at(31, 20), M::mineralNone);
    EXPECT_EQ(at(32, 20), M::MineralExplosion2) << "a breaking holder clears itself";
    EXPECT_FALSE(shown(tile(30, 20).mInsideMineral->groundObj));
    // Together with the first quarter second this gives the breaking holder about 1.55 s to
    // finish.
    run(1.3f);
    EXPECT_EQ(at(32, 20), M::mineralNone);
}

TEST_F(Tiles, SolidFacesAreOnlyWhereTheNeighbourIsOpen) {
    // Row 9 is air, and the open cell at (12, 10) makes a pit in the ground row below it.
    for (int x = 8; x <= 12; ++x) set(x, 9, M::mineralNone);
    set(12, 10, M::mineralNone);
    makeGrid(10, 9);
    // The colliders are read by index: 0 is the top face, 1 the right side and 3 the left.
    auto edgesOf = [&](int x, int y) { return tile(x, y).solidEdges->getAll<platform::EdgeCollider>(); };
    const auto flat = edgesOf(10, 10);
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_TRUE(flat[0]->enabled()) << "top under air";
    EXPECT_FALSE(flat[1]->enabled());
    EXPECT_FALSE(flat[2]->enabled());
    EXPECT_FALSE(flat[3]->enabled());
    const auto top = flat[0]->points();
    // The ends lie half a tile from the centre, 1.28 / 2 = 0.64. The order of the points matters,
    // as it decides which side of the edge is solid.
    EXPECT_EQ(top[0].x, 0.64f) << "walked right to left: solid below";
    EXPECT_EQ(top[1].x, -0.64f);

    // At (11, 10) the ground ends at a pit: the top's right end turns down its own side, which is exposed.
    const auto edge = edgesOf(11, 10);
    EXPECT_TRUE(edge[0]->enabled());
    EXPECT_TRUE(edge[1]->enabled());

    // Digging the pit shut re-reads the neighbours.
    EXPECT_TRUE(GameWorldHelper::updateWorld(M::mineralField, 12, 10));
    // The filled pit covers the right side of its neighbour, and gets a top face of its own
    // because (12, 9) is still air.
    EXPECT_FALSE(edgesOf(11, 10)[1]->enabled());
    EXPECT_TRUE(edgesOf(12, 10)[0]->enabled());
}

TEST(FieldFacesTable, GhostsFollowTheOutline) {
    using F = FieldFaces;
    // Rows run upwards here, 0 below the cell, 1 its own row and 2 above it; columns run from left
    // to right. True means solid.
    F::Around around{};
    // Ground to the left and right, air above, rock above right.
    around[1] = {true, true, true};
    around[0] = {true, true, true};
    around[2] = {false, false, true};
    const auto faces = F::compute(around);
    EXPECT_TRUE(faces[0].exposed);
    // The top face runs from right to left, so its previous end is the right one and its next end
    // the left.
    EXPECT_EQ(faces[0].prevTurn, F::Turn::Concave) << "the right end meets a wall going up";
    EXPECT_EQ(faces[0].nextTurn, F::Turn::Straight);
    const auto top = F::segment(F::Side::Top, faces[0], 1.28f);
    EXPECT_EQ(top.prevGhost.x, 0.64f);
    // The ghost lies one tile beyond the face's end, up the wall: 0.64 + 1.28 = 1.92. On the flat
    // left end it goes on sideways to -0.64 - 1.28 = -1.92.
    EXPECT_NEAR(top.prevGhost.y, 1.92f, 1e-5f);
    EXPECT_NEAR(top.nextGhost.x, -1.92f, 1e-5f);
    // Opening the left neighbour turns that end down the cell's own side, so its ghost drops to
    // 0.64 - 1.28 = -0.64.
    around[1][0] = false;
    const auto corner = F::compute(around);
    EXPECT_EQ(corner[0].nextTurn, F::Turn::Convex);
    EXPECT_TRUE(corner[3].exposed);
    EXPECT_NEAR(F::segment(F::Side::Top, corner[0], 1.28f).nextGhost.y, -0.64f, 1e-5f);
}

// A flat hull dragged across a row of tiles slides over every seam without a bump.
TEST_F(Tiles, AHullSlidesAcrossTileSeams) {
    makeGrid(20, 0);
    auto& body = platform::SceneObject::create("Hull");
    // Row 0 has its top at 0.64 and the hull is 0.4 high, so a centre 0.2 above that rests it on
    // the ground.
    body.setPosition({1.28f * 16, 0.64f + 0.2f});
    auto& rb = body.add<platform::Rigidbody>();
    rb.setFixedRotation(true);
    rb.setNeverSleep(true);
    auto& hull = body.add<platform::BoxCollider>();
    hull.setSize({0.8f, 0.4f});
    hull.setFriction(0);
    // Lets the hull settle before its height is recorded, so that the first contact does not count
    // as a bump.
    run(0.5f);
    float lowest = body.position().y, highest = lowest;
    for (int i = 0; i < 150; ++i) {
        // The sideways speed is renewed each frame while the vertical speed is kept, so a kick
        // from a seam still shows in the height.
        rb.setVelocity({4, rb.velocity().y});
        frame();
        lowest = std::min(lowest, body.position().y);
        highest = std::max(highest, body.position().y);
        // A seam that acts as a small wall would cut the speed of 4 at once.
        ASSERT_GT(rb.velocity().x, 3.5f) << "caught at x " << body.position().x;
    }
    EXPECT_GT(body.position().x, 1.28f * 22);
    EXPECT_LT(highest - lowest, 0.02f);
}

TEST_F(Tiles, AHardLandingHurtsOnceWithinItsPause) {
    makeGrid(10, 5);
    auto& landing = *tile(10, 6).solidEdges->get<FieldToPlayerCollision>();
    Player::playerSpeedY = -10;
    // Hands the collision straight to the script, so that the impact speed is exact and no body
    // has to fall.
    auto land = [&](float v) {
        platform::Collision collision;
        collision.relativeVelocity = {0, v};
        landing.onCollisionEnter(collision);
    };
    land(-7.9f);
    EXPECT_TRUE(player->groundHits.empty());
    // The threshold lies between 7.9 and 8.0; at 8.0 the hit is 0.3 * 80 = 24.
    land(-8.0f);
    ASSERT_EQ(player->groundHits.size(), 1u);
    EXPECT_FLOAT_EQ(player->groundHits[0], 0.3f * 80);
    EXPECT_TRUE(RuvOruz::blockControllAfterHit);
    land(-15.2f);
    EXPECT_EQ(player->groundHits.size(), 1u) << "within 400 ms";
    // Outlasts the 400 ms pause, which both gives back control and allows the next hit, now 1.5 *
    // 150 = 225.
    run(0.45f);
    EXPECT_FALSE(RuvOruz::blockControllAfterHit);
    land(-15.2f);
    ASSERT_EQ(player->groundHits.size(), 2u);
    EXPECT_FLOAT_EQ(player->groundHits[1], 1.5f * 150);
    EXPECT_EQ(FieldToPlayerCollision::impactFactor(11), 0.6f);
    EXPECT_EQ(FieldToPlayerCollision::impactFactor(14), 0.6f);
}

TEST_F(Tiles, DiggingWipesTheGroundAwayAndEndsInAir) {
    makeGrid(10, 5);
    Field& dug = tile(10, 6);
    const auto& mask = *dug.mInsideMineral->alphaSprite;
    dug.digField(DIG_DIRECTION::DIG_NONE, 1);
    EXPECT_FALSE(mask.object().activeSelf());
    // The cell's code has to say that it is being dug before the dig with a direction starts.
    GameWorldHelper::updateWorld(M::mineralNoneDigging, 10, 6);
    dug.digField(DIG_DIRECTION::DIG_DOWN, 0.5f);
    EXPECT_TRUE(mask.object().activeSelf());
    EXPECT_FALSE(shown(dug.collisions)) << "a cell being dug lets the Mulver in";
    run(0.25f);
    EXPECT_LT(mask.object().localPosition().y, 0.f) << "the mask moves down across the tile";
    // Stopping after a quarter second still leaves air at once, with the mask put away for the
    // next use.
    dug.stopDiggingField();
    EXPECT_EQ(at(10, 6), M::mineralNone);
    EXPECT_FALSE(mask.object().activeSelf());
    EXPECT_FALSE(shown(dug.mInsideMineral->groundObj));
}

} // namespace
