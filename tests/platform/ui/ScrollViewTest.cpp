/*
 * Drives a scroll view through simulated pointer and wheel input and reads the result back as the
 * vertical content offset, which is 0 at the top and grows as later rows come into view. Forty
 * rows of 50 units are 2000 high, so a 300 high panel leaves a range of 0 to 1700. Dragging needs
 * frames to run because momentum and spring-back advance with time, while wheel, move and reset
 * calls are checked with no frame in between.
 */
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UIFixture.h"

using namespace ui_test;

namespace {

/// A 400 x 300 clip panel at the root's centre over 40 rows of 50 units, the first row at the top.
struct ListFixture : UIFixture {
    ScrollView* view = nullptr;
    SceneObject* rows = nullptr;
    int clicks = 0;

    ListFixture() {
        auto& panel = widget("list", nullptr, {}, {400, 300});
        view = &panel.object().add<ScrollView>();
        rows = &SceneObject::create("rows", &panel.object());
        // The rows hang from the panel's top edge, at 300 / 2 = 150. Row i is centred 25 + 50 * i
        // below it, so row 0 spans 150 down to 100.
        rows->setLocalPosition({0, 150});
        for (int i = 0; i < 40; ++i) {
            auto& row = widget("row" + std::to_string(i), rows, {0, -25 - 50.f * float(i)}, {380, 50});
            row.object().add<Button>().onClick.add([this] { ++clicks; });
        }
    }
    float offset() const { return view->contentOffset().y; }
    // Runs one frame after each move, so the view sees motion spread over time. No frame follows
    // the release, which lets a test read the velocity before it decays.
    void drag(Vec2 fromUi, Vec2 byUi, int steps) {
        input.pointerDown(pixel(fromUi));
        for (int i = 1; i <= steps; ++i) {
            input.pointerMove(pixel(fromUi + byUi * (float(i) / float(steps))));
            frames(1);
        }
        input.pointerUp(pixel(fromUi + byUi));
    }
};

} // namespace

TEST_F(ListFixture, DraggingScrollsAndMomentumCarriesOnAfterRelease) {
    drag({0, -100}, {0, 200}, 10);
    EXPECT_NEAR(offset(), 200, 0.5f) << "the content follows the pointer";
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    EXPECT_GT(view->velocity().y, 0);
    frames(1);
    float after = offset();
    EXPECT_GT(after, 200);
    frames(120);
    float rest = offset();
    EXPECT_GT(rest, after + 100) << "it glides on";
    EXPECT_LE(rest, 1700.5f);
    EXPECT_EQ(view->velocity(), (Vec2{}));
    frames(10);
    EXPECT_EQ(offset(), rest) << "and comes to rest";
}

TEST_F(ListFixture, PulledPastAnEndItSpringsBack) {
    drag({0, 100}, {0, -200}, 10);
    EXPECT_LT(offset(), -50) << "the top can be pulled down";
    EXPECT_GT(offset(), -200) << "but against resistance";
    frames(90);
    EXPECT_NEAR(offset(), 0, 0.01f);

    // Starts 10 units short of the end, so most of the 300 unit drag pulls past it.
    view->moveTo({0, 1690});
    drag({0, -100}, {0, 300}, 5);
    frames(120);
    EXPECT_NEAR(offset(), 1700, 0.01f) << "40 rows of 50 in a 300 high panel end at 1700";
}

TEST_F(ListFixture, TheWheelScrollsWithinTheEnds) {
    // A wheel event carries no position, so the pointer must be placed over the panel first.
    input.pointerMove(pixel({0, 0}));
    input.wheel(-2);
    EXPECT_FLOAT_EQ(offset(), 2 * view->wheelStep);
    // Five steps back from two would give a negative offset. The wheel stops at the end at once,
    // with no overshoot to spring back from.
    input.wheel(5);
    EXPECT_FLOAT_EQ(offset(), 0);
    input.wheel(-100);
    EXPECT_FLOAT_EQ(offset(), 1700);
    input.pointerMove(pixel({400, 0}));
    input.wheel(10);
    EXPECT_FLOAT_EQ(offset(), 1700) << "the wheel outside the panel does not reach it";
}

TEST_F(ListFixture, RowsOutsideTheClipAreNotHitAndTheApiExposesTheWindow) {
    // Row 3 is just below the panel's bottom edge at the start.
    Vec2 belowPanel{0, -175};
    EXPECT_NE(input.hitTest(pixel(belowPanel)), rows->findChild("row6")) << "row 6 is clipped";
    EXPECT_EQ(input.hitTest(pixel(belowPanel)), nullptr);
    input.click("row2");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input.click("row6"));

    // Row 6 is centred at -175, below the panel's edge at -150. Scrolling by 230 lifts it to 55,
    // inside the clip. Row 4 covers 200 to 250, so 230 / 50 = 4.6 truncates to 4.
    view->moveTo({0, 230});
    EXPECT_EQ(int(view->contentOffset().y / 50), 4) << "the first row in view";
    EXPECT_EQ(view->clipRect(), (Rect{-200, -150, 400, 300}));
    EXPECT_TRUE(input.click("row6"));
    EXPECT_EQ(clicks, 2);
    view->resetPosition();
    EXPECT_EQ(offset(), 0);

    // Recycled lists park spare rows; the bounds follow the active ones.
    for (int i = 10; i < 40; ++i) rows->findChild("row" + std::to_string(i))->setActive(false);
    input.pointerMove(pixel({0, 0}));
    input.wheel(-100);
    // Ten active rows are 500 high, which leaves 500 - 300 = 200 to scroll.
    EXPECT_FLOAT_EQ(offset(), 200);
}

TEST_F(ListFixture, AShortListStaysAtItsTop) {
    // Four rows are 200 high, less than the panel's 300, so there is no range and 0 is the sole
    // resting offset.
    for (int i = 4; i < 40; ++i) rows->findChild("row" + std::to_string(i))->setActive(false);
    view->moveBy({0, 60});
    view->updatePosition();
    EXPECT_EQ(offset(), 0);
    view->disableDragIfFits = true;
    drag({0, 0}, {0, 100}, 5);
    EXPECT_EQ(offset(), 0);
}
