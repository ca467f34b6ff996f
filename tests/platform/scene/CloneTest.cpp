/*
 * Checks how clone() copies a subtree: which references it redirects, which flags it keeps, when
 * the hooks of the copy run and what remains after a failure. The fixture builds a panel with a
 * button and an inactive child, plus one object outside, and the tests clone that panel. Hooks
 * report through shared state, the `woken` list and the static callback TestPanel::whenAwake,
 * which the fixture resets before and after a test.
 */
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/platform/scene/ContentTestComponents.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace content_test;

namespace {

/// A panel whose references point at its own button, at an object outside and at handlers on both.
struct Cloning : testing::Test {
    Engine engine;
    SceneObject& outside = SceneObject::create("outside");
    SceneObject& panelObject = SceneObject::create("panel");
    SceneObject& buttonObject = SceneObject::create("button", &panelObject);
    SceneObject& hidden = SceneObject::create("hidden", &panelObject);
    TestPanel* panel = nullptr;
    TestButton* button = nullptr;
    TestImage* outsideImage = nullptr;

    Cloning() {
        woken.clear();
        // Reset before the panel is added below, so that no callback set earlier can run on it.
        TestPanel::whenAwake = {};
        outsideImage = &outside.add<TestImage>();
        panelObject.setTag("Panel");
        panelObject.setLayer(5);
        panelObject.setLocalPosition({3, 4});
        buttonObject.setLocalScale({2, 2});
        hidden.setActive(false);
        // The object is inactive and its component disabled, so a test can check that both flags
        // are copied separately.
        hidden.add<TestImage>().setEnabled(false);
        panel = &panelObject.add<TestPanel>();
        button = &buttonObject.add<TestButton>();
        button->sprite.name = "ui/button";
        button->label.name = "common.ok";
        panel->title = "Shop";
        panel->closeButton = button;
        panel->target = &outside;
        panel->rows = {&buttonObject, &outside};
        // One handler lies inside the subtree and one outside: a copy has to redirect the first
        // and keep the second.
        panel->onClose.addHandler(*button, *button->classInfo().findHandler("ping"));
        panel->onClose.addHandler(*outsideImage, *outsideImage->classInfo().findHandler("ping"));
        // Forgets what woke while the fixture was built, so the tests see only what clone() and
        // later calls wake.
        woken.clear();
    }
    // The callback may hold references to a test's locals. This body runs before the members are
    // destroyed, so it is gone before the engine shuts down.
    ~Cloning() override { TestPanel::whenAwake = {}; }
};

} // namespace

TEST_F(Cloning, RemapsInsideReferencesKeepsOutsideOnesAndIsCompleteBeforeHooks) {
    // Counts the calls, because the expectations inside the callback would go unnoticed if it
    // never ran.
    int checks = 0;
    TestPanel::whenAwake = [&](TestPanel& copy) {
        ++checks;
        EXPECT_EQ(copy.object().name(), "panel(Clone)");
        // A failed ASSERT leaves only the callback; the test itself goes on after clone().
        ASSERT_TRUE(copy.closeButton);
        EXPECT_EQ(copy.closeButton->object().parent(), &copy.object()) << "remapped to the copy's button";
        EXPECT_EQ(copy.closeButton->sprite.name, "ui/button") << "the base class's fields are copied too";
        EXPECT_EQ(copy.closeButton->label.name, "common.ok");
        EXPECT_EQ(copy.target.get(), &outside) << "a reference outside the subtree is kept";
        EXPECT_EQ(copy.rows[0].get(), copy.object().findChild("button"));
        EXPECT_EQ(copy.rows[1].get(), &outside);
    };
    SceneObject& copy = clone(panelObject);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(woken, (std::vector<std::string>{"panel(Clone)", "button"})) << "tree order; the inactive one sleeps";
    EXPECT_EQ(copy.tag(), "Panel");
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.localPosition(), (Vec2{3, 4}));
    EXPECT_EQ(copy.findChild("button")->localScale(), (Vec2{2, 2}));
    SceneObject* hiddenCopy = copy.findChild("hidden");
    ASSERT_NE(hiddenCopy, nullptr);
    EXPECT_FALSE(hiddenCopy->activeSelf());
    EXPECT_FALSE(hiddenCopy->get<TestImage>()->enabled());

    copy.get<TestPanel>()->onClose.invoke();
    // One invoke reaches the copied button and the shared outside image once each, while the
    // original button hears nothing.
    EXPECT_EQ(copy.findChild("button")->get<TestButton>()->pings, 1);
    EXPECT_EQ(button->pings, 0);
    EXPECT_EQ(outsideImage->pings, 1);
}

TEST_F(Cloning, KeepsTheInactiveFlagAndOutlivesTheOriginal) {
    panelObject.setActive(false);
    SceneObject& copy = clone(panelObject, &outside);
    EXPECT_EQ(copy.parent(), &outside);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(woken.empty());

    panelObject.destroy();
    // Runs a frame so the destruction can finish; a reference still pointing into the original
    // would then fail below.
    engine.runFrame(1.f / 60);
    copy.setActive(true);
    auto* copied = copy.get<TestPanel>();
    ASSERT_TRUE(copied->closeButton);
    EXPECT_EQ(copied->title, "Shop");
    copied->onClose.invoke();
    EXPECT_EQ(copied->closeButton->pings, 1);
    // Both wake only through setActive(true), since the list was still empty after cloning. The
    // hidden child stays asleep by its own flag.
    EXPECT_EQ(woken, (std::vector<std::string>{"panel(Clone)", "button"}));
}

TEST_F(Cloning, AClonePlacedInsideItsOriginalIsNotCopiedAgain) {
    // The new parent is itself part of the subtree being copied. The original button gains the
    // copy as its one child, and the copied button must have none.
    SceneObject& copy = clone(panelObject, &buttonObject);
    EXPECT_EQ(copy.findChild("button")->childCount(), 0u);
    EXPECT_EQ(buttonObject.childCount(), 1u);
}

TEST_F(Cloning, AnUndeclaredComponentClassFailsAndLeavesNothing) {
    // Put on the inactive child: a component there stops the clone too, and no partial copy or
    // hook call may remain.
    hidden.add<Undeclared>();
    EXPECT_THROW(clone(panelObject, &outside), ContentError);
    EXPECT_EQ(outside.childCount(), 0u);
    EXPECT_TRUE(woken.empty());
}
