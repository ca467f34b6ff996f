/*
 * Checks how a framework button answers the pointer: its scale, its caption colour, its sound and
 * whether it takes clicks at all. The fixture counts sounds through a global hook and builds
 * buttons under the shared root; the tests press, move and release through the input, and let
 * frames pass before reading the scale, which is tweened. Buttons get no position of their own, so
 * a test that makes several switches the earlier one off first.
 */
#include "framework/gui/KVOButton.h"
#include "framework/gui/KVOGuiSoundHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "tests/framework/gui/GuiFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

const Color grey = {0.5f, 0.5f, 0.5f, 1};

struct FrameworkButton : GuiFixture {
    int clicks = 0;

    FrameworkButton() {
        KVOGuiSoundHooks::playClickButton = [this] { ++clicks; };
    }
    // The hook is global and captures this fixture, so it must be cleared here, or a later press
    // would count into a destroyed object.
    ~FrameworkButton() override { KVOGuiSoundHooks::playClickButton = nullptr; }

    /// A button of class B on a 200 x 80 sprite, with a caption child unless `bare`.
    template <class B = KVOButton>
    B& makeButton(const std::string& name, bool bare = false) {
        auto& o = SceneObject::create(name, &root->object());
        // The object stays off while it is put together, so the button first becomes active with
        // its sprite, Button and caption already in place.
        o.setActive(false);
        o.add<UISprite>().setSize({200, 80});
        o.add<Button>();
        auto& b = o.add<B>();
        if (!bare) {
            auto& caption = SceneObject::create("Caption", &o);
            caption.add<Label>().color = Color::white();
        }
        o.setActive(true);
        frame();
        return b;
    }
    // An unknown name gives (-1, -1), a point off the screen, so the press misses and the test's
    // expectations fail instead of an empty optional being read.
    Vec2 centre(const std::string& name) { return input.centreOf(name).value_or(Vec2{-1, -1}); }
    float scaleAfterTween(const KVOButton& b) {
        frames(3);
        return b.object().localScale().x;
    }
};

} // namespace

TEST_F(FrameworkButton, PressShrinksWithOneClickSoundAndReleaseFollowsThePointer) {
    auto& b = makeButton("Play");
    const Vec2 at = centre("Play");
    Label& caption = *b.object().child(0).get<Label>();

    input.pointerDown(at);
    EXPECT_FLOAT_EQ(scaleAfterTween(b), 0.95f);
    EXPECT_EQ(clicks, 1) << "the sound comes with the press";
    EXPECT_EQ(caption.color, grey);
    input.pointerUp(at);
    EXPECT_FLOAT_EQ(scaleAfterTween(b), 1.02f) << "released under the pointer: the hover scale";
    EXPECT_EQ(caption.color, Color::white());
    EXPECT_EQ(clicks, 1) << "no sound on the release";

    // The scale goes 0.95, 1.02, 1 and then, after a press that is dragged away, back to 1 and not
    // to the hover scale. That second press still sounds, which makes two sounds for two presses.
    input.pointerMove({1, 1});
    EXPECT_FLOAT_EQ(scaleAfterTween(b), 1.f);
    input.pointerDown(at);
    input.pointerMove({1, 1});
    input.pointerUp({1, 1});
    EXPECT_FLOAT_EQ(scaleAfterTween(b), 1.f) << "released elsewhere: the resting scale";
    EXPECT_EQ(clicks, 2);
}

TEST_F(FrameworkButton, AClickLeavesTheIconAndTextInTheirRestingColour) {
    // A click handler that tints the caption, as a press would: the click's own colour step comes after it.
    const Color tint = {1, 0, 0, 1};
    struct Case {
        bool autoColor;
        Color after;
    };
    for (const Case c : {Case{true, Color::white()}, Case{false, tint}}) {
        auto& b = makeButton(c.autoColor ? "Auto" : "Plain");
        b.enableAutoColor = c.autoColor;
        Label& caption = *b.object().child(0).get<Label>();
        // With automatic colour the handler's red is replaced by white; without it the red stays.
        // No frame runs between the release and the check, so the colour must be settled within
        // the release itself.
        b.addOnClickDelegate([&caption, tint] { caption.color = tint; });
        const Vec2 at = centre(b.object().name());
        input.pointerDown(at);
        input.pointerUp(at);
        EXPECT_EQ(caption.color, c.after) << b.object().name();
        b.object().setActive(false);
    }
}

TEST_F(FrameworkButton, ADisabledBehaviourNeitherScalesNorSounds) {
    auto& b = makeButton("Play");
    b.setEnabled(false);
    input.pointerDown(centre("Play"));
    EXPECT_FLOAT_EQ(scaleAfterTween(b), 1.f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FrameworkButton, EnableAndDisableWithAndWithoutTheCollider) {
    auto& b = makeButton("Play");
    Button& ui = *b.object().get<Button>();
    Widget& box = *b.object().get<Widget>();
    struct Case {
        void (KVOButton::*call)();
        bool clickable, buttonComponent, collider;
    };
    // The steps run in order on one button, so each enable has to undo the disable before it.
    // disableBtn() turns off the collider and leaves the Button component on;
    // disableBtnWithoutCollision() does the reverse, so the button still receives events but is
    // not clickable.
    for (const Case c :
         {Case{&KVOButton::disableBtn, false, true, false}, Case{&KVOButton::enableBtn, true, true, true},
          Case{&KVOButton::disableBtnWithoutCollision, false, false, true},
          Case{&KVOButton::enableBtn, true, true, true}}) {
        (b.*c.call)();
        EXPECT_EQ(ui.isEnabled(), c.clickable);
        EXPECT_EQ(ui.enabled(), c.buttonComponent);
        EXPECT_EQ(box.receivesEvents, c.collider);
        EXPECT_EQ(b.enabled(), true) << "the behaviour itself stays on";
    }
}

TEST_F(FrameworkButton, CloseButtonsKeepTheirColoursAndBareButtonsStillScaleAndSound) {
    // All three state colours are white here, so the caption stays white during the press, while
    // the scale and the sound work as on other buttons.
    auto& close = makeButton<TulvoButton>("Close");
    const Button& ui = *close.object().get<Button>();
    EXPECT_EQ(ui.normalColor, Color::white());
    EXPECT_EQ(ui.pressedColor, Color::white());
    EXPECT_EQ(ui.hoverColor, Color::white());
    input.pointerDown(centre("Close"));
    EXPECT_FLOAT_EQ(scaleAfterTween(close), 0.95f) << "its own object";
    EXPECT_EQ(close.object().child(0).get<Label>()->color, Color::white());
    input.pointerUp({1, 1});
    close.object().setActive(false);

    auto& bare = makeButton("Bare", true);
    // Without a caption there is no label to colour, and the press must cope with the null. The
    // count of 2 is one press on each of the two buttons.
    EXPECT_EQ(bare.txtButton.get(), nullptr);
    input.pointerDown(centre("Bare"));
    EXPECT_FLOAT_EQ(scaleAfterTween(bare), 0.95f);
    EXPECT_EQ(clicks, 2);
}
