/*
 * Steps tweens with fixed frame times and compares the animated position, scale or alpha with
 * values worked out from the elapsed time. An enabled tween starts by itself once it is added, so
 * its settings are filled in before the first frame runs. A PlayTween trigger instead starts
 * tweens that were left disabled, choosing them by group, and can hide their target when they are
 * done.
 */
#include "platform/ui/Button.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "tests/platform/ui/UIFixture.h"

using namespace ui_test;

TEST_F(UIFixture, ATweenWaitsItsDelayRunsItsDurationAndFinishesOnce) {
    auto& o = SceneObject::create("badge", &root->object());
    auto& t = o.add<TweenPosition>();
    t.from = {0, 0};
    t.to = {100, 0};
    t.duration = 0.5f;
    t.delay = 0.2f;
    int finished = 0;
    t.onFinished.add([&] { ++finished; });
    // Ten frames of 0.02 s use up the 0.2 s delay exactly. Ten more put the tween 0.2 s into its
    // 0.5 s, which is 40 of 100.
    frames(10, 0.02f);
    EXPECT_EQ(o.localPosition().x, 0) << "within the delay";
    frames(10, 0.02f);
    EXPECT_NEAR(o.localPosition().x, 40, 0.01f);
    frames(20, 0.02f);
    EXPECT_EQ(o.localPosition().x, 100);
    EXPECT_FALSE(t.isPlaying());
    frames(5, 0.02f);
    EXPECT_EQ(finished, 1);

    // Of the 0.6 s that follow, 0.2 s go to the delay. The other 0.4 s undo 80 of the 100 units
    // and leave 20. The finish event fires for the reverse run as well.
    t.playReverse();
    frames(30, 0.02f);
    EXPECT_NEAR(o.localPosition().x, 20, 0.01f) << "played back from the end, after its delay again";
    frames(6, 0.02f);
    EXPECT_EQ(o.localPosition().x, 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(UIFixture, TweenStylesCurvesAndTimeScale) {
    auto& o = SceneObject::create("pulse", &root->object());
    auto& t = o.add<TweenScale>();
    t.from = {1, 1};
    t.to = {2, 2};
    t.duration = 1;
    t.style = TweenStyle::PingPong;
    t.ignoreTimeScale = false;
    frames(15, 0.1f);
    EXPECT_NEAR(o.localScale().x, 1.5f, 0.01f) << "1.5 s in: half-way back";
    // A time scale of 0 stops game time but not real time. It stays at 0 for the rest of this
    // test, so the later frames move the tween through ignoreTimeScale alone.
    engine.setTimeScale(0);
    frames(5, 0.1f);
    EXPECT_NEAR(o.localScale().x, 1.5f, 0.01f) << "game-time tweens stop while paused";
    t.ignoreTimeScale = true;
    // Another 0.5 s completes the 2 s there-and-back cycle at scale 1. The loop thus begins from
    // the start value, and its 1.3 s wrap once to 0.3.
    frames(5, 0.1f);
    EXPECT_NEAR(o.localScale().x, 1.0f, 0.01f) << "real-time ones go on";
    t.style = TweenStyle::Loop;
    frames(13, 0.1f);
    EXPECT_NEAR(o.localScale().x, 1.3f, 0.01f) << "a loop starts over";
    EXPECT_TRUE(t.isPlaying());

    // Each curve must begin at 0 and end at 1, or a tween would jump at its ends. In between a
    // curve may leave that range, as Overshoot does at 0.8.
    for (auto curve : {TweenCurve::Linear, TweenCurve::EaseIn, TweenCurve::EaseOut, TweenCurve::EaseInOut,
                       TweenCurve::BounceOut, TweenCurve::Overshoot}) {
        EXPECT_NEAR(Tween::ease(curve, 0), 0, 1e-5f);
        EXPECT_NEAR(Tween::ease(curve, 1), 1, 1e-5f);
    }
    EXPECT_LT(Tween::ease(TweenCurve::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(Tween::ease(TweenCurve::EaseOut, 0.5f), 0.5f);
    EXPECT_GT(Tween::ease(TweenCurve::Overshoot, 0.8f), 1);
}

TEST_F(UIFixture, BeginTweensFromThePresentValue) {
    auto& o = SceneObject::create("button", &root->object());
    o.setLocalScale({2, 2});
    auto& t = TweenScale::begin(o, 0.1f, {3, 3});
    EXPECT_EQ(t.from, (Vec2{2, 2}));
    frames(6, 0.02f);
    EXPECT_EQ(o.localScale(), (Vec2{3, 3}));
    // Because the component is reused, a second call redirects the running animation and does not
    // leave two tweens writing the same scale.
    EXPECT_EQ(&TweenScale::begin(o, 0.1f, {1, 1}), &t) << "reuses the object's tween";
}

TEST_F(UIFixture, APlayTweenTriggerPlaysItsGroupOnClickAndHidesAfterward) {
    auto& w = widget("popup", nullptr, {}, {200, 100});
    auto& fade = w.object().add<TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    fade.duration = 0.2f;
    // Disabled so that it waits for the trigger and does not play on its own.
    fade.setEnabled(false);
    auto& other = w.object().add<TweenPosition>();
    other.group = 1;
    other.to = {0, 500};
    other.setEnabled(false);

    // The close button is a child of the popup it hides. Its depth of 1 puts it above the popup's
    // own widget, so the click reaches it.
    auto& close = widget("close", &w.object(), {}, {50, 50}, 1);
    close.object().add<Button>();
    auto& trigger = close.object().add<PlayTween>();
    trigger.tweenTarget = Ref<SceneObject>(&w.object());
    trigger.resetOnPlay = true;
    trigger.afterTweens = AfterTweens::DeactivateAfterForward;
    int finished = 0;
    trigger.onFinished.add([&] { ++finished; });

    EXPECT_TRUE(input.click("close"));
    EXPECT_TRUE(fade.isPlaying());
    EXPECT_FALSE(other.isPlaying()) << "another group";
    // 0.12 s of 0.2 s is 60 percent of the fade from 1 to 0, leaving 0.4.
    frames(6, 0.02f);
    EXPECT_NEAR(w.alpha, 0.4f, 0.01f);
    frames(10, 0.02f);
    EXPECT_FALSE(w.object().activeSelf());
    EXPECT_EQ(finished, 1);

    trigger.direction = TweenDirection::Reverse;
    trigger.ifTargetInactive = IfTargetInactive::ActivateThenPlay;
    // The trigger went inactive together with the popup and cannot be clicked now, so it is played
    // from code. It has to activate its target before the fade can run.
    trigger.play();
    EXPECT_TRUE(w.object().activeSelf());
    frames(15, 0.02f);
    EXPECT_EQ(w.alpha, 1) << "played back in";
    EXPECT_TRUE(w.object().activeSelf()) << "only a forward play hides it";
}
