/*
 * Feeds raw key, pointer and wheel events into Input and checks the state it shows frame by frame.
 * Events come in between frames, and a call to onInput turns what has gathered into key edges,
 * touch phases and a wheel delta that last until the next call. PointerLog stands on the listener
 * side and keeps a text trace, so the order of the events can be compared as a plain list. The key
 * name test stands apart and checks that names and scancodes map back to their keys.
 */
#include "platform/input/Input.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Keeps just the x of a pointer event and the y of a wheel event, cut to whole numbers, so a move
// to {20, 10} reads "move 0 20".
struct PointerLog : PointerListener {
    std::vector<std::string> calls;
    bool throws = false;
    void note(std::string call) {
        calls.push_back(std::move(call));
        // Throws after the call is recorded, so a listener that breaks still shows what it heard.
        if (throws) throw std::runtime_error("listener broke");
    }
    void pointerDown(int id, Vec2 p) override { note("down " + std::to_string(id) + " " + std::to_string(int(p.x))); }
    void pointerMove(int id, Vec2 p) override { note("move " + std::to_string(id) + " " + std::to_string(int(p.x))); }
    void pointerUp(int id, Vec2 p) override { note("up " + std::to_string(id) + " " + std::to_string(int(p.x))); }
    void wheel(Vec2 delta, Vec2) override { note("wheel " + std::to_string(int(delta.y))); }
};

} // namespace

TEST(KeyNames, EveryKeyHasANameThatReadsBackAnyCase) {
    for (int k = 1; k < int(Key::Count); ++k) {
        const Key key = Key(k);
        const std::string name(keyName(key));
        EXPECT_EQ(keyFromName(name), key) << name;
        std::string lower = name;
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(keyFromName(lower), key) << lower;
        EXPECT_EQ(keyFromScancode(scancodeOf(key)), key) << name;
    }
    EXPECT_FALSE(keyFromName("Sideways"));
    EXPECT_FALSE(keyFromName("Unknown"));
    EXPECT_FALSE(keyFromName(""));
}

TEST(Input, KeyEdgesLastOneFrameAndAPressBetweenFramesIsNotLost) {
    Input input;
    input.keyDown(Key::W);
    // Down and up fall into the same frame: both edges must show, although the key is already up
    // when the frame is read.
    input.keyUp(Key::W);
    input.keyDown(Key::Left);
    input.onInput();
    EXPECT_TRUE(input.keyWentDown(Key::W));
    EXPECT_TRUE(input.keyWentUp(Key::W));
    EXPECT_FALSE(input.isKeyDown(Key::W));
    EXPECT_TRUE(input.isKeyDown(Key::Left));

    input.keyDown(Key::Left);
    input.onInput();
    EXPECT_FALSE(input.keyWentDown(Key::W));
    EXPECT_FALSE(input.keyWentDown(Key::Left)) << "a second down while held is no new press";
    EXPECT_TRUE(input.isKeyDown(Key::Left));

    input.keyUp(Key::Right);
    input.releaseAll();
    input.onInput();
    EXPECT_FALSE(input.keyWentUp(Key::Right)) << "a key never down cannot go up";
    EXPECT_TRUE(input.keyWentUp(Key::Left));
    EXPECT_FALSE(input.isKeyDown(Key::Left));
}

TEST(Input, TouchPhasesFollowThePointerAndListenersHearEveryEvent) {
    Input input;
    PointerLog log;
    input.addPointerListener(log);

    // A move with no pointer down reaches the listeners but makes no touch, so the single touch
    // below comes from the down event.
    input.pointerMove(0, {5, 5});
    input.pointerDown(0, {10, 10});
    input.onInput();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);

    input.onInput();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    input.pointerMove(0, {20, 10});
    input.wheel({0, -2});
    input.onInput();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, (Vec2{20, 10}));
    EXPECT_EQ(input.wheelDelta(), (Vec2{0, -2}));

    input.pointerUp(0, {25, 10});
    input.onInput();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.wheelDelta(), (Vec2{}));
    // An ended touch stays listed for one frame and is gone in the next, while the pointer
    // position keeps its last value.
    input.onInput();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(input.pointerPosition(), (Vec2{25, 10}));

    EXPECT_EQ(log.calls, (std::vector<std::string>{"move 0 5", "down 0 10", "move 0 20", "wheel -2", "up 0 25"}));
}

TEST(Input, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    Input input;
    PointerLog broken, fine;
    broken.throws = true;
    input.addPointerListener(broken);
    input.addPointerListener(fine);
    testing_support::ExpectLog expected("listener broke");
    input.pointerDown(0, {1, 1});
    input.onInput();
    EXPECT_EQ(expected.count(), 1);
    EXPECT_EQ(fine.calls, std::vector<std::string>{"down 0 1"});
    // The touch is tracked even though the first listener threw during the same event.
    EXPECT_EQ(input.touches().size(), 1u);
}
