/*
 * Checks where a Grid puts its children and how a ProgressBar shapes its foreground and thumb.
 * Positions are in the parent's units with y pointing up, so later grid rows have negative y.
 */
#include "platform/ui/Grid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UISprite.h"
#include "tests/platform/ui/UIFixture.h"

using namespace ui_test;

TEST_F(UIFixture, AGridLaysOutCellsSortedAndSkipsInactiveChildrenEvenWhileHidden) {
    auto& panel = SceneObject::create("panel", &root->object());
    panel.setActive(false);
    auto& grid = SceneObject::create("grid", &panel).add<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    grid.sorting = GridSorting::Alphabetic;
    for (const char* name : {"d", "b", "off", "a", "c"}) SceneObject::create(name, &grid.object());
    grid.object().findChild("off")->setActive(false);
    // The panel is inactive, so no update would do this; the direct call must work on a hidden
    // grid.
    grid.reposition();
    auto at = [&](const char* name) { return grid.object().findChild(name)->localPosition(); };
    EXPECT_EQ(at("a"), (Vec2{0, 0}));
    EXPECT_EQ(at("b"), (Vec2{100, 0}));
    EXPECT_EQ(at("c"), (Vec2{0, -50}));
    EXPECT_EQ(at("d"), (Vec2{100, -50}));

    // Now two cells go down each column in creation order d, b, off, a, c. The inactive child
    // takes a cell too, so c is fifth and opens the third column at x = 200.
    grid.arrangement = GridArrangement::Vertical;
    grid.sorting = GridSorting::None;
    grid.hideInactive = false;
    grid.reposition();
    EXPECT_EQ(at("d"), (Vec2{0, 0}));
    EXPECT_EQ(at("b"), (Vec2{0, -50}));
    EXPECT_EQ(at("off"), (Vec2{100, 0}));
    EXPECT_EQ(at("c"), (Vec2{200, 0}));

    grid.repositionNow = true;
    grid.arrangement = GridArrangement::Horizontal;
    // Zero means no limit per line: c, the fifth cell, lands at 4 * 100 = 400.
    grid.maxPerLine = 0;
    panel.setActive(true);
    frames(1);
    EXPECT_EQ(at("c"), (Vec2{400, 0})) << "asked to reposition, it did at the next update";
}

TEST_F(UIFixture, AProgressBarStretchesOrFillsItsForegroundAndMovesItsThumb) {
    auto& bar = SceneObject::create("bar", &root->object());
    // Centred at 50 and 200 wide, it spans -50 to 150. A quarter leaves 50 units, from -50 to 0,
    // and the thumb sits at that moving end.
    auto& fg = widget("fg", &bar, {50, 0}, {200, 20});
    auto& thumb = SceneObject::create("thumb", &bar);
    auto& progress = bar.add<ProgressBar>();
    progress.foreground = Ref<Widget>(&fg);
    progress.thumb = Ref<SceneObject>(&thumb);
    int changes = 0;
    progress.onChange.add([&] { ++changes; });
    progress.setValue(0.25f);
    EXPECT_FLOAT_EQ(fg.size.x, 50);
    EXPECT_FLOAT_EQ(fg.rectInParent().x, -50) << "the start edge stays";
    EXPECT_EQ(thumb.localPosition(), (Vec2{0, 0}));
    // Values are clamped to 1, so setting 1 next changes nothing and onChange has run twice.
    progress.setValue(7);
    EXPECT_FLOAT_EQ(progress.value(), 1);
    EXPECT_FLOAT_EQ(fg.size.x, 200);
    progress.setValue(1);
    EXPECT_EQ(changes, 2);

    progress.direction = ProgressDirection::RightToLeft;
    // The right edge at 150 now stays, and half the width puts the moving edge at 50.
    progress.setValue(0.5f);
    EXPECT_FLOAT_EQ(fg.rectInParent().x, 50);
    EXPECT_FLOAT_EQ(thumb.localPosition().x, 50);

    auto& filled = widget<UISprite>("filled", &bar, {}, {100, 10});
    filled.fill = FillMethod::Horizontal;
    progress.foreground = Ref<Widget>(&filled);
    progress.direction = ProgressDirection::BottomToTop;
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
    progress.numberOfSteps = 5;
    progress.setValue(0.3f);
    EXPECT_FLOAT_EQ(progress.value(), 0.25f);
    EXPECT_EQ(filled.fill, FillMethod::Vertical);
    EXPECT_EQ(filled.fillOrigin, FillOrigin::Bottom);
    EXPECT_FLOAT_EQ(filled.fillAmount, 0.25f);
    EXPECT_EQ(filled.size, (Vec2{100, 10})) << "a filled sprite keeps its box";
}
