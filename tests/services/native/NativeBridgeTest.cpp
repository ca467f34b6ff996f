/*
 * Checks the rating flow and sharing through the native bridge, with a local host that answers in
 * a later frame. The host is global and is swapped during the rating test.
 */
#include "platform/services/LocalNativeHost.h"
#include "services/native/GCShare.h"
#include "services/native/KVOLibBridge.h"
#include "tests/framework/FrameworkFixture.h"

TEST_F(FrameworkFixture, TheLocalRatingFlowAnswersNotRatedLaterAndNeverAnError) {
    auto host = std::make_shared<platform::LocalNativeHost>([](std::function<void()> c) { KVO::runOnMain(c); });
    KVOLibBridge::setHost(host);
    std::vector<bool> ends;
    int errors = 0;
    KVOLibBridge::onRateApplication([&](bool rated) { ends.push_back(rated); }, [&] { ++errors; });
    // The answer must not come from inside the call.
    EXPECT_TRUE(ends.empty());
    frames(3);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_EQ(errors, 0);
    KVOLibBridge::onRateApplication({}, {}); // no callbacks: nothing to call
    frames(2);
    // Each call makes its own plug-in, even when there are no callbacks.
    EXPECT_EQ(host->pluginsMade(), 2);

    host->behaviour.answer = platform::StandInBehaviour::Answer::Fail;
    KVOLibBridge::onRateApplication([&](bool rated) { ends.push_back(rated); }, [&] { ++errors; });
    frames(2);
    EXPECT_EQ(errors, 1);

    KVOLibBridge::setHost(nullptr); // a build without the plug-in
    KVOLibBridge::onRateApplication([&](bool rated) { ends.push_back(rated); }, [&] { ++errors; });
    // Without a host the error comes at once and "rated" stays uncalled, so "ends" keeps its
    // single entry.
    EXPECT_EQ(errors, 2); // at once
    frames(2);
    EXPECT_EQ(ends.size(), 1u);
    // Puts a host back, since the null one would stay for later tests.
    KVOLibBridge::useLocalHost();
}

TEST_F(FrameworkFixture, SharingDoesNothingAndNeverCallsBack) {
    auto& share = platform::SceneObject::create("Share").add<GCShare>();
    frame();
    EXPECT_EQ(GCShare::get(), &share);
    bool called = false;
    share.shareAll("dig", [&](bool) { called = true; });
    // The routine is run as well as the direct call, because both take a callback that must stay
    // unused.
    share.startRoutine(share.takeAScreenshotAndShare("dig", 0, [&](bool) { called = true; }));
    frames(3);
    EXPECT_FALSE(called);
}
