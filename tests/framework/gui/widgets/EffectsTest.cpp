/*
 * Puts small show, fade, bounce, shake, punch and hide components on scene objects and measures
 * scale, colour, position or active state after a counted number of frames. The counts take a
 * frame as a sixtieth of a second, so 30 frames stand for half a second. Setting the engine's time
 * scale to 0 separates the fade-in, which runs on real time, from the shake and the punch, which
 * run on game time. Settings are assigned before the object is activated, so that a component's
 * startup already sees them.
 */
#include "framework/gui/widgets/BackgroundDarkScript.h"
#include "framework/gui/widgets/KVOCameraShakeScript.h"
#include "framework/gui/widgets/KVOHideButtonScript.h"
#include "framework/gui/widgets/KVOShowScript.h"
#include "framework/gui/widgets/PunchScaleOnStartScript.h"
#include "framework/gui/widgets/ShareMovableScript.h"
#include "framework/tweening/KVOTween.h"
#include "platform/core/Random.h"
#include "tests/framework/gui/WidgetFixture.h"

#include <algorithm>

using namespace gui_test;
using namespace platform;

using Effects = WidgetFixture;

TEST_F(Effects, FadeInGrowsAHiddenObjectInHalfASecondWhilePaused) {
    auto& o = object("Close");
    o.add<UISprite>();
    auto& show = o.add<TulvoShowScript>();
    o.setActive(true);
    show.hideObj();
    engine.setTimeScale(0);
    int ended = 0;
    show.playFadeIn([&] { ++ended; });
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(o.localScale(), (Vec2{0, 0}));
    // After 15 frames a quarter of the half second has passed, so the scale is near 0.5. The next
    // 16 bring the total to 31, one frame past the end, which leaves room for the callback.
    frames(15);
    EXPECT_NEAR(o.localScale().x, 0.5f, 0.05f);
    EXPECT_EQ(ended, 0);
    frames(16);
    EXPECT_EQ(o.localScale(), (Vec2{1, 1}));
    EXPECT_EQ(ended, 1) << "the end callback follows on real time";
}

TEST_F(Effects, HidingBeforeTheFadeInEndsDropsTheEndCallback) {
    auto& o = object("Close");
    o.add<UISprite>();
    auto& show = o.add<KVOShowScript>();
    o.setActive(true);
    int ended = 0;
    show.playFadeIn([&] { ++ended; });
    frames(10);
    // The hide comes at frame 10 of about 30 and has to cancel both the tween and its callback.
    // The 60 frames after the object is shown again would be ample for a surviving callback to
    // fire.
    show.hideObj();
    show.showObj();
    frames(60);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(o.localScale(), (Vec2{0, 0})) << "shown at nothing until a play";
}

TEST_F(Effects, BouncingPingPongsBetweenItsScales) {
    auto& o = object("Close");
    o.add<UISprite>();
    auto& show = o.add<KVOShowScript>();
    o.setActive(true);
    show.playBouncing({1, 1}, {1.2f, 1.2f}, 0.5f);
    // The 0.5 s covers one way, so the larger scale is reached at frame 30 and the smaller one
    // again at frame 60.
    frames(30);
    EXPECT_NEAR(o.localScale().x, 1.2f, 0.01f);
    frames(30);
    EXPECT_NEAR(o.localScale().x, 1.0f, 0.01f);
}

TEST_F(Effects, BackdropFadesInFromTransparentEachTimeItIsShown) {
    auto& o = object("Backdrop");
    auto& sprite = o.add<UISprite>();
    o.add<BackgroundDarkScript>();
    // The second round shows that alpha restarts at 0 instead of keeping the 0.1 reached before
    // the object was switched off.
    for (int shown = 0; shown < 2; ++shown) {
        o.setActive(true);
        EXPECT_EQ(sprite.drawColor().a, 0) << "show " << shown;
        frames(18);
        EXPECT_GT(sprite.drawColor().a, 0.01f);
        EXPECT_LT(sprite.drawColor().a, 0.1f);
        frames(20);
        EXPECT_FLOAT_EQ(sprite.drawColor().a, 0.1f) << "show " << shown;
        o.setActive(false);
    }
}

TEST_F(Effects, CameraShakeLastsTwoThirdsOfItsTimeAndEndsAtRest) {
    Random::shared().seed(7);
    auto& camera = object("Camera", nullptr, true);
    camera.setLocalPosition({3, 4});
    auto& shake = camera.add<KVOCameraShakeScript>();
    // Two thirds of 1.5 s is 1 s, or 60 running frames. At 30 + 29 = 59 the shake is still on, at
    // 62 it is over; the 30 paused frames in between do not count.
    shake.startShaking(1.5f);
    frames(30);
    EXPECT_NE(camera.localPosition(), (Vec2{3, 4}));
    EXPECT_LE((camera.localPosition() - Vec2{3, 4}).length(), 0.2f + 1e-5f);
    engine.setTimeScale(0);
    const Vec2 held = camera.localPosition();
    frames(30);
    EXPECT_EQ(camera.localPosition(), held) << "a paused game holds the camera where it is";
    engine.setTimeScale(1);
    frames(29);
    EXPECT_TRUE(shake.canShake);
    frames(3);
    EXPECT_FALSE(shake.canShake);
    EXPECT_EQ(camera.localPosition(), (Vec2{3, 4}));
}

TEST_F(Effects, StartPunchSwellsAndSettlesOnGameTime) {
    auto& o = object("Badge");
    o.setLocalScale({2, 2});
    o.add<PunchScaleOnStartScript>();
    o.setActive(true);
    float largest = 2;
    // The scale is sampled after each frame because the punch rises and falls, and the test does
    // not know which frame holds the peak.
    for (int i = 0; i < 8; ++i) {
        frame();
        largest = std::max(largest, o.localScale().x);
    }
    EXPECT_GT(largest, 2.1f) << "the punch swells the scale it started from";
    engine.setTimeScale(0);
    frames(60);
    EXPECT_TRUE(KVOTween::isTweening(&o)) << "a paused game holds the punch";
    engine.setTimeScale(1);
    frames(20);
    EXPECT_FALSE(KVOTween::isTweening(&o));
    EXPECT_EQ(o.localScale(), (Vec2{2, 2}));
}

TEST_F(Effects, HideMarksAndTheShareArea) {
    auto& debug = object("Debug");
    debug.add<TulvoHideButtonScript>().hideInRelease = true;
    debug.setActive(true);
    EXPECT_EQ(debug.activeSelf(), !KVOConst::isRelease);
    auto& ios = object("Ios");
    ios.add<KVOHideButtonScript>().hideInIOS = true;
    ios.setActive(true);
    // Expecting the object to stay on presumes that the tests run on a platform other than iOS.
    EXPECT_TRUE(ios.activeSelf());

    auto& share = object("Share");
    auto& area = object("Area", &share, true);
    share.add<ShareMovableScript>().closableArea = &area;
    share.setActive(true);
    auto& menu = *share.get<ShareMovableScript>();
    // The area was created active, so startup must have closed it.
    EXPECT_FALSE(area.activeSelf());
    menu.changeMenuState();
    EXPECT_TRUE(menu.isMenuOpen);
    EXPECT_TRUE(area.activeSelf());
    menu.changeMenuState();
    EXPECT_FALSE(area.activeSelf());
}
