/*
 * Runs components that write into a label on their own object: a countdown, a frame rate, a
 * version, a player id and a service state. The label starts with a placeholder text, so a test
 * can tell an untouched label from an emptied one. Time is advanced in frames of a sixtieth of a
 * second unless a test gives another length.
 */
#include "framework/gui/widgets/IDPrintScript.h"
#include "framework/gui/widgets/KVOFrapsCounter.h"
#include "framework/gui/widgets/KVOGameCenterBtn.h"
#include "framework/gui/widgets/KVOTimerScript.h"
#include "framework/gui/widgets/KVOVersionScript.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct TextWidgets : WidgetFixture {
    template <class C>
    C& make(const std::string& name) {
        auto& o = object(name);
        o.add<Label>().text = "template";
        auto& c = o.add<C>();
        o.setActive(true);
        return c;
    }
    static std::string text(Component& c) { return c.object().get<Label>()->text; }
};

} // namespace

TEST_F(TextWidgets, TimerCountsDownOnceASecondAndNeverLeavesZeroOnScreen) {
    auto& timer = make<TulvoTimerScript>("Timer");
    frame();
    int finished = 0;
    timer.startTimerFrom(3, [&] { ++finished; });
    // The first entry is read before a frame has run, so starting the timer must write the text
    // itself.
    std::vector<std::string> shown{text(timer)};
    // Sampling half a second off the beat keeps a one-frame rounding difference from changing
    // which second is read.
    frames(30); // half-way between the throttle's beats
    for (int second = 0; second < 4; ++second) {
        frames(60);
        shown.push_back(text(timer));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "", ""}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timer.startTimeInSeconds, -1);
}

TEST_F(TextWidgets, TimerFormatsHoursAndEndsAtOnceWithoutTime) {
    auto& timer = make<KVOTimerScript>("Timer");
    struct Case {
        std::int64_t seconds;
        const char* shown;
        int finished;
    };
    // 3725 is 3600 + 2 * 60 + 5. Hours do not wrap into days, so 360000 shows as 100 hours. Zero
    // and negative times finish inside the call, without a frame.
    for (const Case c : {Case{3725, "01:02:05", 0}, Case{360000, "100:00:00", 0}, Case{0, "", 1}, Case{-5, "", 1}}) {
        int finished = 0;
        timer.startTimerFrom(c.seconds, [&] { ++finished; });
        EXPECT_EQ(text(timer), c.shown) << c.seconds;
        EXPECT_EQ(finished, c.finished) << c.seconds;
    }
    int finished = 0;
    timer.startTimerFrom(10, [&] { ++finished; });
    timer.finishTimer();
    EXPECT_EQ(finished, 0) << "a stop is silent";
    // The callback survives the silent stop, which is why this call can still report the end.
    timer.finishedTimer();
    EXPECT_EQ(finished, 1);
}

TEST_F(TextWidgets, TheFinishCallbackMayStartTheNextCountdown) {
    auto& timer = make<KVOTimerScript>("Timer");
    int rounds = 0;
    std::function<void()> again = [&] {
        // The restart happens inside the finish callback, so the timer must not reset itself after
        // that call. Three rounds of one second fit into 200 frames.
        if (++rounds < 3) timer.startTimerFrom(1, again);
    };
    timer.startTimerFrom(1, again);
    frames(200);
    EXPECT_EQ(rounds, 3);
}

TEST_F(TextWidgets, FrameRateShowsTwiceTheFramesOfEachHalfSecond) {
    auto& fps = make<KVOFrapsCounter>("Fps");
    auto shown = [&] {
        const std::string t = text(fps);
        EXPECT_TRUE(t.ends_with(" FPS")) << t;
        return std::stoi(t);
    };
    frames(20);
    EXPECT_EQ(text(fps), "template") << "nothing before the first half second has passed";
    frames(100);
    EXPECT_NEAR(shown(), 60, 2);
    // Two seconds at the new length fill several half-second windows, so the last reading holds no
    // faster frames: 15 frames times two is 30.
    frames(60, 1.f / 30);
    EXPECT_NEAR(shown(), 30, 2);
}

TEST_F(TextWidgets, VersionAndIdComeFromTheRunningGame) {
    auto& bare = make<KVOVersionScript>("Version");
    frame();
    EXPECT_EQ(text(bare), "") << "emptied at creation; nothing to show without a game";

    FakeGame game;
    // The hooks are installed before the widgets are made, so their startup finds the game.
    KVOWidgetHooks::install(&game);
    auto& version = make<TulvoVersionScript>("Version");
    auto& id = make<IDPrintScript>("Id");
    frame();
    EXPECT_EQ(text(version), std::string("v") + MULVER_VERSION);
    EXPECT_EQ(text(id), "ID u-42");
}

TEST_F(TextWidgets, GameServiceStateReadsDisconnected) {
    auto& o = object("State");
    auto& state = o.add<TulvoGameCenterButton>();
    // The component is told which label to write to, so the shared helper, which sets no fields,
    // is not used here.
    state.lState = &o.add<Label>();
    o.setActive(true);
    frame();
    EXPECT_EQ(text(state), "Disconnected");
}
