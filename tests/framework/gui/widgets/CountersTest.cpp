/*
 * Tests how a counter fills its parts from what its subclass returns: value, icon, and whether it
 * can be pressed. Wiring runs when the object is switched on, and the automatic kind wires again
 * at start. The small subclasses supply known answers, and make builds the object with all parts.
 */
#include "framework/gui/widgets/KVOCounterAutoScript.h"
#include "framework/gui/widgets/KVOCounterScript.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct CoinCounter : KVOCounterScript {
    std::int64_t getValue() override { return 1250; }
    std::string getImage() override { return "ui/coin"; }
    bool isClicable() override { return true; }
};

// Returns a higher number on each call, so the label shows how often the counter has been wired.
struct AutoCounter : KVOCounterAutoScript {
    int wired = 0;
    std::int64_t getValue() override { return ++wired; }
    void customUpdate() override {}
};

struct Counters : WidgetFixture {
    struct Parts {
        SceneObject* object;
        Button* button;
        Label* value;
        UISprite* icon;
        SceneObject* marker;
    };
    // Leaves btnCounter unset, so the counter has to find the button on its own object. The marker
    // starts switched on, which makes it visible whether wiring touches it.
    template <class C>
    std::pair<C*, Parts> make() {
        auto& o = object("Counter");
        o.add<UISprite>();
        auto& button = o.add<Button>();
        auto& value = label("Value", &o);
        auto& icon = object("Icon", &o, true).add<UISprite>();
        auto& marker = object("Plus", &o, true);
        auto& counter = o.add<C>();
        counter.lValue = &value;
        counter.lIco = &icon;
        counter.icoClicable = &marker;
        o.setActive(true);
        return {&counter, Parts{&o, &button, &value, &icon, &marker}};
    }
};

} // namespace

TEST_F(Counters, WireButtonMarkerIconAndValueFromTheSubclass) {
    // The plain counter keeps the defaults: value -1, no image, not clickable.
    auto [plain, p] = make<TulvoCounter>();
    EXPECT_EQ(p.value->text, "-1");
    EXPECT_FALSE(p.button->enabled()) << "a counter that cannot be pressed takes no clicks";
    EXPECT_FALSE(p.marker->activeSelf());
    EXPECT_EQ(p.icon->spriteName(), "");
    EXPECT_EQ(plain->btnCounter.get(), p.button) << "its own button when the template sets none";

    auto [coins, q] = make<CoinCounter>();
    EXPECT_EQ(q.value->text, "1250");
    EXPECT_TRUE(q.button->enabled());
    EXPECT_TRUE(q.marker->activeSelf());
    EXPECT_EQ(q.icon->spriteName(), "ui/coin");
}

TEST_F(Counters, AutomaticCounterWiresAgainAtStartAndLeavesTheMarkerAlone) {
    auto [counter, p] = make<AutoCounter>();
    // Switching the object on in make has done the first wiring; the next frame brings the start
    // and the second.
    EXPECT_EQ(p.value->text, "1");
    frame();
    EXPECT_EQ(p.value->text, "2") << "wired at creation and again at start";
    EXPECT_TRUE(p.marker->activeSelf());
    EXPECT_FALSE(p.button->enabled());
}

TEST_F(Counters, ACounterWithoutAButtonReportsItAndStaysUnwired) {
    testing_support::ExpectLog expect("A counter needs a button");
    auto& o = object("Lonely");
    auto& value = label("Value", &o);
    value.text = "template";
    o.add<TulvoCounter>().lValue = &value;
    o.setActive(true);
    // The label is set, yet keeps its text: without a button the wiring stops before it reaches
    // the value.
    EXPECT_EQ(value.text, "template");
    // The report is logged in non-release builds only.
    EXPECT_EQ(expect.count(), KVOConst::isRelease ? 0 : 1);
}
