// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/rules/GlobalRewardItems.h"

#include <string>

class RewardAchieveGUI : public TulvoPanel {
    MULVER_COMPONENT(RewardAchieveGUI, TulvoPanel)
public:
    static RewardAchieveGUI* create();
    RewardAchieveGUI* onShowWithItem(const std::string& evSpendOn, const GlobalRewardItems& item, bool allowsDouble);
};
