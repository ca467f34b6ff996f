// provisional: completed by its owner
#include "game/screens/rewards/RewardAchieveGUI.h"

MULVER_REGISTER_COMPONENT(RewardAchieveGUI)

RewardAchieveGUI* RewardAchieveGUI::create() { return nullptr; }
RewardAchieveGUI* RewardAchieveGUI::onShowWithItem(std::string_view, GlobalRewardItems, bool) { return this; }
RewardAchieveGUI* RewardAchieveGUI::onShowWithItems(std::string_view, std::vector<GlobalRewardItems>, bool) {
    return this;
}
