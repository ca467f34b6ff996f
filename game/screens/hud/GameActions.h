// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/ActionTextType.h"

#include <string>

class GameActions : public TulvoPanel {
    MULVER_COMPONENT(GameActions, TulvoPanel)
public:
    static GameActions* create();
    static inline bool isInBase = false;
    void showActionAs(const std::string& text, ActionTextType type, bool timeout);
    void clearConsole();
    void onShowTeleportScript();
    void playAddingMineralToBackpack();
    void showAchievementDialog(int minType);
};
