/*
 * Steers the Mulver with simulated arrow presses through short physics frames and checks where it
 * ends up, what the grid cells hold and what fuel and life it costs. The parameterised cases run
 * at two depths and so address cells relative to row(); the plain cases pick fixed cells. A case
 * usually prepares cells, starts the Mulver, then goes through rounds of press, wait and release.
 * The waits use runUntil, which returns the seconds taken or -1, so comparing with 0 tells a
 * condition that was met from a timeout. The Mulver's model can vanish on death, and move() throws
 * from then on until a revive.
 */
#include "game/screens/tutorials/TutorialGui.h"
#include "game/screens/tutorials/TutorialMulverActions.h"
#include "game/world/mulver/PlayerBoxChooser.h"
#include "tests/game/world/mulver/MulverWorldFixture.h"

#include "game/state/rules/DigLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/mulver/MulverAnimations.h"
#include "game/world/mulver/PlayerIsFlyingOrDrivingScript.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace mulver_test {
namespace {

/// Every case runs just below the surface and at the bottom of the world.
struct Depth {
    const char* name;
    int row; // the ground row the Mulver stands on
};

// Row r is the ground underfoot, so the Mulver itself occupies row r - 1: row -1 at the surface,
// row 9989 in the deep run.
class MulverDigging : public MulverWorld, public testing::WithParamInterface<Depth> {
protected:
    int row() const { return GetParam().row; }
    /// The Mulver on ground row `row()` of column 50, with room around it below the surface.
    void startOnGround() {
        // At row 0 the two rows overhead are already above the surface. Deeper down they are
        // solid, so five columns are opened: for row 9990 these are rows 9988 and 9989.
        if (row() > 0) {
            for (int x = 48; x <= 52; ++x) carve(x, row() - 2, row() - 1);
        }
        startAt(50, row() - 1);
    }
    // Gives an empty string when there is no animator, so a comparison with a state name fails
    // instead of crashing. A missing model still throws, because move() does.
    std::string animatorState() const {
        const MulverAnimations* anim = move().getMulverAnimations();
        return anim && anim->mainAnimator ? anim->mainAnimator->currentState() : "";
    }
    // Takes the duration from the game's own rule at the slot's digging speed, so the timing
    // checks follow a change of that rule.
    float digSeconds() const { return DigLogic::getDigDuration(MineralType::mineralField, slot->activeDiggSpeed); }
    /// How far from the floor a resting Mulver may be: below a drawn pixel.
    static constexpr float REST = 0.01f;
};

TEST_P(MulverDigging, aTapDownDigsOneCellAndGivesControlBack240msAfterItEnds) {
    startOnGround();
    ASSERT_TRUE(move().isDriving) << "the Mulver stands on the ground";
    // startAt sets the feet 0.05 above the floor. A gap under 0.01 therefore shows that the Mulver
    // really came down while it settled.
    EXPECT_NEAR(position().y, floorOf(50, row() - 1).y, REST) << "its feet rest on the ground";
    const float fuelBefore = fuel();

    press('D');
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.2f), 0);
    const float started = now;
    // The arrow goes up as soon as the dig begins. The rest of the dig has to finish by itself,
    // and no second one may follow.
    release('D');
    // A cell under the drill holds mineralNoneDigging and turns into mineralNone when the dig is
    // done. The tests tell a running dig from a finished one by these two values.
    EXPECT_EQ(at(50, row()), MineralType::mineralNoneDigging);
    EXPECT_NEAR(fuelBefore - fuel(), DigLogic::FUEL_PER_DIG, 1e-5f) << "holding down on the ground spends nothing";
    run(0.05f);
    EXPECT_EQ(animatorState(), "DigDown");

    ASSERT_GE(runUntil([&] { return at(50, row()) == MineralType::mineralNone; }, 2), 0);
    // Accepts an end from 0 to 0.04 seconds after the computed duration, which is up to eight
    // frames of 0.005. A dig that ends early fails.
    EXPECT_NEAR(now - started, digSeconds() + 0.02f, 0.02f);
    EXPECT_TRUE(move().isDigging) << "input stays locked after the dig";
    // This wait starts its count in the frame that found the cell empty, so it measures the lock
    // alone. The tolerance of 0.011 is two frames and a little rounding.
    const float unlocked = runUntil([&] { return !move().isDigging; }, 1);
    EXPECT_NEAR(unlocked, 0.24f, 0.011f);
    EXPECT_EQ(animatorState(), "Idle");
    EXPECT_NEAR(position().y, floorOf(50, row()).y, REST) << "the Mulver stands on the floor of the dug cell";
    EXPECT_EQ(at(50, row() + 1), MineralType::mineralField);
}

TEST_P(MulverDigging, heldDownChainsDigsAndTheMulverFliesBackUpItsShaft) {
    startOnGround();
    press('D');
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.2f), 0);
    bool lockedThroughout = true;
    const float chained = runUntil(
        [&] {
            // The flag is updated before the cell is read and can't recover once false, so one
            // unlocked frame anywhere in the three digs is enough to fail the check below.
            lockedThroughout = lockedThroughout && move().isDigging;
            return at(50, row() + 2) == MineralType::mineralNone;
        },
        5);
    ASSERT_GE(chained, 0);
    EXPECT_TRUE(lockedThroughout) << "chained digs leave no physics step between them";
    EXPECT_EQ(at(50, row() + 3), MineralType::mineralNoneDigging) << "the chain goes on while down is held";
    release('D');
    // Letting go doesn't abort the dig in progress. The cell at row() + 3 is still finished, which
    // makes the shaft four cells deep.
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    EXPECT_EQ(at(50, row() + 3), MineralType::mineralNone);
    EXPECT_EQ(at(50, row() + 4), MineralType::mineralField) << "released, the chain stops";

    // Up through the one-cell shaft and out at the top, without catching on its walls.
    const float bottom = position().y;
    press('U');
    // The goal is the feet height in the starting cell: four cells of 1.28 plus 0.05, about 5.17
    // units above the shaft's floor.
    const float top = feetIn(50, row() - 1).y;
    // Waits until the Mulver is well off the floor, so that the flying state and its animation are
    // read in mid-shaft.
    ASSERT_GE(runUntil([&] { return position().y > bottom + 0.6f; }, 1), 0);
    EXPECT_TRUE(move().isFlying);
    EXPECT_EQ(animatorState(), "Fly");
    const float climbed = runUntil([&] { return position().y > top; }, 3);
    release('U');
    EXPECT_GE(climbed, 0) << "stuck at y " << position().y << " from " << bottom;
    // A timeout gives -1, which would pass this line. The check for at least 0 before it is what
    // catches a stuck Mulver.
    EXPECT_LT(climbed, 2.f);
    EXPECT_FLOAT_EQ(life(), 100);
}

TEST_P(MulverDigging, aClimbKeepsToTheEngineLimitCoastsAsGravityAllowsAndDownBrakesIt) {
    // Opens eight more cells overhead for the deep run, ten in all or 12.8 units. About 0.35
    // seconds at 8 a second plus the coasting afterwards takes roughly 6 units, so the Mulver
    // doesn't hit the roof.
    if (row() > 0) carve(50, row() - 10, row() - 3);
    startOnGround();
    const float limit = slot->activeMaxVelY;
    auto climbToTheLimit = [&] {
        press('U');
        float fastest = 0;
        // Steps the frames one by one, because the top speed has to be sampled after each of them.
        // 0.35 seconds is about 70 samples.
        for (int i = 0; i * FRAME < 0.35f; ++i) {
            frame();
            fastest = std::max(fastest, move().getPlayerVelY());
        }
        EXPECT_LE(fastest, limit + 1e-3f) << "the climb never passes the engine's limit";
        // With the check above this pins the top speed between 7.99 and 8.001 for a limit of 8. A
        // climb too short to reach the limit fails here.
        EXPECT_GT(fastest, limit - 0.01f) << "and holds it";
        release('U');
    };
    // How far the Mulver still rises from here until it turns.
    auto rise = [&] {
        const float from = position().y;
        float highest = from;
        // The condition also records the height, and does so before it tests the speed, so the
        // frame in which the Mulver turns still counts. On a timeout the rise so far is returned.
        runUntil(
            [&] {
                highest = std::max(highest, position().y);
                return move().getPlayerVelY() < 0;
            },
            2);
        return highest - from;
    };

    climbToTheLimit();
    press('D');
    // 0.7 is a little over half a cell of 1.28. Without the brake the same climb would coast about
    // 3.26 units.
    EXPECT_LT(rise(), 0.7f) << "down brakes a climb within half a cell";
    release('D');
    // Standing still means driving with almost no vertical speed. The second climb has to start
    // from the ground again to be comparable with the first.
    ASSERT_GE(runUntil([&] { return move().isDriving && std::fabs(move().getPlayerVelY()) < 0.01f; }, 3), 0);
    EXPECT_FLOAT_EQ(life(), 100) << "a braked hop lands softly";

    climbToTheLimit();
    // The height of a free rise is v * v / 2g: for a limit of 8 that is 64 / 19.62, about 3.26
    // units or two and a half cells.
    EXPECT_NEAR(rise(), limit * limit / (2 * 9.81f), 0.1f) << "let go, only gravity slows the climb";
}

TEST_P(MulverDigging, aDigDownFromOffCentreGlidesIntoTheCellWithoutASidewaysJump) {
    startOnGround();
    const float centre = floorOf(50, row()).x;
    // A cell reaches 0.64 to each side of its centre, so a shift of 0.45 leaves the Mulver off
    // centre but still in column 50. The two asserts below confirm both before the dig starts.
    player->getRigidbody()->setPosition(position() + platform::Vec2{0.45f, 0});
    run(0.3f);
    ASSERT_EQ(move().getPlayerFieldX(), 50);
    ASSERT_GT(position().x, centre + 0.4f);

    float widestStep = 0;
    float lastX = position().x;
    // lastX is carried from the first wait into the second, so the frame in which the dig begins
    // is measured too. Covering 0.4 units in steps below 0.02 takes more than 20 frames.
    auto sidewaysStep = [&] {
        widestStep = std::max(widestStep, std::fabs(position().x - lastX));
        lastX = position().x;
    };
    press('D');
    ASSERT_GE(runUntil(
                  [&] {
                      sidewaysStep();
                      return move().isDigging;
                  },
                  0.2f),
              0);
    release('D');
    runUntil(
        [&] {
            sidewaysStep();
            return !move().isDigging;
        },
        2);
    // The follow camera swings its look-ahead at any sideways step of more than 0.1 in a frame.
    EXPECT_LT(widestStep, 0.02f);
    EXPECT_NEAR(position().x, centre, 1e-3f) << "the dig ends in the middle of the cell";
}

TEST_P(MulverDigging, heldSidewaysArrowsChainDigsLeftAndThenRight) {
    startOnGround();
    // One dig down sinks the Mulver into row(), where untouched ground stands on both sides of it.
    press('D');
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.2f), 0);
    release('D');
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    const int tunnel = row();

    press('L');
    ASSERT_GE(runUntil([&] { return at(48, tunnel) == MineralType::mineralNone; }, 5), 0)
        << "left chain stopped at " << int(at(49, tunnel)) << " " << int(at(48, tunnel));
    EXPECT_FALSE(move().facingRight);
    release('L');
    // The arrow was still held when cell 48 emptied, so a dig of the next cell may have begun.
    // This waits for that one as well before the direction changes.
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    EXPECT_EQ(at(50, tunnel + 1), MineralType::mineralField) << "the floor stays";

    press('R');
    // The Mulver first has to drive back through the tunnel it dug before it meets the wall at
    // column 51, hence the longer limit than for the left chain.
    ASSERT_GE(runUntil([&] { return at(52, tunnel) == MineralType::mineralNone; }, 8), 0)
        << "right chain stopped at " << int(at(51, tunnel)) << " " << int(at(52, tunnel));
    release('R');
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    EXPECT_TRUE(move().facingRight);
    for (int x = 48; x <= 52; ++x) EXPECT_EQ(at(x, tunnel + 1), MineralType::mineralField) << x;
}

TEST_P(MulverDigging, aSidewaysArrowHeldWhenADigDownEndsWaitsForTheUnlockOnEitherSide) {
    startOnGround();
    struct Side {
        char arrow;
        int step;
    };
    // Left from the first shaft, then right from the cell the left dig leaves the Mulver in, one row lower.
    int floor = row();
    // From column 50 the first pass digs down at row() and then left into column 49. The second
    // digs down from there to row() + 1 and then right into column 50, which is still solid in
    // that lower row.
    for (const Side side : {Side{'L', -1}, Side{'R', 1}}) {
        SCOPED_TRACE(side.arrow);
        const int column = move().getPlayerFieldX();
        const int beside = column + side.step;
        press('D');
        ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.2f), 0);
        release('D');
        // Pressed while the dig down is running, so the arrow is already held when the lock begins
        // and stays held through it.
        press(side.arrow);
        ASSERT_GE(runUntil([&] { return at(column, floor) == MineralType::mineralNone; }, 2), 0);
        EXPECT_EQ(at(beside, floor), MineralType::mineralField) << "a dig down chains only downwards";
        // The lock lasts as long as after a tap without any other arrow, so holding one neither
        // shortens nor extends it.
        EXPECT_NEAR(runUntil([&] { return !move().isDigging; }, 1), 0.24f, 0.011f);
        EXPECT_EQ(at(beside, floor), MineralType::mineralField) << "input stays locked until then";
        ASSERT_GE(runUntil([&] { return at(beside, floor) == MineralType::mineralNoneDigging; }, 3), 0)
            << "then the Mulver turns, drives up to the wall and digs it";
        EXPECT_EQ(move().facingRight, side.step > 0);
        release(side.arrow);
        ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
        // The next pass takes its column from the Mulver's position, so the pass must end inside
        // the cell just dug.
        ASSERT_EQ(move().getPlayerFieldX(), beside);
        ++floor;
    }
}

TEST_P(MulverDigging, aTwoCellDropIsFreeAndALongOneHurts) {
    const int r = row();
    // Together with the start cell this makes a shaft the Mulver drops into as soon as it is
    // placed. Falling 2.56 units takes about 0.72 seconds, longer than the half second startAt
    // runs, so landing needs a wait of its own.
    carve(50, r, r + 1);
    startOnGround();
    ASSERT_GE(runUntil([&] { return move().isDriving && std::fabs(move().getPlayerVelY()) < 0.01f; }, 3), 0);
    EXPECT_NEAR(position().y, floorOf(50, r + 1).y, REST);
    EXPECT_FLOAT_EQ(life(), 100) << "two cells fall at about 7 a second, below the hard landing";
    run(0.2f);
    EXPECT_EQ(Player::playerSpeedY, 0) << "back on the ground, stones and holders above move again";

    // Takes away six cells under the standing Mulver. A free fall of 7.68 units would reach about
    // 12.3 a second, against about 7 for two cells.
    for (int y = r + 2; y <= r + 7; ++y) GameWorldHelper::updateWorld(MineralType::mineralNone, 50, y);
    // Waits for the fall to begin. The landing condition on the next line still holds for the
    // Mulver at rest and would be met at once otherwise.
    ASSERT_GE(runUntil([&] { return move().isFlying; }, 1), 0);
    ASSERT_GE(runUntil([&] { return move().isDriving && std::fabs(move().getPlayerVelY()) < 0.01f; }, 4), 0);
    EXPECT_NEAR(position().y, floorOf(50, r + 7).y, REST);
    EXPECT_LT(life(), 100) << "six cells is a hard landing";
    run(0.5f);
    EXPECT_EQ(Player::playerSpeedY, 0);
}

TEST_P(MulverDigging, runningOutOfFuelEndsInTheDeathDialogAndAFreeRespawn) {
    startOnGround();
    // Loads 29 kinds with three pieces each, so the count of 0 after the respawn shows that the
    // backpack was really emptied.
    slot->activeMinerals = std::vector<std::int16_t>(29, 3);
    fuelBar() = 0.05f;
    press('D');
    ASSERT_GE(runUntil([&] { return player->isDead; }, 0.5f), 0);
    release('D');
    EXPECT_TRUE(player->isDyingAnimation);
    ASSERT_TRUE(player->modelOfPlayer);
    // Death has two stages: the model is hidden at first and removed later, which is what the next
    // wait looks for.
    EXPECT_FALSE(player->modelOfPlayer->activeSelf());
    EXPECT_NE(at(50, row()), MineralType::mineralNoneDigging) << "the dying Mulver leaves no cell half dug";

    ASSERT_GE(runUntil([&] { return !player->modelOfPlayer; }, 2), 0);
    EXPECT_NEAR(slot->activePositionX, feetIn(50, row() - 1).x, 0.1f) << "the death position is kept";
    // Without a model move() would throw, so playerMove is read straight from the player here. The
    // column reads -1 in this state.
    EXPECT_FALSE(player->playerMove);
    EXPECT_EQ(player->getPlayerFieldX(), -1);
    EXPECT_EQ(engine.time().timeScale, 0);

    // Called without arguments, the restart refills the bars itself and moves the Mulver to the
    // respawn position. The call with a slot and false, used further down, brings it back where it
    // died.
    scene->restartPlayerAfterDeath();
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FLOAT_EQ(life(), 100);
    EXPECT_FLOAT_EQ(fuel(), 10);
    EXPECT_EQ(PlayerLogic::countMinerals(*slot->activeMinerals), 0);
    run(1.5f);
    ASSERT_TRUE(player->playerMove);
    EXPECT_FALSE(player->isDead);
    EXPECT_TRUE(player->isReadyToPlay());
    EXPECT_NEAR(position().x, InGameController::RESPAWN_POSITION.x, 0.05f);
    EXPECT_TRUE(move().isDriving) << "it lands on the surface";
}

// The depth names become part of the test names. Starting from row 9990, the deepest case opens
// cells down to row 9997 and lands on row 9998.
INSTANTIATE_TEST_SUITE_P(Rows, MulverDigging, testing::Values(Depth{"surface", 0}, Depth{"deep", 9990}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MulverWorld, aReviveBeforeTheDeathDialogKeepsTheNewMulver) {
    startAt(50, -1);
    (*slot->activeProgressBars)[0] = 0;
    // The life bar was set to 0 directly, and an empty bar is enough to kill the Mulver within a
    // few frames.
    ASSERT_GE(runUntil([&] { return player->isDead; }, 0.2f), 0);
    run(0.5f);
    *slot->activeProgressBars = *slot->maxProgressBars;
    // The bars are full again before this call. With the life bar still at 0 the revived Mulver
    // would die again at once.
    scene->restartPlayerAfterDeath(slot, false);
    // Runs long enough for the delayed steps of the first death to come due while the new model is
    // already in place.
    run(2);
    ASSERT_TRUE(player->playerMove) << "the dying model's late steps left the revived one alone";
    EXPECT_FALSE(player->isDead);
    EXPECT_TRUE(player->isReadyToPlay());
    EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(MulverWorld, aReviveAfterALeftDigLandsInTheCellTheMulverStoodIn) {
    startAt(50, -1);
    press('D');
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.2f), 0);
    release('D');
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    press('L');
    ASSERT_GE(runUntil([&] { return at(49, 0) == MineralType::mineralNoneDigging; }, 3), 0);
    release('L');
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 2), 0);
    ASSERT_EQ(at(48, 0), MineralType::mineralField) << "the chain stopped after one cell";
    // Cell centres lie at 1.28 times the column, so column 49 reaches from 62.08 to 63.36 around
    // 62.72. Left of that centre, a conversion that cut off the fraction would name column 48,
    // while the nearest column is 49.
    EXPECT_LT(position().x, 1.28f * 49) << "a left dig ends left of the cell's centre";
    EXPECT_EQ(move().getPlayerFieldX(), 49);

    (*slot->activeProgressBars)[0] = 0;
    ASSERT_GE(runUntil([&] { return !player->modelOfPlayer; }, 2), 0);
    *slot->activeProgressBars = *slot->maxProgressBars;
    scene->restartPlayerAfterDeath(slot, false);
    // Checked before another frame runs, so a cell opened by the restart itself would show.
    EXPECT_EQ(at(48, 0), MineralType::mineralField) << "the neighbour to the left is not dug out";
    run(0.5f);
    EXPECT_EQ(player->getPlayerFieldX(), 49);
    EXPECT_TRUE(move().isDriving);
}

TEST_F(MulverWorld, eachPushOfAnArrowLeavesAtMostOneStepOfTheStartLesson) {
    startAt(50, -1);
    int ended = 0;
    GameController::showTutorialFor(TutorialType::TUTORIAL_START, [&] { ++ended; });
    ASSERT_TRUE(controller->isTutorialOpened(TutorialType::TUTORIAL_START));
    const TutorialMulverActions& lesson = *controller->tutorialUI->allTutorials.at(0);
    ASSERT_EQ(lesson.tutorialArray.size(), 4u);

    // A tap, a long hold, and a second arrow pushed while the first is held.
    struct Push {
        char arrow;
        float held;
        char alsoHeld;
    };
    // The pushes lead through the steps as follows: right to 1, left to 2, the extra right arrow
    // to 3, and up while right is held to 4, which ends the lesson.
    const Push pushes[] = {{'R', 0.1f, 0}, {'L', 1.f, 0}, {'U', 0.1f, 'R'}};
    int step = 0;
    for (const Push& push : pushes) {
        SCOPED_TRACE(push.arrow);
        if (push.alsoHeld) {
            press(push.alsoHeld);
            run(0.1f);
            ASSERT_EQ(lesson.stepActive, ++step) << "pushing the held arrow was a push of its own";
        }
        press(push.arrow);
        run(push.held);
        release(push.arrow);
        if (push.alsoHeld) release(push.alsoHeld);
        run(0.3f);
        // After the fourth push there is no step left to compare, so the checks after the loop
        // take over.
        if (++step < 4) { EXPECT_EQ(lesson.stepActive, step); }
    }
    EXPECT_FALSE(controller->isAnyTutorialOpened()) << "the push that leaves the last step ends the lesson";
    EXPECT_EQ(ended, 1);
}

TEST_F(MulverWorld, aStoneFallingOnTheMulverKillsItAtFullLife) {
    // Leaves two empty cells, rows 9987 and 9988, between the stone and the Mulver in row 9989, so
    // the stone has to fall to reach it.
    carve(50, 9987, 9989);
    set(50, 9986, MineralType::mineral_stone);
    startAt(50, 9989);
    ASSERT_FLOAT_EQ(life(), 100);
    ASSERT_GE(runUntil([&] { return player->isDead; }, 8), 0) << "the stone shakes and falls cell by cell onto it";
    EXPECT_EQ(player->destroyPlayerType, PlayerTriggerTypes::DeathStone);
    EXPECT_FLOAT_EQ(life(), 0);
}

TEST_F(MulverWorld, theFrontProbeFindsAWallOnlyWhereOneStands) {
    // Opens a single cell, so walls stand directly to the left and right of the Mulver.
    carve(50, 0, 0);
    startAt(50, 0);
    ASSERT_TRUE(move().isDriving);
    EXPECT_GT(position().y, floorOf(50, 0).y) << "the feet rest outside the tile below, where the probes start";
    EXPECT_FALSE(move().canDigRight) << "the wall is out of reach from the middle of the cell";
    // Up against the wall, as a push to the right leaves it.
    player->getRigidbody()->setPosition(position() + platform::Vec2{0.2f, 0});
    run(0.1f);
    EXPECT_TRUE(move().canDigRight) << "ground in front";

    GameWorldHelper::updateWorld(MineralType::mineralNone, 51, 0);
    // The Mulver hasn't moved. The probe has to notice within these frames that the tile in front
    // is gone and drop its earlier answer.
    run(0.1f);
    EXPECT_FALSE(move().canDigRight) << "a tunnel in front";
}

TEST_F(MulverWorld, aDigWhoseSensorHasNoTileYetTakesTheGridsTile) {
    carve(50, 0, 0);
    startAt(50, 0);
    player->getRigidbody()->setPosition(position() + platform::Vec2{0.2f, 0});
    run(0.1f);
    ASSERT_TRUE(move().canDigRight);
    // As after a resize or a rebuilt Mulver, before a physics step has reported the tiles to the sensors.
    move().boxChooserRight->belowField = nullptr;
    // Calls the dig directly instead of pressing an arrow, so no frame runs in which physics could
    // fill the sensor again.
    ASSERT_TRUE(move().digHorizontal(true, 51, 0)) << "no \"Something is wrong with digging\" refusal";
    EXPECT_EQ(at(51, 0), MineralType::mineralNoneDigging);
    ASSERT_GE(runUntil([&] { return !move().isDigging; }, 3), 0);

    move().boxChooser->belowField = nullptr;
    // The dig to the right left the Mulver in column 51, so the cell below is (51, 1). Both the
    // sensor and the last argument are null, which leaves the grid as the source of the tile.
    ASSERT_TRUE(move().digDown(51, 1, nullptr));
    EXPECT_EQ(at(51, 1), MineralType::mineralNoneDigging);
}

TEST_F(MulverWorld, holdingDownOnTheGroundAlonePushesNothingAndSpendsNoFuel) {
    set(50, 0, MineralType::mineralImmortal);
    startAt(50, -1);
    const float fuelBefore = fuel();
    press('D');
    run(0.5f);
    EXPECT_FALSE(move().isDigging) << "rock cannot be dug";
    // Read before the up arrow is pressed, because flying does use fuel, as the last check shows.
    EXPECT_FLOAT_EQ(fuel(), fuelBefore);
    EXPECT_NEAR(move().getPlayerVelY(), 0, 0.01f);
    press('U');
    run(0.2f);
    EXPECT_NEAR(move().getPlayerVelY(), 0, 0.01f) << "up and down together cancel";
    // The up arrow is still held, so letting go of down is all it takes to lift off.
    release('D');
    run(0.3f);
    EXPECT_GT(position().y, feetIn(50, -1).y + 0.3f) << "up alone lifts off";
    EXPECT_LT(fuel(), fuelBefore);
}

} // namespace
} // namespace mulver_test
