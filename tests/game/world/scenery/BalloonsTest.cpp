#include "framework/logging/KVOConst.h"
#include "game/world/scenery/balloons/BalloonController.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using platform::Ref;
using platform::SceneObject;

/// The game as a balloon sees it: answers set by the test, calls counted, the dialog and the advertisement
/// held until the test answers them.
struct StandInGame : BalloonServices {
    bool capAllows = true;
    bool adLoaded = true;
    int adRequests = 0;
    int counted = 0;
    int paused = 0;
    int resumed = 0;
    std::string title, message;
    // An empty function tests as false, which is how a test sees that a step was not reached.
    std::function<void(bool)> pendingAnswer;
    std::function<void(bool)> pendingAd;
    std::vector<GlobalRewardItems> granted;
    std::string grantedLabel;
    std::function<void()> pendingClose;

    bool canShowBalloonToday() override { return capAllows; }
    void countBalloonReward() override { ++counted; }
    bool isRewardAdAvailable() override { return adLoaded; }
    void requestRewardAd() override { ++adRequests; }
    void showRewardAd(std::function<void(bool)> done) override { pendingAd = std::move(done); }
    void pauseGame() override { ++paused; }
    void resumeGame() override { ++resumed; }
    // Returns the key in angle brackets, so the tests can check which texts were chosen without
    // any translations.
    std::string text(std::string_view key) override { return "<" + std::string(key) + ">"; }
    void askYesNo(const std::string& t, const std::string& m, std::function<void(bool)> answer) override {
        title = t;
        message = m;
        pendingAnswer = std::move(answer);
    }
    void showReward(std::string_view label, const GlobalRewardItems& reward, std::function<void()> closed) override {
        grantedLabel = label;
        granted.push_back(reward);
        pendingClose = std::move(closed);
    }
};

struct Balloons : testing::Test {
    platform::Engine engine;
    std::shared_ptr<StandInGame> game = std::make_shared<StandInGame>();
    SceneObject& hud = SceneObject::create("Hud");
    BalloonController& controller = hud.add<BalloonController>();
    BalloonObject* carriers[2] = {};

    // Corners, carriers and services are all wired before createBalloon() is called. The fixed
    // seed makes the random choices repeat from run to run, and isClosing is static, so it is
    // reset here.
    Balloons() {
        KVOConst::isClosing = false;
        platform::Random::shared().seed(7);
        auto& left = SceneObject::create("LeftCorner", &hud);
        left.setLocalPosition({-512, 0});
        auto& right = SceneObject::create("RightCorner", &hud);
        right.setLocalPosition({512, 0});
        controller.leftCorner = Ref(&left);
        controller.rightCorner = Ref(&right);
        for (int side = 0; side < 2; ++side) {
            auto& carrierObject = SceneObject::create(side == 0 ? "LeftBalloon" : "RightBalloon", &hud);
            auto& carrier = carrierObject.add<BalloonObject>();
            Ref<SceneObject>* pictures[] = {&carrier.balloon1, &carrier.balloon2, &carrier.balloon3};
            for (int k = 0; k < 3; ++k)
                *pictures[k] = Ref(&SceneObject::create("balloon" + std::to_string(k + 1), &carrierObject));
            // Carriers start inactive with no picture shown, the same state a finished flight
            // returns to; flying() relies on it.
            carrier.hideAllBalloons();
            carrierObject.setActive(false);
            carriers[side] = &carrier;
        }
        controller.leftBalloonObjParent = Ref(carriers[0]);
        controller.rightBalloonObjParent = Ref(carriers[1]);
        controller.services = game;
        controller.createBalloon();
        BalloonObject::onTapped = [this](int id) { controller.onClickedBalloon(id); };
    }
    // The tap callback is static and captures this fixture, so it must be cleared before the
    // fixture is gone.
    ~Balloons() override { BalloonObject::onTapped = {}; }

    /// A frame as the HUD runs it: the balloon countdown on game time.
    void frame(float seconds = 1.f / 60) {
        engine.runFrame(seconds);
        // The countdown does not advance while the time scale is below 0.1.
        if (engine.time().timeScale >= 0.1f) controller.updateBalloon(engine.time().deltaTime);
    }
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) frame();
    }
    BalloonObject* flying() const {
        for (BalloonObject* carrier : carriers)
            if (carrier->object().activeSelf()) return carrier;
        return nullptr;
    }
};

TEST_F(Balloons, ABalloonWaitsItsTimeFliesAcrossAndLeaves) {
    run(179.5f);
    EXPECT_EQ(flying(), nullptr);
    // The wait is 180 seconds. The run above stops half a second short, and this loop allows one
    // more second and ends on the launch frame itself.
    for (int i = 0; i < 60 && !flying(); ++i) frame();
    BalloonObject* carrier = flying();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->shownBalloon(), -1) << "the picture shows after a short real-time wait";
    EXPECT_GT(controller.timeToShowBalloon, 179) << "the countdown starts again at the launch";
    run(0.3f);
    const int kind = carrier->shownBalloon();
    EXPECT_TRUE(kind == BalloonController::ITEM_BALLOON || kind == BalloonController::DIAMOND_BALLOON);
    const platform::Vec2 start = carrier->object().localPosition();
    run(5);
    EXPECT_NE(carrier->object().localPosition(), start) << "it flies";
    EXPECT_EQ(flying(), carrier);
    run(15); // the longest flight is 19 seconds
    EXPECT_EQ(flying(), nullptr);
    EXPECT_EQ(carrier->shownBalloon(), -1);
    EXPECT_EQ(carrier->object().localPosition(), platform::Vec2{});
    // Had the countdown run on from the launch, about 20 seconds would be gone and some 160 left.
    EXPECT_GT(controller.timeToShowBalloon, 177) << "counted again from the flight's end";
    EXPECT_EQ(game->paused, 0);
    EXPECT_TRUE(game->granted.empty());
}

TEST_F(Balloons, NoBalloonWithoutALoadedAdvertisementOrPastTheDailyCap) {
    game->adLoaded = false;
    {
        testing_support::ExpectLog noAd("Can't show balloon - no rewarded ads! Retry...");
        // The wait runs out twice, at 180 and 360 seconds. Each time the controller logs, asks for
        // an advertisement and starts waiting again.
        run(360.5f);
        // The logger prints nothing in the release build.
        EXPECT_EQ(noAd.count(), KVOConst::isRelease ? 0 : 2);
    }
    EXPECT_EQ(game->adRequests, 2);
    EXPECT_EQ(flying(), nullptr);
    game->adLoaded = true;
    game->capAllows = false;
    run(360);
    EXPECT_EQ(flying(), nullptr);
    // Past the daily cap no advertisement is requested either, so the count stays at 2.
    EXPECT_EQ(game->adRequests, 2);
    game->capAllows = true;
    // Launches at once, without waiting for the countdown.
    controller.playEditorBalloon();
    EXPECT_NE(flying(), nullptr);
}

TEST_F(Balloons, ATappedDiamondBalloonRewardsOnceAfterTheWatchedAdvertisement) {
    controller.playEditorBalloon();
    run(0.5f);
    BalloonObject* carrier = flying();
    ASSERT_NE(carrier, nullptr);
    // The launch picks a kind at random, so the test sets the one it needs before tapping.
    carrier->currentBallonID = BalloonController::DIAMOND_BALLOON;
    carrier->onClickedBalloon();
    EXPECT_EQ(flying(), nullptr) << "gone at once";
    EXPECT_FLOAT_EQ(controller.timeToShowBalloon, 180);
    EXPECT_EQ(game->paused, 1);
    EXPECT_EQ(game->title, "<global_dialog_balloon_title>");
    EXPECT_EQ(game->message, "<global_dialog_balloon_diamonds>");
    // Taking the callback out before calling it leaves the slot empty, so an answer cannot be
    // given twice, and a callback stored during the call is kept.
    std::exchange(game->pendingAnswer, {})(true);
    EXPECT_EQ(game->resumed, 0);
    ASSERT_TRUE(game->pendingAd);
    std::exchange(game->pendingAd, {})(true);
    ASSERT_EQ(game->granted.size(), 1u);
    EXPECT_EQ(game->grantedLabel, "balloon_reward");
    EXPECT_EQ(game->granted[0].rewardType, RewardType::REWARD_COINS);
    EXPECT_EQ(game->granted[0].toAdd, 15);
    EXPECT_EQ(game->granted[0].icoToShow, "diament");
    // The reward counts towards the cap when it is granted, before the panel is closed.
    EXPECT_EQ(game->counted, 1);
    EXPECT_EQ(game->resumed, 0) << "paused behind the reward panel";
    std::exchange(game->pendingClose, {})();
    EXPECT_EQ(game->resumed, 1);
    run(10);
    EXPECT_EQ(game->granted.size(), 1u);
    EXPECT_EQ(flying(), nullptr);
}

TEST_F(Balloons, AnItemBalloonOffersThreeOfOneItemAndRefusalsGiveNothing) {
    // Round 0 refuses the dialog, round 1 accepts but does not finish the advertisement, and
    // rounds 2 to 11 go through to the reward, which makes ten grants.
    for (int round = 0; round < 12; ++round) {
        controller.onClickedBalloon(BalloonController::ITEM_BALLOON);
        // The prefix is 19 characters long, so this reads the single digit after it. The next
        // check compares the whole message, so a longer number would fail there.
        const auto item = game->message.substr(game->message.find("action_button_type_") + 19, 1);
        ASSERT_EQ(game->message, "<global_dialog_balloon_actions> <action_button_type_" + item + ">?");
        const int id = std::stoi(item);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 6);
        if (round == 0) {
            std::exchange(game->pendingAnswer, {})(false);
            EXPECT_FALSE(game->pendingAd);
            continue;
        }
        std::exchange(game->pendingAnswer, {})(true);
        if (round == 1) {
            std::exchange(game->pendingAd, {})(false);
            continue;
        }
        std::exchange(game->pendingAd, {})(true);
        const GlobalRewardItems& reward = game->granted.back();
        EXPECT_EQ(reward.toAdd, 3);
        // The number in the offered text is also the reward type and the index of its picture, so
        // what was promised is what is given.
        EXPECT_EQ(int(reward.rewardType), id);
        EXPECT_EQ(reward.icoToShow, controller.actionSprites[std::size_t(id)]);
        std::exchange(game->pendingClose, {})();
    }
    EXPECT_EQ(game->granted.size(), 10u);
    EXPECT_EQ(game->counted, 10);
    // Every dialog pauses once and every granted reward pauses again, 22 in all. Resuming happens
    // once per round, whether it ends in a refusal, an unfinished advertisement or a closed panel,
    // so pauses and resumes are not paired.
    EXPECT_EQ(game->paused, 12 + 10);
    EXPECT_EQ(game->resumed, 12);
}

} // namespace
