/*
 * Feeds pointer moves, presses and releases to the input router and checks which buttons receive
 * which events, in what order, and what state and colour they show. The router takes the topmost
 * widget under the pointer, judged by depth, clipping, activity, blocking areas and modal dialogs.
 * It also remembers the pressed button until the release. Events arrive during the input call
 * itself, so frames are run just for the colour blend. The last part covers the driver calls that
 * find and click widgets by name.
 */
#include "platform/ui/Button.h"
#include "platform/ui/UIEvents.h"
#include "tests/platform/ui/UIFixture.h"

#include <string>
#include <vector>

using namespace ui_test;

namespace {

// Records the events of all its buttons in one list as "name.event", so a test can compare order
// across buttons as well as counts.
struct ButtonFixture : UIFixture {
    std::vector<std::string> events;
    Button& button(const std::string& name, SceneObject* parent, Vec2 position, int depth = 0) {
        auto& w = widget(name, parent, position, {200, 80}, depth);
        auto& b = w.object().add<Button>();
        // With no blend time a colour switches at once, and a test can compare it right after the
        // input call.
        b.duration = 0;
        b.onClick.add([this, name] { events.push_back(name + ".click"); });
        b.onPress.add([this, name](bool down) { events.push_back(name + (down ? ".press" : ".release")); });
        b.onHover.add([this, name](bool over) { events.push_back(name + (over ? ".enter" : ".leave")); });
        return b;
    }
    // Presses and releases at one point without a move before it. The press itself brings the
    // hover up to date, so a button under it gets its enter event first.
    void tap(Vec2 ui) {
        input.pointerDown(pixel(ui));
        input.pointerUp(pixel(ui));
    }
};

} // namespace

TEST_F(ButtonFixture, HoverPressReleaseAndClickAreSeparateAndTheClickFiresOnce) {
    auto& ok = button("ok", nullptr, {0, 0});
    input.pointerMove(pixel({0, 200}));
    EXPECT_EQ(ok.state(), ButtonState::Normal);
    input.pointerMove(pixel({10, 10}));
    EXPECT_EQ(ok.state(), ButtonState::Hover);
    EXPECT_EQ(ok.target()->color, ok.hoverColor);
    input.pointerDown(pixel({10, 10}));
    EXPECT_EQ(ok.state(), ButtonState::Pressed);
    EXPECT_EQ(ok.target()->color, ok.pressedColor);
    // A slight movement while pressed does not cancel the click. The release event comes before
    // the click.
    input.pointerMove(pixel({12, 10}));
    input.pointerUp(pixel({12, 10}));
    EXPECT_EQ(ok.state(), ButtonState::Hover);
    input.pointerMove(pixel({0, 300}));
    EXPECT_EQ(ok.state(), ButtonState::Normal);
    EXPECT_EQ(events, (std::vector<std::string>{"ok.enter", "ok.press", "ok.release", "ok.click", "ok.leave"}));
}

TEST_F(ButtonFixture, ClickNeedsTheReleaseOverThePressedButton) {
    auto& ok = button("ok", nullptr, {0, 0});
    button("other", nullptr, {0, -200});
    input.pointerDown(pixel({0, 0}));
    input.pointerMove(pixel({0, -200}));
    EXPECT_EQ(ok.state(), ButtonState::Normal) << "dragged off, it no longer looks pressed";
    input.pointerMove(pixel({0, 5}));
    EXPECT_EQ(ok.state(), ButtonState::Pressed) << "and back over it, it does again";
    input.pointerMove(pixel({0, -200}));
    // The release goes to the button that was pressed, although the pointer is over the other one
    // by then. Neither gets a click, since press and release hit different buttons.
    input.pointerUp(pixel({0, -200}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "ok.click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "other.click"), 0) << "never pressed";
    EXPECT_EQ(std::count(events.begin(), events.end(), "ok.release"), 1);
}

TEST_F(ButtonFixture, AReleaseReachesAButtonHiddenWhilePressedButDoesNotClick) {
    auto& ok = button("ok", nullptr, {0, 0});
    input.pointerDown(pixel({0, 0}));
    // Hiding ends the hover, so the leave event precedes the release. The release must still be
    // delivered, or the button would come back looking pressed.
    ok.object().setActive(false);
    input.pointerUp(pixel({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"ok.enter", "ok.press", "ok.leave", "ok.release"}));
    ok.object().setActive(true);
    EXPECT_EQ(ok.state(), ButtonState::Normal) << "not stuck pressed";

    events.clear();
    input.pointerDown(pixel({0, 0}));
    // A disabled button stays under the pointer, unlike a hidden one. It therefore gets its
    // release but no leave event, and again no click.
    ok.setIsEnabled(false);
    input.pointerUp(pixel({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"ok.enter", "ok.press", "ok.release"}));
    EXPECT_EQ(ok.state(), ButtonState::Disabled);
    EXPECT_EQ(ok.target()->color, ok.disabledColor);
}

TEST_F(ButtonFixture, ADisabledButtonTakesNoClickButStillCoversWhatIsBeneath) {
    auto& under = button("under", nullptr, {0, 0}, 0);
    auto& over = button("over", nullptr, {0, 0}, 5);
    over.setIsEnabled(false);
    // The disabled button takes the hit without any event, not even hover, and the button beneath
    // hears nothing either.
    tap({0, 0});
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
    over.setIsEnabled(true);
    tap({0, 0});
    EXPECT_EQ(std::count(events.begin(), events.end(), "over.click"), 1);
    EXPECT_EQ(under.state(), ButtonState::Normal);
}

TEST_F(ButtonFixture, AModalDialogBlocksEverythingBeneathIt) {
    button("menu", nullptr, {-300, 0}, 0);
    auto& dialog = widget("dialog", nullptr, {200, 0}, {300, 300}, 10);
    dialog.modal = true;
    // The position is relative to the dialog, so the button sits at (200, -50) in the root. Its
    // depth must be above the dialog's 10 for it to take the hit.
    button("yes", &dialog.object(), {0, -50}, 11);
    // The first tap lands on the menu button, outside the dialog. The second lands on the dialog's
    // background, which covers 50 to 350 across and -150 to 150 up.
    tap({-300, 0});
    tap({200, 100});
    EXPECT_TRUE(events.empty()) << "outside the dialog and on its background: " << testing::PrintToString(events);
    tap({200, -50});
    EXPECT_EQ(events.back(), "yes.click");
    dialog.object().setActive(false);
    tap({-300, 0});
    EXPECT_EQ(events.back(), "menu.click");

    // A plain blocking area (no handler) swallows what lands on it, in a later root too.
    auto& overlayRoot = SceneObject::create("Overlay").add<UIRoot>();
    auto& shield = SceneObject::create("shield", &overlayRoot.object()).add<Widget>();
    shield.size = {800, 400};
    shield.blocksInput = true;
    events.clear();
    // The previous tap left the pointer over the menu button. The shield now takes the hit there,
    // so the button loses its hover and receives no press.
    tap({-300, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"menu.leave"}));
    EXPECT_EQ(input.hitTest(pixel({-300, 0})), &shield.object());
}

TEST_F(ButtonFixture, DepthDecidesWhatIsOnTopAcrossTheHierarchy) {
    auto& panel = widget("panel", nullptr, {}, {600, 600}, 1);
    // Low covers -100 to 100 and high covers -50 to 150. They overlap at 20, where depth 3 beats
    // depth 2 although the two have different parents. At -80 there is just low.
    button("low", &panel.object(), {0, 0}, 2);
    button("high", nullptr, {50, 0}, 3);
    tap({20, 0});
    EXPECT_EQ(events.back(), "high.click");
    tap({-80, 0});
    EXPECT_EQ(events.back(), "low.click");
}

TEST_F(ButtonFixture, ClickHandlersReplaceThemselvesAndHideTheirPanel) {
    auto& panel = widget("panel", nullptr, {}, {600, 600});
    auto& ok = button("ok", &panel.object(), {0, 0});
    int second = 0;
    // Setting a handler replaces those already there, including the recorder from the fixture.
    // This one does so while it is running and hides its own panel, so the event must cope with
    // its list changing during the call. The new handler must not run in the same click, or the
    // count would end at 2.
    ok.onClick.set([&] {
        panel.object().setActive(false);
        ok.onClick.set([&] { ++second; });
    });
    tap({0, 0});
    EXPECT_FALSE(panel.object().activeInHierarchy());
    panel.object().setActive(true);
    tap({0, 0});
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonFixture, TheDriverFindsVisibleWidgetsByNameAndClicksThem) {
    // Each name fails for its own reason: clippedAway lies at 500, outside the panel's upper edge
    // at 200, covered is under a blocking widget, hidden is inactive, and nothing does not exist.
    // The label shows that a widget with plain UIEvents is clickable without being a button.
    auto& panel = widget("panel", nullptr, {}, {400, 400});
    panel.clipsChildren = true;
    button("inside", &panel.object(), {0, 0});
    button("clippedAway", &panel.object(), {0, 500});
    button("covered", nullptr, {-400, 0}, 0);
    auto& cover = widget("cover", nullptr, {-400, 0}, {300, 300}, 4);
    cover.blocksInput = true;
    auto& hidden = button("hidden", nullptr, {400, 0});
    hidden.object().setActive(false);
    auto& listener = widget("label", nullptr, {0, -300}, {100, 40}).object().add<UIEvents>();
    int heard = 0;
    listener.onClick.add([&] { ++heard; });

    EXPECT_TRUE(input.click("inside"));
    EXPECT_EQ(events.back(), "inside.click");
    for (const char* name : {"clippedAway", "covered", "hidden", "nothing"}) EXPECT_FALSE(input.click(name)) << name;
    EXPECT_TRUE(input.click("label"));
    EXPECT_EQ(heard, 1);

    std::vector<std::string> names;
    for (auto& c : input.visibleClickables()) names.push_back(c.object->name());
    // Sorted so that the comparison does not depend on the order in which widgets are found.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"inside", "label"}));
    auto centre = input.centreOf("inside");
    ASSERT_TRUE(centre);
    // The centre is in window pixels, so the root's origin is at half of 1024 x 768.
    EXPECT_NEAR(centre->x, 512, 0.01f);
    EXPECT_NEAR(centre->y, 384, 0.01f);
}

TEST_F(ButtonFixture, ColoursBlendOverTheDurationInRealTime) {
    auto& ok = button("ok", nullptr, {0, 0});
    ok.duration = 0.1f;
    engine.setTimeScale(0);
    // One press on a fresh button passes through hover to pressed within the call. The blend must
    // start from the colour on show, not from the hover colour that was never drawn.
    input.pointerDown(pixel({0, 0}));
    EXPECT_EQ(ok.target()->color, ok.normalColor.withAlpha(1)) << "hover then press start from the resting colour";
    // 0.06 s is partway through the 0.1 s blend. Five more frames bring it to 0.16 s, past the
    // end. The blend advances although game time stands still.
    frames(3, 0.02f);
    Color mid = ok.target()->color;
    EXPECT_LT(mid.r, ok.normalColor.r);
    EXPECT_GT(mid.r, ok.pressedColor.r);
    frames(5, 0.02f);
    EXPECT_EQ(ok.target()->color, ok.pressedColor);
}
