/*
 * Tests labels that announce a change with a floating copy of a template. The counting label moves
 * its number to the target in thirty steps, one a frame, while the animated label swaps its text
 * at once and floats the old one away. Both take copies from a fixed pool; a copy is busy while
 * active and returns when its tween ends. The number or text changes whether or not a copy was
 * free.
 */
#include "framework/gui/widgets/KVOAnimCounterLabel.h"
#include "framework/gui/widgets/KVOAnimLabel.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/TweenPosition.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct CountingLabels : WidgetFixture {
    /// A label with a pop-up template child: a label whose own tween moves it for `popSeconds` and, for the
    /// counting label, a play-tween trigger.
    template <class C>
    C& make(float start = 0, bool withTween = true, float popSeconds = 1) {
        auto& o = object("Money");
        o.add<Label>();
        auto& pop = object("Pop", &o, true);
        pop.add<Label>();
        if (withTween) {
            auto& move = pop.add<TweenPosition>();
            move.to = {0, 60};
            move.duration = popSeconds;
            // The tween is off and its trigger manual, so nothing moves until a pop-up is asked
            // for.
            move.setEnabled(false);
        }
        pop.add<PlayTween>().trigger = TweenTrigger::Manual;
        auto& counter = o.add<C>();
        // Applies to the counting label alone, as the other type has no such field. It is set
        // before activation so that the first drawing shows it.
        if constexpr (requires { counter.actualValue; }) counter.actualValue = start;
        counter.templateLabel = &pop;
        o.setActive(true);
        return counter;
    }
    // Active copies are the ones on screen. They are listed in pool order, which is the order of
    // showing only as long as no copy has been reused.
    static std::vector<std::string> popUps(const PopupLabelPool& pool) {
        std::vector<std::string> shown;
        for (auto& copy : pool.copies())
            if (copy && copy->activeSelf()) shown.push_back(copy->get<Label>()->text);
        return shown;
    }
    static std::string text(Component& c) { return c.object().get<Label>()->text; }
};

} // namespace

TEST_F(CountingLabels, CountsUpInThirtyFramesAndPopsTheChange) {
    auto& money = make<KVOAnimCounterLabel>();
    EXPECT_EQ(text(money), "0");
    EXPECT_EQ(money.pool().copies().size(), 5u);
    EXPECT_EQ(money.object().findChild("Pop"), nullptr) << "the template is gone once the pool exists";

    // Stops game time; the count goes on because it advances by frames.
    engine.setTimeScale(0);
    money.updateValue(120);
    EXPECT_EQ(popUps(money.pool()), std::vector<std::string>{"+ 120"});
    std::vector<std::string> drawn;
    for (int i = 0; i < 32; ++i) {
        frame();
        drawn.push_back(text(money));
    }
    // 120 in thirty steps is 4 a frame, so the first two frames draw 4 and 8. The 32 frames leave
    // two to spare.
    EXPECT_EQ(drawn[0], "4") << "counts frame by frame, also while the game is paused";
    EXPECT_EQ(drawn[1], "8");
    EXPECT_EQ(drawn.back(), "120");
    EXPECT_EQ(money.actualValue, 120);
    EXPECT_EQ(money.toAdd, 0) << "the count has settled";
}

TEST_F(CountingLabels, CountsDownNeverBelowZeroWithOneMinusSign) {
    auto& money = make<KVOAnimCounterLabel>(100);
    EXPECT_EQ(text(money), "100");
    money.updateValue(-300);
    // 100 - 300 would be -200 and is held at 0, while the pop-up names the full change asked for.
    EXPECT_EQ(money.endValue, 0);
    EXPECT_EQ(popUps(money.pool()), std::vector<std::string>{"- 300"});
    frames(32);
    EXPECT_EQ(text(money), "0");
}

TEST_F(CountingLabels, ASecondChangeCountsOnFromTheValueShown) {
    auto& money = make<KVOAnimCounterLabel>();
    money.updateValue(300);
    frames(10);
    const float shown = money.actualValue;
    money.updateValue(-100);
    // The change applies to the old target, 300 - 100 = 200, not to the number on screen. The new
    // step covers the way left from there: at about 100 after ten frames, 100 / 30 a frame.
    EXPECT_EQ(money.endValue, 200);
    EXPECT_FLOAT_EQ(money.oneTimeUpdate, (200 - shown) / 30);
    frames(32);
    EXPECT_EQ(text(money), "200");
}

TEST_F(CountingLabels, UpdateToValueCountsTowardsItsTarget) {
    auto& money = make<KVOAnimCounterLabel>(50);
    struct Case {
        float target;
        const char* popUp;
    };
    // The second case starts where the first ended: 20 - 80 gives "- 60".
    for (const Case c : {Case{80, "+ 30"}, Case{20, "- 60"}}) {
        money.updateToValue(c.target);
        EXPECT_EQ(popUps(money.pool()).back(), c.popUp);
        frames(32);
        // Compared exactly: the count has to end on the target itself, not near it after thirty
        // rounded steps.
        EXPECT_EQ(money.actualValue, c.target);
    }
    // Earlier pop-ups may still be floating, so their number is compared instead of expecting
    // none.
    const auto before = popUps(money.pool()).size();
    money.updateToValue(20);
    EXPECT_EQ(popUps(money.pool()).size(), before) << "no change, no pop-up";
}

TEST_F(CountingLabels, ClearStopsTheCountAndKeepsTheLastDrawnNumber) {
    auto& money = make<KVOAnimCounterLabel>();
    money.updateValue(120);
    frames(3);
    money.clear();
    EXPECT_EQ(money.actualValue, 120);
    frames(3);
    // Three frames of 4 were drawn. The value jumps to 120 at once, but the label still reads 12.
    EXPECT_EQ(text(money), "12") << "not redrawn until the next change";
}

TEST_F(CountingLabels, SettingTheTargetWithoutAnimationNeedsANumber) {
    auto& money = make<KVOAnimCounterLabel>(7);
    money.addTopText("250.5", false);
    EXPECT_EQ(money.endValue, 250.5f);
    EXPECT_EQ(text(money), "7") << "drawn from the value shown; no count starts";
    EXPECT_TRUE(popUps(money.pool()).empty());
    // Text that is no number throws and leaves the target as it was.
    EXPECT_THROW(money.addTopText("lots", false), std::invalid_argument);
    EXPECT_EQ(money.endValue, 250.5f);
}

TEST_F(CountingLabels, PopUpsBeyondThePoolAreDroppedAndCopiesComeBackWhenTheirTweenEnds) {
    auto& money = make<KVOAnimCounterLabel>(0, true, 0.5f);
    // The changes add up although none has been counted yet: 1 + 2 + 3 + 4 + 5 + 6 = 21.
    for (int i = 1; i <= 6; ++i) money.updateValue(float(i));
    EXPECT_EQ(popUps(money.pool()).size(), 5u) << "the sixth finds no free copy";
    // Long enough for both the half-second tween and the thirty frames of the count.
    frames(40);
    EXPECT_TRUE(popUps(money.pool()).empty()) << "each copy switches itself off at its tween's end";
    EXPECT_EQ(text(money), "21") << "the count itself is not affected";
    money.updateValue(1);
    EXPECT_EQ(popUps(money.pool()), std::vector<std::string>{"+ 1"});
}

TEST_F(CountingLabels, AnimatedLabelFloatsTheOldTextAway) {
    auto& title = make<KVOAnimLabel>();
    // updateText sets the text without a pop-up; addTopText then floats this text away.
    title.updateText("Depth 10");
    title.addTopText("Depth 20");
    EXPECT_EQ(text(title), "Depth 20");
    EXPECT_EQ(popUps(title.pool()), std::vector<std::string>{"Depth 10"});
    title.showPopText("Deeper!");
    EXPECT_EQ(text(title), "Depth 20") << "a pop text leaves the label alone";
    EXPECT_EQ(popUps(title.pool()).back(), "Deeper!");
    // Two copies are already out, so these five calls run the pool dry before the last one.
    for (int i = 0; i < 5; ++i) title.addTopText("Depth " + std::to_string(30 + i));
    EXPECT_EQ(text(title), "Depth 34") << "the text changes even when no copy is free";
}

TEST_F(CountingLabels, CopiesWithoutATweenNeverPopUp) {
    // Without a tween a copy has nothing that would switch it off again, so it is not shown; the
    // text still changes.
    auto& title = make<KVOAnimLabel>(0, false);
    title.addTopText("B");
    EXPECT_TRUE(popUps(title.pool()).empty());
    EXPECT_EQ(text(title), "B");
}
