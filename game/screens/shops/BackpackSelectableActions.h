#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"

#include <vector>

class ActionSelectedBtnScript;

/// The item chooser: one cell per item with its count, and the three quick slots.
class BackpackSelectableActions : public TulvoGridPanel {
    MULVER_COMPONENT(BackpackSelectableActions, TulvoGridPanel)
public:
    std::vector<platform::Ref<ActionSelectedBtnScript>> btnSelectable;

    static void describe(platform::Describe<BackpackSelectableActions>& d);

    void onNotifyFromButton(int btnID, int actionID) override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;

    void onClickedInfo();
    /// The low-life tutorial's step: the repair kit cell's button is disabled, its collider kept.
    void tutorialClick();
};
