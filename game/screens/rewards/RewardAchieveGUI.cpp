// provisional: completed by its owner
#include "game/screens/rewards/RewardAchieveGUI.h"

MULVER_REGISTER_COMPONENT(RewardAchieveGUI)

RewardAchieveGUI* RewardAchieveGUI::create() {
    return KVOGuiPanelInterface::create<RewardAchieveGUI>("NEWUI/RewardAchieveGUI", "RewardAchieveGUI");
}

RewardAchieveGUI* RewardAchieveGUI::onShowWithItem(const std::string&, const GlobalRewardItems&, bool) {
    onShow();
    return this;
}
