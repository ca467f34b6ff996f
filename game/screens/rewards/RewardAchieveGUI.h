// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/rules/GlobalRewardItems.h"

#include <string_view>
#include <vector>

class RewardAchieveGUI : public TulvoPanel {
    MULVER_COMPONENT(RewardAchieveGUI, TulvoPanel)
public:
    static RewardAchieveGUI* create();
    RewardAchieveGUI* onShowWithItem(std::string_view evSpendOn, GlobalRewardItems item, bool allowsDouble);
    RewardAchieveGUI* onShowWithItems(std::string_view evSpendOn, std::vector<GlobalRewardItems> items,
                                      bool allowsDouble);
};
