// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/ActionTextType.h"

#include <string>

enum class CompasType : int {
    compasBuildBaseType = 1,
    compasNearBuildedBaseType = 2,
    compasNearBuildedBaseFreeType = 3
};

class GameActions : public TulvoPanel {
    MULVER_COMPONENT(GameActions, TulvoPanel)
public:
    static GameActions* create();

    bool isInBase = false;

    void showActionAs(const std::string& text, ActionTextType type, bool timeout);
    void clearConsole();
    void showShoopButton();
    void hideShoopButton();
    void showBuildButton(bool isVisible, platform::SceneObject* baseObj);
    void updateBtnStackVisibility(bool isBtnVisible);
    void onShowTeleportScript();
    void playAddingMineralToBackpack();
    void showAchievementDialog(int minType);
    void enableCompasAnim(CompasType type);
    void updateSpecialPacks();
};
