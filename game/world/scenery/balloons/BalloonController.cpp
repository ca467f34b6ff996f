/*
 * Counts down to a balloon, flies it across the screen and trades a click on it for a rewarded ad.
 * The countdown leads to a roll of side and kind, and `fly` launches the carrier of that side
 * after a short delay. A click removes the balloon, pauses the game and asks the player; a yes
 * leads to the ad and then the reward. Refusing, leaving the ad early and closing the reward each
 * resume the game.
 */
#include "game/world/scenery/balloons/BalloonController.h"

#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/tweening/KVOTween.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "platform/core/Random.h"

#include <cmath>
#include <vector>

MULVER_REGISTER_COMPONENT(BalloonController)

void BalloonController::describe(platform::Describe<BalloonController>& d) {
    d.field("leftCorner", &BalloonController::leftCorner)
        .field("rightCorner", &BalloonController::rightCorner)
        .field("leftBalloonObjParent", &BalloonController::leftBalloonObjParent)
        .field("rightBalloonObjParent", &BalloonController::rightBalloonObjParent);
}

void BalloonController::updateBalloon(float toMin) {
    if (balloonIsVisible) return;
    timeToShowBalloon -= toMin;
    if (timeToShowBalloon <= 0) startBalloonAnimation();
}

void BalloonController::startBalloonAnimation() {
    // The reset comes before the checks, so an attempt refused for the day or for want of an ad
    // goes through it too.
    resetTimer();
    if (!services || !services->canShowBalloonToday()) return;
    // The balloon's reward is paid for with an ad, so without one this attempt ends after asking
    // for an ad to be loaded.
    if (!services->isRewardAdAvailable()) {
        KVOLogController::loge("Can't show balloon - no rewarded ads! Retry...");
        services->requestRewardAd();
        return;
    }
    auto& random = platform::Random::shared();
    // Integer ranges leave out their upper bound: the side is 0 or 1, the id 0 to 3.
    const bool isLeftSide = random.range(0, 2) == 0;
    const int id = random.range(0, 4);
    KVOLogController::logi("Showing balloon ID: " + std::to_string(id) +
                           " isLeftSide: " + (isLeftSide ? "True" : "False"));
    // A diamond balloon three times in four.
    const int kind = id > 0 ? DIAMOND_BALLOON : ITEM_BALLOON;
    if (isLeftSide)
        playAnimationLeftToRight(kind);
    else
        playAnimationRightToLeft(kind);
}

void BalloonController::playAnimationLeftToRight(int balloonType) {
    if (leftCorner && rightCorner && leftBalloonObjParent)
        fly(*leftBalloonObjParent, leftCorner->localPosition(), rightCorner->localPosition(), true, balloonType);
}

// The mirror of the left-to-right flight: the corners swap roles and the other carrier flies.
void BalloonController::playAnimationRightToLeft(int balloonType) {
    if (leftCorner && rightCorner && rightBalloonObjParent)
        fly(*rightBalloonObjParent, rightCorner->localPosition(), leftCorner->localPosition(), false, balloonType);
}

void BalloonController::fly(BalloonObject& carrier, platform::Vec2 start, platform::Vec2 other, bool leftToRight,
                            int balloonType) {
    auto& random = platform::Random::shared();
    const float time = float(random.range(12, 20));
    const float c = float(random.range(140, 220)), d = float(random.range(110, 160)), e = float(random.range(50, 90));
    const float yEnd = random.range(other.y, other.y + 100);
    carrier.object().setActive(true);
    // The sign makes the middle points run in the direction of flight. A start at x = -400 going
    // right gives -200, 0, 200; a start at 400 going left gives 200, 0, -200.
    const float half = std::abs(start.x) / 2 * (leftToRight ? 1.f : -1.f);
    std::vector<platform::Vec2> path{{-half, c}, {0, d}, {half, e}, {other.x, yEnd}};
    // Points become offsets from the start corner, matching a carrier that destroyBalloon leaves
    // at local zero. From (-400, 50), the point (-200, 150) turns into (200, 100).
    for (auto& point : path) point -= start;
    // The path and time are captured by value, since the locals are gone when the delayed call
    // runs. The launch is dropped if the controller or the carrier no longer exists.
    KVOThread::onPostStart(this, LAUNCH_DELAY_MS,
                           [self = platform::Ref(this), ref = platform::Ref(&carrier), balloonType, path, time] {
                               if (!self || !ref) return;
                               ref->playBalloon(balloonType);
                               KVOTween::movePath(ref->object(), path, time, true, false,
                                                  TweenCallback::bind(*self, &BalloonController::tweenComplete));
                           });
}

void BalloonController::destroyBalloon() {
    resetTimer();
    balloonIsVisible = false;
    KVOTween::stop(&object());
    // Both sides are cleared, whichever one is flying. The tween stops before the position is
    // reset, or it could move the carrier again.
    for (auto* carrier : {&leftBalloonObjParent, &rightBalloonObjParent}) {
        if (!*carrier) continue;
        KVOTween::stop(&(*carrier)->object(), true);
        (*carrier)->hideAllBalloons();
        (*carrier)->object().setActive(false);
        (*carrier)->object().setLocalPosition({});
    }
}

void BalloonController::createBalloon() {
    destroyBalloon();
    balloonIsVisible = false;
    resetTimer();
}

// Skips the countdown, but the daily limit and the ad check still apply.
void BalloonController::playEditorBalloon() {
    destroyBalloon();
    balloonIsVisible = false;
    startBalloonAnimation();
}

GlobalRewardItems BalloonController::rewardFor(int balloonID, int actionID) const {
    // Any id other than the item balloon pays diamonds and ignores `actionID`.
    if (balloonID != ITEM_BALLOON)
        return GlobalRewardItems::create(Config::DIAMOND_FOR_ADS_IN_BALLOON, "diament", RewardType::REWARD_COINS);
    // `actionID` is both the sprite index and the RewardType value, so the two orders must agree,
    // and there must be a sprite for each entry of ACTION_COST, from which the id is rolled.
    return GlobalRewardItems::create(ITEM_REWARD_AMOUNT, actionSprites.at(std::size_t(actionID)),
                                     static_cast<RewardType>(actionID));
}

void BalloonController::onClickedBalloon(int balloonID) {
    // Removed first, so the balloon can't be clicked again behind the dialog.
    destroyBalloon();
    if (!services) return;
    services->pauseGame();
    int item = 0;
    std::string message;
    if (balloonID != ITEM_BALLOON) {
        balloonID = DIAMOND_BALLOON;
        message = services->text("global_dialog_balloon_diamonds");
    } else {
        // Rolled before the question and passed on through the ad, so the player receives the very
        // item the message named.
        item = platform::Random::shared().range(0, int(Config::ACTION_COST.size()));
        message = services->text("global_dialog_balloon_actions") + " " +
                  services->text("action_button_type_" + std::to_string(item)) + "?";
    }
    services->askYesNo(services->text("global_dialog_balloon_title"), message,
                       [self = platform::Ref(this), balloonID, item](bool yes) {
                           if (!self || !self->services) return;
                           if (yes)
                               self->showAds(balloonID, item);
                           else
                               self->services->resumeGame();
                       });
}

void BalloonController::showAds(int balloonID, int actionID) {
    if (!services) return;
    services->showRewardAd([self = platform::Ref(this), balloonID, actionID](bool watched) {
        if (!self || !self->services) return;
        // The copy lets the closing callback resume the game without going through this
        // controller.
        const auto services = self->services;
        if (!watched) {
            services->resumeGame();
            return;
        }
        services->pauseGame();
        // Counted after a fully watched ad; a refused or abandoned one leaves the count alone.
        services->countBalloonReward();
        services->showReward(EventSpendOn::Earn_BalloonReward, self->rewardFor(balloonID, actionID),
                             [services] { services->resumeGame(); });
    });
}
