#include "tests/platform/ui/UIFixture.h"

#include <string>
#include <vector>

using namespace ui_test;

namespace {

struct PanelLayerFixture : UIFixture {
    /// A full-screen panel object under the root with a backdrop and a button over its centre, the button's
    /// depth below the backdrop's own in the other panel so that depth alone would interleave them.
    SceneObject& panel(const std::string& name, int backdropDepth, int buttonDepth) {
        auto& o = SceneObject::create(name, &root->object());
        widget(name + ".backdrop", &o, {0, 0}, {1024, 768}, backdropDepth).receivesEvents = true;
        widget(name + ".button", &o, {0, 0}, {200, 80}, buttonDepth).receivesEvents = true;
        return o;
    }
    std::vector<std::string> drawOrder() const {
        std::vector<std::string> names;
        for (const PlacedWidget& p : root->placedWidgets()) names.push_back(p.widget->object().name());
        return names;
    }
    std::string hitAtCentre() const {
        SceneObject* hit = input.hitTest(pixel({0, 0}));
        return hit ? hit->name() : "";
    }
};

} // namespace

TEST_F(PanelLayerFixture, APanelRaisedLaterDrawsAndIsHitAboveEveryEarlierOneWhateverTheDepths) {
    auto& hud = widget("hud", nullptr, {0, 0}, {300, 100}, 500);
    hud.receivesEvents = true;
    auto& shop = panel("shop", 10, 20);
    auto& dialog = panel("dialog", 1, 2);
    const std::vector<std::string> shopThenDialog{"hud", "shop.backdrop", "shop.button", "dialog.backdrop",
                                                  "dialog.button"};
    const std::vector<std::string> dialogThenShop{"hud", "dialog.backdrop", "dialog.button", "shop.backdrop",
                                                  "shop.button"};
    EXPECT_EQ(hitAtCentre(), "hud") << "unraised, depth alone orders them";

    UIRoot::raise(shop);
    UIRoot::raise(dialog);
    EXPECT_EQ(drawOrder(), shopThenDialog);
    EXPECT_EQ(hitAtCentre(), "dialog.button");

    UIRoot::raise(shop);
    EXPECT_EQ(drawOrder(), dialogThenShop) << "shown again, it comes back to the top";
    EXPECT_EQ(hitAtCentre(), "shop.button");

    shop.setActive(false);
    EXPECT_EQ(hitAtCentre(), "dialog.button");
}

TEST_F(PanelLayerFixture, APanelKeptOnTopStaysAboveLaterPanelsAndARaiseInsideAPanelStaysInIt) {
    auto& lesson = panel("lesson", 1, 2);
    UIRoot::keepOnTop(lesson);
    UIRoot::raise(lesson);
    auto& shop = panel("shop", 10, 20);
    UIRoot::raise(shop);
    // A tab shown inside the shop keeps the shop's layer: the shop's own widgets above it by depth still are.
    auto& tab = SceneObject::create("tab", &shop);
    widget("tab.body", &tab, {0, 0}, {200, 80}, 15);
    UIRoot::raise(tab);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"shop.backdrop", "tab.body", "shop.button", "lesson.backdrop",
                                                     "lesson.button"}));
    EXPECT_EQ(hitAtCentre(), "lesson.button");

    UIRoot::keepOnTop(lesson, false);
    EXPECT_EQ(hitAtCentre(), "shop.button") << "back among the panels, in its show order";
}

TEST_F(PanelLayerFixture, ARaiseOfADestroyedPanelIsNotInheritedByAnotherObject) {
    auto& old = panel("old", 1, 2);
    UIRoot::raise(old);
    auto& later = panel("later", 10, 20);
    UIRoot::raise(later);
    old.destroy();
    frames(1);
    // Whatever reuses the old panel's memory starts unraised, beneath the raised panel.
    auto& fresh = panel("fresh", 100, 200);
    EXPECT_EQ(hitAtCentre(), "later.button");
    UIRoot::raise(fresh);
    EXPECT_EQ(hitAtCentre(), "fresh.button");
}
