/*
 * Builds small menu scenes by hand and checks how the preview player, its dig effects, a dug cell
 * and the falling stones switch themselves on and off. Each test hangs scripts on objects whose
 * animators hold just the states that test needs, then drives the scripts by direct calls, by
 * setActive or by frames. Objects are mostly assembled while switched off, so that the scripts
 * first become active with their references filled in. The checks read back the visible result:
 * active flags, animator state and speed, and the mirrored scale.
 */
#include "game/world/scenery/menu/DiggableFallingStonesScript.h"
#include "game/world/scenery/menu/DiggableFieldScript.h"
#include "game/world/scenery/menu/PlayerAutoMoveScript.h"
#include "platform/core/Random.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

using platform::Ref;
using platform::SceneObject;

/// An animator with states of those names, each over a one-second clip.
platform::Animator& animatorWith(SceneObject& object, std::initializer_list<std::string> stateNames) {
    auto& anim = object.add<platform::Animator>();
    for (const auto& name : stateNames) {
        platform::AnimationClip clip;
        clip.name = name + "_clip";
        anim.clips.push_back(clip);
        anim.states.push_back({name, name + "_clip", 1});
    }
    // These are the parameter names the tests read back through getFloat and getBool, so a renamed
    // one breaks them here first.
    anim.parameters = {{"driveSpeed", platform::ParameterKind::Float, 0},
                       {"isDigging", platform::ParameterKind::Bool, 0},
                       {"hit", platform::ParameterKind::Trigger, 0}};
    return anim;
}

// Members are destroyed in reverse order, so the sprite library goes before the engine.
struct MenuPreview : testing::Test {
    platform::Engine engine;
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
};

TEST_F(MenuPreview, OneModelOfTheDrawIdlesAndADrawPastTheModelsShowsNone) {
    // With four models and then with two: in the second pass a draw of 1 shows Model1, while a
    // draw of 2 has no model to show.
    for (const std::size_t models : {4u, 2u}) {
        auto& menu = SceneObject::create("Menu");
        menu.setActive(false);
        auto& mover = menu.add<PlayerAutoMoveScript>();
        for (std::size_t i = 0; i < models; ++i) {
            auto& model = SceneObject::create("Model" + std::to_string(i), &menu);
            // Both states exist on the model so that the check below can tell them apart: Model2
            // could idle as level 0 or level 2, and must stay at level 0.
            animatorWith(model, {PlayerUpgradeScript::idleState(0), PlayerUpgradeScript::idleState(int(i))});
            mover.players.emplace_back(&model.add<PlayerUpgradeScript>());
        }
        menu.setActive(true);
        frame();
        std::vector<int> seen(PlayerAutoMoveScript::MODEL_LOOKS);
        // Many draws on one menu give each look a chance to turn up, and also check that the model
        // of the draw before is switched off again. The drawn number indexes the counts directly,
        // so it must stay within 0 to MODEL_LOOKS - 1.
        for (int draw = 0; draw < 80; ++draw) {
            mover.restartPlayerPos();
            ++seen[std::size_t(mover.activePlayer)];
            int shown = 0;
            for (std::size_t i = 0; i < models; ++i) {
                PlayerUpgradeScript& model = *mover.players[i];
                if (!model.object().activeSelf()) continue;
                ++shown;
                EXPECT_EQ(int(i), mover.activePlayer);
                ASSERT_TRUE(model.animator()->enabled());
                EXPECT_FLOAT_EQ(model.animator()->getFloat("driveSpeed"), 0.5f);
                EXPECT_FALSE(model.animator()->getBool("isDigging"));
                // Switched on by the drive speed first, the model keeps its first level id.
                EXPECT_EQ(model.animator()->currentState(), PlayerUpgradeScript::idleState(0));
            }
            EXPECT_EQ(shown, mover.activePlayer < int(models) ? 1 : 0);
        }
        // A look that was not drawn once in the 80 tries fails here.
        for (int count : seen) EXPECT_GT(count, 0);
        menu.destroy();
        frame();
    }
}

TEST_F(MenuPreview, DigEffectsSwapBetweenSidewaysAndDown) {
    auto& model = SceneObject::create("Model");
    model.setActive(false);
    animatorWith(model, {"IdleAnim_0"});
    auto& right = SceneObject::create("Right", &model);
    // The effects carry dig states for level 2 alone, so the level id the script settles on
    // decides whether the right state can play.
    auto& rightAnim = animatorWith(right, {PlayerUpgradeScript::rightDigState(2)});
    auto& down = SceneObject::create("Down", &model);
    auto& downAnim = animatorWith(down, {PlayerUpgradeScript::downDigState(2)});
    auto& script = model.add<PlayerUpgradeScript>();
    script.animRightDig = Ref(&rightAnim);
    script.animDownDig = Ref(&downAnim);
    model.setActive(true);
    // Switching the model on does not start anything: the animators stay disabled until
    // startIdleAnim and a dig call enable them.
    EXPECT_FALSE(script.animator()->enabled());
    EXPECT_FALSE(rightAnim.enabled());
    script.startIdleAnim(2);
    EXPECT_EQ(script.levelId(), 2) << "the level id is taken while the player was off";
    // The idle is already running, so the 3 is ignored and the dig states below still use level 2.
    script.startIdleAnim(3);
    EXPECT_EQ(script.levelId(), 2);
    script.updateRightDig(1.5f);
    EXPECT_TRUE(right.activeSelf());
    EXPECT_FALSE(down.activeSelf());
    EXPECT_TRUE(rightAnim.enabled());
    EXPECT_FLOAT_EQ(rightAnim.speed, 1.5f);
    EXPECT_EQ(rightAnim.currentState(), "Player_2_RightDiggingAnim");
    // Starting one direction must put the other away, both its object and its animator, or two
    // drills would show at once.
    script.updateDownDig(2);
    EXPECT_FALSE(right.activeSelf());
    EXPECT_FALSE(rightAnim.enabled());
    EXPECT_EQ(downAnim.currentState(), "Player_2_DownDiggingAnim");
    script.updateDigging(false);
    EXPECT_FALSE(down.activeSelf());
    script.playerDie();
    EXPECT_FALSE(script.animator()->enabled());
    EXPECT_FALSE(downAnim.enabled());
    // After playerDie a dig request has to be ignored; otherwise the effect would show beside a
    // player that is switched off.
    script.updateDigging(true);
    EXPECT_FALSE(down.activeSelf()) << "no digging effects while the player is off";
}

TEST_F(MenuPreview, ADugCellFacesItsWayPlaysOnceAndHidesAfterItsTime) {
    auto& cellObject = SceneObject::create("Cell");
    auto& anim = animatorWith(cellObject, {DiggableFieldScript::HORIZONTAL_STATE, DiggableFieldScript::VERTICAL_STATE});
    auto& renderer = cellObject.add<platform::SpriteRenderer>();
    renderer.size = {1.28f, 1.28f};
    renderer.setSprite("tiles/grass_ground");
    auto& cell = cellObject.add<DiggableFieldScript>();
    frame();
    cell.setFieldAs(3, 4);
    EXPECT_FALSE(cellObject.activeSelf());
    // Cells are 1.28 wide and rows count downwards: column 3 gives 3 * 1.28 = 3.84 and row 4 gives
    // -(4 * 1.28) = -5.12.
    EXPECT_NEAR(cellObject.position().x, 3.84f, 1e-4f);
    EXPECT_NEAR(cellObject.position().y, -5.12f, 1e-4f);

    struct Step {
        DIG_DIRECTION direction;
        float speed;
        bool facingRight;
        std::string state;
    };
    // The repeated left step checks that a hidden cell can play the same state again. DIG_NONE
    // follows a left step and DIG_DOWN a right one, and both expect the facing of the step before
    // them.
    for (const Step& step : {Step{DIG_DIRECTION::DIG_LEFT, 2, false, DiggableFieldScript::HORIZONTAL_STATE},
                             Step{DIG_DIRECTION::DIG_LEFT, 2, false, DiggableFieldScript::HORIZONTAL_STATE},
                             Step{DIG_DIRECTION::DIG_NONE, 1, false, ""},
                             Step{DIG_DIRECTION::DIG_RIGHT, 4, true, DiggableFieldScript::HORIZONTAL_STATE},
                             Step{DIG_DIRECTION::DIG_DOWN, 1, true, DiggableFieldScript::VERTICAL_STATE}}) {
        SCOPED_TRACE(int(step.direction));
        // Clears what the last step played, so that a leftover state cannot pass for one started
        // by this step.
        anim.stopPlayback();
        cell.playAnimation(step.direction, step.speed);
        EXPECT_TRUE(cellObject.activeSelf());
        EXPECT_TRUE(renderer.enabled());
        EXPECT_EQ(cell.isFacingRight(), step.facingRight);
        EXPECT_FLOAT_EQ(cellObject.localScale().x, step.facingRight ? 1.f : -1.f);
        EXPECT_EQ(anim.currentState(), step.state);
        EXPECT_FLOAT_EQ(anim.speed, step.speed);
        // The one-second clip shortens with speed: at speed 2 the cell shows for 0.5 s plus the
        // margin, at speed 4 for 0.25 s plus the margin.
        const float shownFor = 1 / step.speed + DiggableFieldScript::HIDE_MARGIN;
        // The script adds up its frames' deltas in float, so the test counts them the same way.
        float shown = 0;
        // Stops two to three frames short of the hiding time, where the cell must still show; the
        // three frames after the check carry it past that time.
        while (shown < shownFor - 0.03f) {
            frame(0.01f);
            shown += 0.01f;
        }
        EXPECT_TRUE(cellObject.activeSelf());
        frame(0.01f);
        frame(0.01f);
        frame(0.01f);
        EXPECT_FALSE(cellObject.activeSelf());
        EXPECT_FALSE(renderer.enabled());
        EXPECT_FALSE(anim.enabled());
    }
}

TEST_F(MenuPreview, StonesReplayTheirFallEachTimeTheyShow) {
    auto& stones = SceneObject::create("Stones");
    stones.setActive(false);
    // The fall is deliberately not the first state, so the script has to choose it by name.
    auto& anim = animatorWith(stones, {"Other", DiggableFallingStonesScript::FALL_STATE});
    stones.add<DiggableFallingStonesScript>();
    stones.setActive(true);
    EXPECT_EQ(anim.currentState(), DiggableFallingStonesScript::FALL_STATE);
    // 0.6 s of a one-second clip puts the fall past its middle, so a later time of 0 can only come
    // from a restart.
    anim.advance(0.6f);
    EXPECT_GT(anim.normalizedTime(), 0.5f);
    stones.setActive(false);
    EXPECT_FALSE(anim.enabled());
    // Leaves another state behind while the stones are off, to prove that showing them does not
    // just resume whatever was there.
    anim.play("Other");
    stones.setActive(true);
    EXPECT_EQ(anim.currentState(), DiggableFallingStonesScript::FALL_STATE);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0);
    EXPECT_TRUE(anim.enabled());
}

} // namespace
