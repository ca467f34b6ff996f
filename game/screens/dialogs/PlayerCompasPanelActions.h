#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The compass chooser: the nearest base, or the nearest site to build one.
class PlayerCompasPanelActions : public TulvoPanel {
    MULVER_COMPONENT(PlayerCompasPanelActions, TulvoPanel)
public:
    static void describe(platform::Describe<PlayerCompasPanelActions>& d);
    static PlayerCompasPanelActions* create();

    void enableNearestBaseCompas();
    void enableBaseToBuildCompas();
    void onClickedInfo();
};
