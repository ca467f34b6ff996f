/*
 * Checks how the virtual screen maps to window sizes and how anchored widgets follow it, then how
 * alpha combines and how roots are listed. Tests set a new window size and read positions
 * directly, with no frame in between, so a resize must take effect at once. The size is static
 * state shared by all roots, and the fixture's constructor sets it back to 1024 x 768 for each
 * test. UI units have their origin at the centre with y up; window pixels start at the top left
 * with y down.
 */
#include "tests/platform/ui/UIFixture.h"

using namespace ui_test;

namespace {

// A window size in pixels and the virtual size in UI units expected for it.
struct ScreenCase {
    int width, height;
    float uiWidth, uiHeight;
};

} // namespace

TEST_F(UIFixture, TheRootIs768HighAndAtLeast1024Wide) {
    // At 1920 x 1080 the width is 768 * 1920 / 1080 = 1365.33. At 1280 x 1024 the same rule would
    // give 960, below the minimum, so the width stays 1024 and the height becomes 1024 * 1024 /
    // 1280 = 819.2.
    const ScreenCase cases[] = {
        {1024, 768, 1024, 768},
        {1920, 1080, 1365.33f, 768},
        {2560, 1080, 1820.44f, 768},
        {1280, 1024, 1024, 819.2f}, // narrower than 4:3: the width holds and the height grows
    };
    for (auto c : cases) {
        UIRoot::setScreenSize(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(root->activeWidth(), c.uiWidth, 0.01f);
        EXPECT_NEAR(root->activeHeight(), c.uiHeight, 0.01f);
        // The virtual screen covers the window exactly.
        Vec2 topLeft = root->worldToPixel({-root->activeWidth() / 2, root->activeHeight() / 2});
        Vec2 bottomRight = root->worldToPixel({root->activeWidth() / 2, -root->activeHeight() / 2});
        EXPECT_NEAR(topLeft.x, 0, 0.01f);
        EXPECT_NEAR(topLeft.y, 0, 0.01f);
        EXPECT_NEAR(bottomRight.x, float(c.width), 0.05f);
        EXPECT_NEAR(bottomRight.y, float(c.height), 0.05f);
    }
}

TEST_F(UIFixture, AnchorsFollowTheWindow) {
    // A close button 20 units in from the top-right corner, a bar stretched along the bottom, and a title
    // centred in a panel that is itself anchored to the left edge.
    auto& close = widget("close", nullptr, {}, {60, 60});
    // An anchor names its target, a fraction along it (0 for left or bottom, 1 for right or top)
    // and an offset in units. With one edge anchored on an axis the widget moves and keeps its
    // size.
    close.rightAnchor = {AnchorTarget::Root, 1, -20};
    close.topAnchor = {AnchorTarget::Root, 1, -20};
    auto& bar = widget("bar", nullptr, {}, {10, 50});
    // With both side edges anchored the width follows the window: 1004 units at 1024 wide, about
    // 1345.33 at 1920 x 1080.
    bar.leftAnchor = {AnchorTarget::Root, 0, 10};
    bar.rightAnchor = {AnchorTarget::Root, 1, -10};
    bar.bottomAnchor = {AnchorTarget::Root, 0, 0};
    auto& side = widget("side", nullptr, {}, {300, 400});
    side.leftAnchor = {AnchorTarget::Root, 0, 0};
    auto& title = widget("title", &side.object(), {}, {200, 40});
    // Both edges are tied to the parent's centre line, 100 to either side, which keeps the title
    // 200 wide and centred.
    title.leftAnchor = {AnchorTarget::Parent, 0.5f, -100};
    title.rightAnchor = {AnchorTarget::Parent, 0.5f, 100};
    title.topAnchor = {AnchorTarget::Parent, 1, -10};

    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        UIRoot::setScreenSize(w, h);
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        // Pixels per UI unit. This holds because both windows are at least 4:3, so the virtual
        // height is 768; at 1080 high the factor is 1.40625.
        float ppu = float(h) / 768;
        Rect closePx = root->worldRectToPixels(close.worldRect());
        EXPECT_NEAR(closePx.xMax(), float(w) - 20 * ppu, 0.1f);
        // In pixel rectangles y is the top edge and yMax the bottom one, the reverse of UI units.
        EXPECT_NEAR(closePx.y, 20 * ppu, 0.1f);
        EXPECT_NEAR(closePx.width, 60 * ppu, 0.1f);
        Rect barPx = root->worldRectToPixels(bar.worldRect());
        EXPECT_NEAR(barPx.x, 10 * ppu, 0.1f);
        EXPECT_NEAR(barPx.xMax(), float(w) - 10 * ppu, 0.1f);
        EXPECT_NEAR(barPx.yMax(), float(h), 0.1f);
        EXPECT_NEAR(bar.size.y, 50, 0.001f) << "only anchored edges move";
        Rect sidePx = root->worldRectToPixels(side.worldRect());
        EXPECT_NEAR(sidePx.x, 0, 0.1f);
        Rect titlePx = root->worldRectToPixels(title.worldRect());
        // The title is compared with the side panel's new rectangle, so the parent's anchors must
        // have taken effect before the child's are worked out.
        EXPECT_NEAR(titlePx.center().x, sidePx.center().x, 0.1f);
        EXPECT_NEAR(titlePx.y, sidePx.y + 10 * ppu, 0.1f);
    }
}

TEST_F(UIFixture, ResetAnchorsKeepsAWidgetWhereItWasPlaced) {
    auto& w = widget("badge", nullptr, {400, 300}, {50, 50});
    w.rightAnchor = {AnchorTarget::Root, 1, 0};
    w.topAnchor = {AnchorTarget::Root, 1, 0};
    // Rewrites the offsets to match the present position. The right edge is at 400 + 25 = 425 and
    // the root's at 512, which gives -87; the top gives 325 - 384 = -59. Without this call the
    // zero offsets would pull the badge into the corner.
    w.resetAnchors();
    EXPECT_FLOAT_EQ(w.rightAnchor.absolute, 425 - 512);
    EXPECT_FLOAT_EQ(w.topAnchor.absolute, 325 - 384);
    w.updateAnchors();
    EXPECT_EQ(w.object().localPosition(), (Vec2{400, 300}));
    UIRoot::setScreenSize(1920, 1080);
    EXPECT_NEAR(w.object().localPosition().x, 1365.333f / 2 - 87 - 25, 0.01f) << "keeps its distance from the edge";
}

TEST_F(UIFixture, AnchorsOfHiddenPanelsAreSetWhenTheyShow) {
    auto& panel = SceneObject::create("panel", &root->object());
    panel.setActive(false);
    auto& w = widget("corner", &panel, {}, {40, 40});
    w.leftAnchor = {AnchorTarget::Root, 0, 0};
    // The resize happens while the panel is hidden. Activation has to apply the anchors, since the
    // position must be right before any frame runs.
    UIRoot::setScreenSize(1920, 1080);
    panel.setActive(true);
    EXPECT_NEAR(w.worldRect().x, -1365.333f / 2, 0.01f);
}

TEST_F(UIFixture, AlphaMultipliesDownAndRootsKeepCreationOrder) {
    auto& panel = widget("panel", nullptr, {}, {500, 500});
    panel.alpha = 0.5f;
    auto& child = widget("child", &panel.object(), {}, {10, 10});
    child.color = Color{1, 0, 0, 0.8f};
    child.alpha = 0.5f;
    // Alpha multiplies along the parents, 0.5 * 0.5 = 0.25. The draw colour then multiplies in its
    // own alpha, 0.8 * 0.25 = 0.2, and leaves the colour channels alone.
    EXPECT_FLOAT_EQ(child.worldAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(child.drawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(child.drawColor().r, 1);

    auto& second = SceneObject::create("Popups").add<UIRoot>();
    EXPECT_EQ(UIRoot::last(), &second);
    EXPECT_EQ(UIRoot::all(), (std::vector<UIRoot*>{root, &second}));
    // Destroying the object takes its root off the list at once, so last() falls back to the first
    // root.
    second.object().destroy();
    EXPECT_EQ(UIRoot::last(), root);
    EXPECT_EQ(UIRoot::of(child.object()), root);
}
