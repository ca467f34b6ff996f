// provisional: completed by its owner
#include "game/screens/rewards/RewardAchieveGUI.h"

MULVER_REGISTER_COMPONENT(RewardAchieveGUI)

RewardAchieveGUI* RewardAchieveGUI::create() { return nullptr; }
void RewardAchieveGUI::onShowRandomDailyReward(std::function<void()> finishDelegate) {
    if (finishDelegate) finishDelegate();
}
