#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/rules/GlobalRewardItems.h"
#include "game/world/scenery/balloons/BalloonObject.h"
#include "game/world/scenery/balloons/BalloonServices.h"

#include <array>
#include <memory>
#include <string>

/// Now and then flies a reward balloon across the game screen, while a rewarded advertisement is loaded and
/// the day's cap allows; a tapped balloon offers diamonds or three of an item for watching it.
class BalloonController : public KVOBehaviour {
    MULVER_COMPONENT(BalloonController, KVOBehaviour)
public:
    static void describe(platform::Describe<BalloonController>& d);

    static constexpr float REFRESH_BALLOON_TIME_DEFAULT = 180;
    static constexpr int ITEM_BALLOON = 0;
    static constexpr int DIAMOND_BALLOON = 1;
    static constexpr int ITEM_REWARD_AMOUNT = 3;
    static constexpr std::int32_t LAUNCH_DELAY_MS = 200;
    static constexpr int REWARD_AD_UNIT = 50;
    static constexpr int REWARD_ADS_BALLOON = 8;
    static constexpr const char* DAILY_CAP = "ADS_BALLOON_REWARDS_DAILY";

    std::array<std::string, 6> actionSprites{"action_2", "action_11", "action_4", "action_1", "action_0", "action_5"};
    platform::Ref<platform::SceneObject> leftCorner;
    platform::Ref<platform::SceneObject> rightCorner;
    platform::Ref<BalloonObject> leftBalloonObjParent;
    platform::Ref<BalloonObject> rightBalloonObjParent;
    bool balloonIsVisible = false;
    float timeToShowBalloon = 5;
    float REFRESH_BALLOON_TIME = REFRESH_BALLOON_TIME_DEFAULT;

    std::shared_ptr<BalloonServices> services;

    /// The reward of a watched balloon advertisement.
    GlobalRewardItems rewardFor(int balloonID, int actionID) const;

    void createBalloon();
    void updateBalloon(float toMin);
    void onClickedBalloon(int balloonID);
    void playEditorBalloon();
    void resetTimer() { timeToShowBalloon = REFRESH_BALLOON_TIME; }
    void startBalloonAnimation();
    void playAnimationLeftToRight(int balloonType);
    void playAnimationRightToLeft(int balloonType);
    void showAds(int balloonID, int actionID);
    void tweenComplete() { destroyBalloon(); }
    void destroyBalloon();

private:
    void fly(BalloonObject& carrier, platform::Vec2 start, platform::Vec2 other, bool leftToRight, int balloonType);
};
