// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include <functional>

class RewardAchieveGUI : public TulvoPanel {
    MULVER_COMPONENT(RewardAchieveGUI, TulvoPanel)
public:
    static RewardAchieveGUI* create();
    static void onShowRandomDailyReward(std::function<void()> finishDelegate);
};
