/*
 * Checks how the sprite manager answers lookups and which instance is reachable through factory().
 * The tables are public members that start out empty, so the tests fill them with numbered names
 * and read off which entry each getter picks. Instances are attached to scene objects, and
 * creating or destroying those objects decides what factory() returns.
 */
#include "game/state/media/FactorySpriteManager.h"

#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

struct GameSprites : testing::Test {
    platform::Engine engine;
};

// Entry i is named with the prefix and i, so named(3, "m") gives m0, m1, m2 and a returned name
// reveals the index that was read.
std::vector<platform::SpriteName> named(int count, const std::string& prefix) {
    std::vector<platform::SpriteName> table;
    for (int i = 0; i < count; ++i) table.emplace_back(prefix + std::to_string(i));
    return table;
}

} // namespace

TEST_F(GameSprites, GettersAnswerEmptyOutsideTheirTables) {
    auto& sprites = platform::SceneObject::create("Sprites").add<FactorySpriteManager>();
    EXPECT_EQ(sprites.getMineral(MineralType::mineral_0).name, "");
    EXPECT_EQ(sprites.getUnknown().name, "");
    EXPECT_EQ(sprites.getBaseSprite().name, "");
    // Fifty entries end at index 49, one short of the entry the getter reads, so the answer stays
    // empty until the table has 51.
    sprites.mineralTexture = named(50, "m");
    EXPECT_EQ(sprites.getUnknown().name, "") << "entry 50 is needed";
    sprites.mineralTexture = named(51, "m");
    EXPECT_EQ(sprites.getUnknown().name, "m50");
    EXPECT_EQ(sprites.getMineralName(MineralType::mineral_3), "m3");
    EXPECT_EQ(sprites.getMineral(MineralType::mineralNone).name, "");
    sprites.texActionSprites = named(8, "a");
    EXPECT_EQ(sprites.getDiamond().name, "a6");
    EXPECT_EQ(sprites.getActionTexture(-1).name, "");
    // These names do not come from texActionSprites, whose entries are a0 to a7 here. Indices 0 to
    // 7 have a name, and those outside give an empty string.
    EXPECT_EQ(sprites.getActionTextureName(0), "action_2");
    EXPECT_EQ(sprites.getActionTextureName(7), "ico_money");
    EXPECT_EQ(sprites.getActionTextureName(8), "");
    EXPECT_EQ(sprites.getActionTextureName(-1), "");
    sprites.baseBuildingsTexture = named(2, "b");
    EXPECT_EQ(sprites.getBaseSprite().name, "b0");
    EXPECT_EQ(sprites.getDestroyedBaseSprite().name, "b1");
    sprites.fieldTexture = "tiles/grass_ground";
    EXPECT_EQ(sprites.getUnknownForMainMenu().name, "tiles/grass_ground");
}

TEST_F(GameSprites, EachSceneMayCarryItsOwnAndTheFirstLiveOneServes) {
    auto& first = platform::SceneObject::create("Sprites").add<FactorySpriteManager>();
    EXPECT_EQ(FactorySpriteManager::factory(), &first);
    auto& second = platform::SceneObject::create("More sprites").add<FactorySpriteManager>();
    platform::Ref<FactorySpriteManager> secondRef(&second);
    EXPECT_EQ(FactorySpriteManager::factory(), &first);
    engine.runFrame(1.f / 60);
    EXPECT_TRUE(secondRef) << "a second copy is not removed";
    EXPECT_NE(&first.object().scene(), &engine.keptScene()) << "nor is one kept across scenes";
    first.object().destroy();
    // The second instance is still alive but is not promoted: an instance created while another
    // was registered stays unregistered, and the next one created takes the free place.
    EXPECT_EQ(FactorySpriteManager::factory(), nullptr);
    auto& third = platform::SceneObject::create("Next scene's sprites").add<FactorySpriteManager>();
    EXPECT_EQ(FactorySpriteManager::factory(), &third);
}
