// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

enum class CompasType : int { compasBuildBaseType = 1, compasNearBuildedBaseType = 2, compasNearBuildedBaseFreeType = 3 };

class GameActions : public TulvoPanel {
    MULVER_COMPONENT(GameActions, TulvoPanel)
public:
    static GameActions* create();
    void enableCompasAnim(CompasType type);
    void updateSpecialPacks();
};
