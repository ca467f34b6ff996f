/*
 * Opens the real menu and follows the shown model through two rounds of its digging loop, checking
 * that its stone pile appears, falls and hides at the right times. The test first finds the one
 * active model and its stones, then restarts the loop and counts frames from there. Its timings
 * therefore depend on the menu's own animation clips.
 */
#include "game/world/scenery/menu/DiggableFallingStonesScript.h"
#include "game/world/scenery/menu/PlayerAutoMoveScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

#include "tests/game/screens/menu/MenuFixture.h"

namespace {

using MenuScene = menu_test::MenuFixture;

// The menu's Mulver digs into its cell every 7 seconds of its loop; each time the surface breaks, the pile of
// stones shows and falls from the start again.
TEST_F(MenuScene, TheShownMulversStonesFallEachTimeItDigsThrough) {
    openMenu();
    auto* preview = engine.activeScene().find("MenuMulver");
    ASSERT_NE(preview, nullptr);
    auto* chooser = preview->get<PlayerAutoMoveScript>();
    ASSERT_NE(chooser, nullptr);
    platform::SceneObject* model = nullptr;
    // Models that are not in the scene are skipped, and so are inactive ones.
    for (int i = 0; i < 4; ++i)
        if (auto* m = preview->findChild("Model" + std::to_string(i)); m && m->activeSelf()) model = m;
    ASSERT_NE(model, nullptr) << "one model is shown";
    auto* stones = model->findChild("Stones");
    ASSERT_NE(stones, nullptr);
    ASSERT_NE(stones->get<DiggableFallingStonesScript>(), nullptr);
    auto* stone = stones->findChild("Stone0");
    ASSERT_NE(stone, nullptr);
    auto* fall = stones->get<platform::Animator>();
    ASSERT_NE(fall, nullptr);
    auto* loop = model->get<platform::Animator>();
    ASSERT_NE(loop, nullptr);
    // The waits below count from this restart; without it the loop would already be some way in
    // after the menu opened.
    loop->play(loop->currentState());

    // The waits add up to one loop, 3.3 + 0.2 + 0.6 + 2.9 = 7 s, so the second round meets the
    // same moments as the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frames(int(3.3f * 60));
        EXPECT_FALSE(stones->activeInHierarchy()) << "whole until the drill is through";
        frames(int(0.2f * 60));
        ASSERT_TRUE(stones->activeInHierarchy());
        EXPECT_TRUE(fall->isInState(DiggableFallingStonesScript::FALL_STATE));
        EXPECT_LT(fall->normalizedTime(), 0.3f) << "the fall starts from its first frame";
        const float startY = stone->localPosition().y;
        frames(int(0.6f * 60));
        EXPECT_LT(stone->localPosition().y, startY - 0.3f) << "the stones fall into the hole";
        frames(int(2.9f * 60));
        EXPECT_FALSE(stones->activeInHierarchy());
    }
}

} // namespace
