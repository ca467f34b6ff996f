/*
 * Checks how the part of the screen free of cut-outs becomes insets in root units, and how an
 * anchored bar moves by them. The fixture supplies the area through a source function, so a test
 * changes the member and runs a frame for the bar to follow. Heights count from the bottom: an
 * area shorter than the screen leaves its gap at the top.
 */
#include "framework/gui/widgets/ScaleCameraiPhoneX.h"
#include "platform/ui/UISprite.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct SafeArea : WidgetFixture {
    Rect area = {0, 0, 1024, 768};

    SafeArea() {
        ScaleCameraiPhoneX::setSafeAreaSource([this] { return area; });
    }
    // The source is global and its lambda reads this fixture, so it must not outlast it.
    ~SafeArea() override { ScaleCameraiPhoneX::setSafeAreaSource(nullptr); }

    /// A 200 x 80 bar anchored 20 units below the root's top edge.
    ScaleCameraiPhoneX& bar(int verticalOffset = 20, bool isLeft = false, bool isRight = false) {
        auto& o = object("Bar");
        auto& widget = o.add<UISprite>();
        widget.setAnchors({AnchorTarget::Root, 0.5f, -100}, {AnchorTarget::Root, 0.5f, 100},
                          {AnchorTarget::Root, 1, -100}, {AnchorTarget::Root, 1, -20});
        auto& safe = o.add<ScaleCameraiPhoneX>();
        safe.verticalOffset = verticalOffset;
        safe.isLeft = isLeft;
        safe.isRight = isRight;
        o.setActive(true);
        frame();
        return safe;
    }
    // The root's origin is its centre, so for a height of 768 the top edge lies at 384 and the
    // bar's designed top at 364.
    static Rect box(ScaleCameraiPhoneX& s) { return s.iphoneAnchor->rectInParent(); }
};

} // namespace

TEST_F(SafeArea, InsetsAreInUnitsOfTheRootRoundedHalfToEven) {
    struct Case {
        Vec2 screen;
        Rect area;
        SafeAreaInsets insets;
    };
    const Case cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}, {0, 0, 0, 0}},
        {{1024, 768}, {1, 0, 1022, 768}, {1, 1, 0, 0}},
        {{1024, 768}, {0.5f, 1.5f, 1021, 764}, {0, 2, 2, 2}}, // 0.5, 2.5 and 1.5 after scaling
        {{1024, 768}, {-10, -10, 1100, 800}, {0, 0, 0, 0}},   // an area past the screen gives no negative inset
    };
    for (const auto& c : cases) {
        // With a height of 768 root units and pixels agree. In the third case left is 0.5, right
        // 1024 - 0.5 - 1021 = 2.5, top 768 - 1.5 - 764 = 2.5 and bottom 1.5, which round to 0, 2,
        // 2 and 2.
        UIRoot::setScreenSize(int(c.screen.x), int(c.screen.y));
        area = c.area;
        auto insets = ScaleCameraiPhoneX::safeAreaInsets(root->object());
        EXPECT_EQ(insets, c.insets) << c.area.x << "," << c.area.y << " " << c.area.width << "x" << c.area.height;
    }
}

TEST_F(SafeArea, ANotchMovesTheBarDownByTheTopInset) {
    auto& holder = object("Holder", nullptr, true);
    auto& tall = holder.add<UIRoot>();
    tall.manualHeight = 1200;
    tall.minimumWidth = 540;
    UIRoot::setScreenSize(1080, 2400);
    area = {0, 0, 1080, 2268};
    // The cut-out is 2400 - 2268 = 132 pixels, and 1200 / 2400 halves it to 66. At that scale the
    // screen is 540 units wide, just the minimum width, so the height is not stretched.
    EXPECT_EQ(ScaleCameraiPhoneX::safeAreaInsets(holder).top, 66) << "scaled by the root's height over the screen's";
}

TEST_F(SafeArea, AnchorsShiftFromTheDesignedOffsetsAndFollowChanges) {
    auto& safe = bar();
    EXPECT_EQ(safe.top, -20);
    EXPECT_EQ(box(safe).yMax(), 384 - 20) << "no cut-out: as designed";

    area = {0, 0, 1024, 700};
    frame();
    EXPECT_EQ(box(safe).yMax(), 384 - 20 - 68) << "set again in the next frame";
    EXPECT_EQ(box(safe).height, 80) << "both edges move: the size stays";
    // A second frame with the same area would move the bar another 68 units if the shift were
    // added to the current offsets instead of the designed ones.
    frame();
    EXPECT_EQ(box(safe).yMax(), 384 - 20 - 68) << "never accumulated";

    area = {0, 0, 1024, 768};
    frame();
    EXPECT_EQ(box(safe).yMax(), 384 - 20);
}

TEST_F(SafeArea, TheSettingsChooseTheEdges) {
    area = {30, 12, 1024 - 30 - 40, 768 - 12 - 8};
    struct Case {
        int verticalOffset;
        bool isLeft, isRight;
        Vec2 shift;
    };
    // The area leaves 30 at the left, 40 at the right, 12 at the bottom and 8 at the top. A
    // positive offset picks the top inset, a negative one the bottom, and zero neither; with both
    // sides set, left wins.
    for (const Case c : {Case{20, false, false, {0, -8}}, Case{-5, true, false, {30, 12}},
                         Case{0, false, true, {-40, 0}}, Case{0, true, true, {30, 0}}}) {
        auto& safe = bar(c.verticalOffset, c.isLeft, c.isRight);
        const Rect r = box(safe);
        EXPECT_EQ((Vec2{r.x + 100, r.yMax() - (384 - 20)}), c.shift) << c.verticalOffset << c.isLeft << c.isRight;
        safe.object().destroy();
    }
}
